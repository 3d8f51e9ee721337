/*
 * Exercises the dated copies of the working database: how a copy is named, what it holds, when a
 * later one may replace it, and how it is restored. Tests pass a fixed time where the name
 * matters, so two backups of the same minute meet on the same name and the rules for that clash
 * show. Row counts of table tre serve as fingerprints telling which state a copy caught. The last
 * tests plant leftovers of interrupted backups and check which files the clearing takes.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "store/DatabaseBackup.h"
#include "DriverProcess.h"
#include "GenealogyFixture.h"

namespace {

// The 30 seconds never reach a name: 9:07:30 gives "9_7", so names are only as fine as the minute.
const QDateTime kMinute(QDate(2024, 3, 5), QTime(9, 7, 30));

// Rows of table tre in a copy, read as another program would.
int TreRowsIn(const QString& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK) {
    // SQLite usually hands out a handle even when the open fails, so it is closed here too.
    sqlite3_close(db);
    return -1;
  }
  sqlite3_stmt* stmt = nullptr;
  // Stays -1 if the query fails, which no real count can equal, so an unreadable copy fails the
  // comparison.
  int rows = -1;
  if (sqlite3_prepare_v2(db, "select count(*) from tre", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    rows = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

TEST(DatabaseBackupTest, NamesCarryNoLeadingZeros) {
  EXPECT_EQ(BackupFileName(kMinute), "systeminfo_bak_2024_3_5_9_7");
  EXPECT_EQ(BackupFileName(QDateTime(QDate(2025, 12, 31), QTime(23, 59))),
            "systeminfo_bak_2025_12_31_23_59");
}

TEST(DatabaseBackupTest, CopyIsACompleteDatabaseWithoutALog) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  // With the folder gone, the backup has to make it, and the listing below can hold nothing but
  // what this backup wrote.
  ASSERT_TRUE(QDir(t.folder.file("file")).removeRecursively());
  QString path;
  ASSERT_TRUE(BackupDatabase(&path, BackupKind::Routine, kMinute));
  EXPECT_EQ(path, t.folder.file("file/systeminfo_bak_2024_3_5_9_7"));
  // Two rows: the one the fixture starts with and 甲.
  EXPECT_EQ(TreRowsIn(path), 2);
  EXPECT_EQ(QDir(t.folder.file("file")).entryList(QDir::Files),
            QStringList{"systeminfo_bak_2024_3_5_9_7"});
}

TEST(DatabaseBackupTest, ACopyBeforeADeletionOutlivesLaterCopiesOfTheMinute) {
  GenealogyTest t;
  QString routine, protectedCopy, later, second;
  ASSERT_TRUE(BackupDatabase(&routine, BackupKind::Routine, kMinute));
  t.Add({.name = "甲", .id = 1});
  ASSERT_TRUE(BackupDatabase(&protectedCopy, BackupKind::BeforeDestructive, kMinute));
  // The routine copy already has the bare name, so the protected one takes the next free suffix.
  EXPECT_EQ(protectedCopy, routine + "-1");
  t.Add({.name = "乙", .id = 2});
  // A routine copy of the same minute replaces the routine one only.
  ASSERT_TRUE(BackupDatabase(&later, BackupKind::Routine, kMinute));
  EXPECT_EQ(later, routine);
  ASSERT_TRUE(BackupDatabase(&second, BackupKind::BeforeDestructive, kMinute));
  EXPECT_EQ(second, routine + "-2");
  // The counts tell the copies apart: the routine one was rewritten after 乙 came (3 rows), while
  // "-1" still holds the state before it (2).
  EXPECT_EQ(TreRowsIn(routine), 3);
  EXPECT_EQ(TreRowsIn(protectedCopy), 2);
  EXPECT_EQ(TreRowsIn(second), 3);

  // With the minute's own name protected, routine copies step around it.
  QDir(t.folder.file("file")).removeRecursively();
  ASSERT_TRUE(BackupDatabase(&protectedCopy, BackupKind::BeforeDestructive, kMinute));
  EXPECT_EQ(protectedCopy, routine);
  ASSERT_TRUE(BackupDatabase(&later, BackupKind::Routine, kMinute));
  EXPECT_EQ(later, routine + "-1");
  // The "-1" copy is a routine one this time, so it is replaced and no "-2" appears.
  ASSERT_TRUE(BackupDatabase(&later, BackupKind::Routine, kMinute));
  EXPECT_EQ(later, routine + "-1");
}

TEST(DatabaseBackupTest, FailsWhenTheFolderCannotBeMade) {
  GenealogyTest t;
  ASSERT_TRUE(QDir(t.folder.file("file")).removeRecursively());
  // A plain file under the folder's name keeps the folder from being created.
  QFile blocker(t.folder.file("file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString path = "unchanged";
  EXPECT_FALSE(BackupDatabase(&path));
  // A failed backup leaves the caller's path as it was.
  EXPECT_EQ(path, "unchanged");
}

TEST(DatabaseBackupTest, RestoreBringsTheCopyBack) {
  GenealogyTest t;
  t.Add({.name = "甲", .id = 1});
  QString path;
  ASSERT_TRUE(BackupDatabase(&path, BackupKind::Routine, kMinute));
  t.Add({.name = "乙", .id = 2});
  ASSERT_TRUE(RestoreDatabase(path));
  // 乙 was added after the copy, so its row is gone again: 3 rows become 2.
  EXPECT_EQ(t.Count("select count(*) as n from tre"), 2);

  // Bytes without an SQLite header are refused, and the current database keeps its two rows.
  QFile junk(t.folder.file("junk"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write(QByteArray(8192, 'x'));
  junk.close();
  EXPECT_FALSE(RestoreDatabase(t.folder.file("junk")));
  EXPECT_EQ(t.Count("select count(*) as n from tre"), 2);
}

// A backup killed midway leaves its partial copy and the copy's log files;
// the next backup clears them, but not a copy another writer still holds.
TEST(DatabaseBackupTest, StalePartialCopiesGoBeforeTheNextBackup) {
  GenealogyTest t;
  const QDir folder(t.folder.file("file"));
  const QString earlier = "systeminfo_bak_2024_1_2_3_4";
  const QString live = "systeminfo_bak_2024_1_2_3_5";
  // The last name is a log whose partial copy is already gone; it must be cleared as well.
  const QStringList stale = {earlier + ".partial", earlier + ".partial-wal",
                             earlier + ".partial-shm", earlier + ".partial-journal",
                             "systeminfo_bak_2024_1_2_3_6.partial-wal"};
  // "notes.partial.txt" has ".partial" only in its middle, so it doesn't count as a leftover.
  const QStringList kept = {earlier, "notes.partial.txt", live + ".partial", live + ".partial-wal"};
  for (const QString& name : stale + kept) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }
  // Another copy of the program is writing this one right now.
  const int writer = ::open(QFile::encodeName(folder.filePath(live + ".partial")).constData(), O_RDONLY);
  ASSERT_GE(writer, 0);
  // An flock belongs to the open file description, so it also conflicts with a descriptor opened
  // separately in this same process. The lock is on the partial copy alone, yet its "-wal" has to
  // survive with it.
  ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);

  QString path;
  ASSERT_TRUE(BackupDatabase(&path, BackupKind::Routine, kMinute));
  QStringList expected = kept;
  expected << QFileInfo(path).fileName();
  expected.sort();
  EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), expected);

  ::close(writer);
  // Closing the descriptor dropped the lock, so the same two files now count as stale.
  RemoveStaleBackupPieces();
  expected.removeAll(live + ".partial");
  expected.removeAll(live + ".partial-wal");
  EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), expected);
}

// A backup killed while it wrote leaves its partial copy and the copy's
// journal; the next start removes them and keeps every finished copy.
TEST(DatabaseBackupTest, AStartRemovesWhatAKilledBackupLeft) {
  GenealogyTest t;
  // Closes this process's connections before the driver starts on the same folder.
  CQXDataBase::CloseAll();
  const QDir folder(t.folder.file("file"));
  const QString killed = "systeminfo_bak_2024_1_2_3_4";
  const QStringList left = {killed + ".partial", killed + ".partial-journal"};
  const QStringList finished = {"systeminfo_bak_2024_1_2_3_3"};
  for (const QString& name : left + finished) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }
  EXPECT_EQ(RunDriverIn(t.folder.path(), {"list"}).exitCode, 0);
  // The exact listing also shows that the start added no copy of its own.
  EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), finished);
}

}  // namespace

