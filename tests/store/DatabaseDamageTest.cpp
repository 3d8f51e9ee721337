// A working database that is no whole database file is reported once and
// refused; nothing is written to it.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "GenealogyFixture.h"
#include "DriverProcess.h"

namespace {

// The bytes of a fresh database with one genealogy, checkpointed into the file.
QByteArray WholeDatabaseBytes() {
  QByteArray bytes;
  {
    GenealogyTest t;
    t.Add({.name = "甲", .id = 1});
    CQXDataBase::CloseAll();
    QFile file(t.folder.file("systeminfo.db"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    bytes = file.readAll();
  }
  return bytes;
}

struct Damage {
  const char* what;
  QByteArray bytes;
};

std::vector<Damage> DamagedFiles() {
  const QByteArray whole = WholeDatabaseBytes();
  EXPECT_GT(whole.size(), 8 * 4096);
  QByteArray random(64 * 1024, '\0');
  QRandomGenerator generator(7);
  for (char& c : random) c = static_cast<char>(generator.bounded(256));
  return {{"random bytes", random},
          {"empty file", QByteArray()},
          {"header only", whole.left(100)},
          {"cut inside a page", whole.left(whole.size() / 2 + 123)},
          {"cut at a page boundary", whole.left((whole.size() / 2) / 4096 * 4096)}};
}



TEST(DatabaseDamageTest, OpeningReportsOnceAndEveryOperationFails) {
  for (const Damage& d : DamagedFiles()) {
    SCOPED_TRACE(d.what);
    TempWorkingFolder folder(false);
    ScriptedMessages messages;
    const QString path = folder.file("systeminfo.db");
    WriteFileBytes(path, d.bytes);

    CQXDataBase db;
    EXPECT_FALSE(db.Connection());
    EXPECT_FALSE(db.Connection());
    EXPECT_FALSE(CQXDataBase::CreateDatabase());
    EXPECT_TRUE(CTreeListData::ListGenealogies().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{"数据库文件已损坏，无法打开：systeminfo.db"});
    CQXDataBase::CloseAll();
    EXPECT_EQ(ReadFileBytes(path), d.bytes);
  }
}

TEST(DatabaseDamageTest, AWholeDatabaseStillOpens) {
  const QByteArray whole = WholeDatabaseBytes();
  TempWorkingFolder folder(false);
  ScriptedMessages messages;
  WriteFileBytes(folder.file("systeminfo.db"), whole);
  EXPECT_EQ(CTreeListData::ListGenealogies(), QStringList{"陈氏"});
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(DatabaseDamageTest, DriverCommandsFailOverADamagedFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("systeminfo.db");
  const QByteArray whole = WholeDatabaseBytes();
  const QByteArray truncated = whole.left(whole.size() / 2 + 123);
  WriteFileBytes(path, truncated);
  const QString expected = QStringLiteral("box: 族谱编印|数据库文件已损坏，无法打开：systeminfo.db\n");
  const QStringList commands[] = {{"list"}, {"init"}, {"rename", "陈氏", "李氏"}, {"create", "李氏"}};
  for (const QStringList& command : commands) {
    SCOPED_TRACE(command.join(u' ').toStdString());
    const ProcessOutput run = RunDriverIn(dir.path(), command);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(ReadFileBytes(path), truncated);
  }
}

}  // namespace
