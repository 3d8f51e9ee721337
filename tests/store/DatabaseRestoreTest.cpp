// Restore takes only a sound genealogy database; anything else leaves the
// working database as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store/DatabaseBackup.h"
#include "store/DatabaseFileCheck.h"
#include "GenealogyFixture.h"
#include "DriverProcess.h"

namespace {

// A fixed time, so the backup made in SetUp does not depend on the clock.
const QDateTime kRestoreMinute(QDate(2024, 3, 5), QTime(9, 7));



// Three bytes of the header of the copy's last page turned over: the file
// still starts as a database and still names every table.
QByteArray WithFlippedBytes(QByteArray bytes) {
  // Assumes pages of 4096 bytes. A file of 16 pages gives lastPage 15, whose header starts at byte
  // 61440, so bytes 61443 to 61445 are changed. Turning over all the bits alters a byte whatever
  // its value was.
  const int pageSize = 4096;
  const int lastPage = static_cast<int>(bytes.size() / pageSize) - 1;
  for (int offset : {3, 4, 5}) bytes[lastPage * pageSize + offset] ^= char(0xFF);
  return bytes;
}

// A database of its own with the seven table names but other columns.
void MakeLookalike(const QString& path) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // SQLite creates the attached file if it does not exist, so the lookalike is written through the
  // connection to the working database and stands alone once detached.
  ASSERT_TRUE(db.ExecSQL("attach database ? as other", {path}));
  for (const char* table : {"tre", "info", "wife", "public", "bf", "infocfg", "listinfo"})
    ASSERT_TRUE(db.ExecSQL(QStringLiteral("create table other.%1 ( a text, b text )").arg(table)));
  ASSERT_TRUE(db.ExecSQL("detach database other"));
}

class DatabaseRestoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: the copy is taken between the two additions. The genealogy has a row of
    // its own in tre, so the copy counts 2 and the working database 3, and Members() tells which
    // of them is in place.
    t.Add({.name = "甲", .id = 1});
    ASSERT_TRUE(BackupDatabase(&copy, BackupKind::Routine, kRestoreMinute));
    ASSERT_TRUE(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner));
    t.Add({.name = "乙", .id = 2});
  }
  int Members() { return t.Count("select count(*) as n from tre where bname=?", {t.genealogy}); }

  GenealogyTest t;
  QString copy;
};

TEST_F(DatabaseRestoreTest, RefusesWhatIsNoSoundGenealogyDatabase) {
  // With more than sixteen pages the damaged last page lies well away from the first, which holds
  // the file header and the start of the table list.
  ASSERT_GT(ReadFileBytes(copy).size(), 16 * 4096);
  WriteFileBytes(t.folder.file("flipped.db"), WithFlippedBytes(ReadFileBytes(copy)));
  MakeLookalike(t.folder.file("lookalike.db"));
  // One digit off the real signature, "SQLite format 3", so a loose look at the beginning of the
  // file would let it through.
  WriteFileBytes(t.folder.file("notes.txt"), "SQLite format 2 and some text");
  struct Case {
    const char* file;
    const char* message;
  };
  // The last case names the working database itself, which is sound but gets a different message
  // because there is nothing to restore.
  const Case cases[] = {
      {"flipped.db", "所选文件不是家谱数据库！"},
      {"lookalike.db", "所选文件不是家谱数据库！"},
      {"notes.txt", "所选文件不是家谱数据库！"},
      {"systeminfo.db", "所选文件就是当前数据库，无需恢复！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    t.messages.clear();
    EXPECT_FALSE(RestoreChosenDatabase(t.folder.file(c.file)));
    EXPECT_EQ(t.messages.texts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(Members(), 3);
  }
  // Nothing was replaced, so no copy of the working database was needed.
  EXPECT_EQ(QDir(t.folder.file("file")).entryList(QDir::Files).size(), 1);
  // A refused file must not have harmed the working database either, which the row count alone
  // would not show.
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.Open("pragma integrity_check"));
  EXPECT_EQ(db.GetString("integrity_check"), "ok");
}

TEST_F(DatabaseRestoreTest, TakesASoundCopyAndKeepsTheWorkingDatabaseBeside) {
  EXPECT_TRUE(IsGenealogyDatabaseFile(copy));
  EXPECT_TRUE(RestoreChosenDatabase(copy));
  EXPECT_TRUE(t.messages.texts().isEmpty());
  // Back to 2: the member added after the copy was taken is gone, so the content really was
  // replaced. The second file counted below is the database as it stood before the restore.
  EXPECT_EQ(Members(), 2);
  EXPECT_EQ(QDir(t.folder.file("file")).entryList(QDir::Files).size(), 2);
}

// An older file without the columns the format upgrades add is still taken.
TEST_F(DatabaseRestoreTest, AnOlderFileWithoutTheUpgradedColumnsIsTaken) {
  const QString older = t.folder.file("older.db");
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.ExecSQL("vacuum into ?", {older}));
  db.Close();
  sqlite3* file = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(older).constData(), &file), SQLITE_OK);
  // The views and the index go before the columns, since SQLite refuses to drop a column that one
  // of them still refers to.
  for (const char* sql : {"drop view vtre", "drop view vwife1", "alter table info drop column son2",
                          "alter table info drop column statistic",
                          "drop index idx_infocfg_bname_cfgname", "alter table infocfg drop column cfgname"})
    EXPECT_EQ(sqlite3_exec(file, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(file);
  EXPECT_TRUE(IsGenealogyDatabaseFile(older));
}

TEST_F(DatabaseRestoreTest, DriverRunsTheSameChecksAndCopy) {
  WriteFileBytes(t.folder.file("flipped.db"), WithFlippedBytes(ReadFileBytes(copy)));
  auto restore = [&](const QString& file) {
    // This process lets go of its connections before another process replaces the file, so that
    // the counts afterwards do not come from a handle on the old one.
    CQXDataBase::CloseAll();
    const ProcessOutput run = RunDriverIn(t.folder.path(), {"restore", file});
    return QString::number(run.exitCode) + u' ' + run.out;
  };
  EXPECT_EQ(restore(t.folder.file("flipped.db")), "1 box: 族谱编印|所选文件不是家谱数据库！\n");
  EXPECT_EQ(Members(), 3);
  // A relative name is resolved in the driver's working folder and still recognised as the
  // database in use.
  EXPECT_EQ(restore("systeminfo.db"), "1 box: 族谱编印|所选文件就是当前数据库，无需恢复！\n");
  EXPECT_EQ(restore(copy), "0 box: 族谱编印| 恢复成功 \n");
  EXPECT_EQ(Members(), 2);
}

}  // namespace
