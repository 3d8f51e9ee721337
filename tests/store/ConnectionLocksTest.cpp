// Code of the process that opens and closes the database or its companion
// files with plain descriptors (a file dialog telling their types, a
// completer, a picture reader) while a connection is open: the connection's
// locks stay, so another copy of the program that writes and exits leaves
// the write-ahead log in place, and both copies' writes reach the file.
#include <gtest/gtest.h>

#include <QFile>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <functional>

#include "DriverProcess.h"
#include "FileLockProbe.h"
#include "TestSupport.h"
#include "platform/WorkingFolder.h"
#include "store/QXDataBase.h"
#include "store/ReadingConnection.h"

namespace {

std::string AnswerOfAnotherProcess(const QString& folder, const QString& sql) {
  return RunProgram("sqlite3", {folder + "/systeminfo.db", sql}).out.trimmed().toStdString();
}

// What a dialog listing the folder does to each file it looks into.
void OpenAndClose(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0) << path.toStdString();
  char head[16];
  (void)!::read(fd, head, sizeof head);
  ::close(fd);
}

bool Write(const QString& member, const QString& memo) {
  CQXDataBase db;
  return db.Connection() && db.ExecSQL("update info set memo=? where name=?", {memo, member});
}

TEST(ConnectionLocks, PlainClosesOfTheFilesLeaveTheLocksAndBothCopiesWrites) {
  struct Case {
    const char* what;
    // Opens what the process has open beside its shared connection.
    std::function<sqlite3*()> beside;
  } cases[] = {
      {"the shared connection alone", [] { return nullptr; }},
      {"a read-only connection locked the file before the shared one",
       [] {
         CQXDataBase::CloseAll();
         sqlite3* reader = OpenReadingConnection(DatabasePath(), 5000);
         EXPECT_EQ(sqlite3_exec(reader, "select count(*) from info", nullptr, nullptr, nullptr), SQLITE_OK);
         return reader;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempWorkingFolder folder;
    const QString dir = folder.path();
    for (const QStringList& args : {QStringList{"create", "甲谱"}, QStringList{"add-member", "甲谱", "甲谱", "始祖", "男"},
                                    QStringList{"add-member", "甲谱", "甲谱", "二祖", "男"}})
      ASSERT_EQ(DriverExitIn(dir, args), 0) << args.join(' ').toStdString();
    sqlite3* reader = c.beside();
    ASSERT_TRUE(Write(QStringLiteral("始祖"), QStringLiteral("先写的")));
    const QString database = DatabasePath();
    for (const char* tail : {"", "-wal", "-shm"}) OpenAndClose(database + QLatin1String(tail));

    for (const char* tail : {"", "-shm"})
      for (int probe : {F_GETLK, F_OFD_GETLK}) {
        SCOPED_TRACE(std::string(tail) + (probe == F_GETLK ? " record probe" : " description probe"));
        EXPECT_TRUE(LockedForOtherProcesses(database + QLatin1String(tail), probe));
      }

    // Another copy writes and exits; this one writes after it.
    ASSERT_EQ(DriverExitIn(dir, {"save-member", "甲谱", "二祖", "memo=另一个程序写的"}), 0);
    EXPECT_TRUE(QFile::exists(database + QStringLiteral("-wal")));
    ASSERT_TRUE(Write(QStringLiteral("始祖"), QStringLiteral("窗口写的")));
    // A process started now sees both writes.
    EXPECT_EQ(AnswerOfAnotherProcess(dir, "select name||'='||memo from info where name in ('始祖','二祖') order by name"),
              "二祖=另一个程序写的\n始祖=窗口写的");

    // The last close folds the log into the file and removes it.
    sqlite3_close(reader);
    CQXDataBase::CloseAll();
    EXPECT_FALSE(QFile::exists(database + QStringLiteral("-wal")));
    EXPECT_EQ(AnswerOfAnotherProcess(dir, "pragma integrity_check"), "ok");
    EXPECT_EQ(AnswerOfAnotherProcess(dir, "select memo from info where name='始祖'"), "窗口写的");
  }
}

}  // namespace
