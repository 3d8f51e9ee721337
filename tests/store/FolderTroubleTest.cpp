// A working folder the program cannot write or lock: a read-only mount, a
// folder without write permission, a disk without room for the database's
// shared memory or for a print, a file system without description locks or
// without any lock. The driver and the window (offscreen) say why once, in
// words a user can act on, the folder named; where SQLite can still read the
// file, the genealogies are shown and every write is refused with that
// message. A file system without description locks takes record locks and
// keeps the database usable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "DriverProcess.h"
#include "TestSupport.h"

namespace {

QString Sql(const QString& folder, const QString& sql) {
  return RunProgram("sqlite3", {folder + "/systeminfo.db", sql}).out.trimmed();
}

// How the driver's working folder is made unusable. Each run is one shell
// command, so a private mount lives exactly as long as the run.
enum class Trouble { NoPermission, ReadOnlyMount, FullDisk, NoDescriptionLocks, NoLocks };

// Private mounts (a user namespace of our own): not every sandbox allows them.
bool PrivateMountsAllowed() {
  static const bool allowed = RunProgram("unshare", {"-rm", "true"}).exitCode == 0;
  return allowed;
}

QString Box(const QString& text) {
  QString shown = text;
  shown.replace(u'\n', QStringLiteral("\\n"));
  return QStringLiteral("box: 族谱编印|") + shown;
}

QString ReadOnlyText(const QString& folder) {
  return Box(QStringLiteral("文件夹无法写入：%1\n族谱只能查看，不能修改。请给该文件夹写入权限，或把它复制到可以写入的磁盘上再打开。")
                 .arg(folder));
}
QString DiskFullText(const QString& folder) {
  return Box(QStringLiteral("磁盘已满，无法写入文件夹：%1\n请删除不用的文件，腾出磁盘空间后再试。").arg(folder));
}
QString NoLocksText(const QString& folder) {
  return Box(QStringLiteral("文件夹所在的文件系统无法锁定数据库：%1\n请把该文件夹复制到本机磁盘上再打开。").arg(folder));
}

// 甲谱 with 始祖, made in a folder of its own that the troubles below are
// laid over.
class FolderTrouble : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path() + "/work";
    ASSERT_TRUE(QDir().mkpath(folder_));
    for (const QStringList& args : {QStringList{"init"}, QStringList{"create", "甲谱"},
                                    QStringList{"add-member", "甲谱", "甲谱", "始祖", "男"}})
      ASSERT_EQ(DriverExitIn(folder_, args), 0) << args.join(' ').toStdString();
  }
  void TearDown() override { QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

  // Runs the driver on the folder as `trouble` leaves it; `room` is what a
  // full disk keeps free (none: not even the shared memory fits). The
  // folder the driver works in is put in `where`.
  ProcessOutput Run(Trouble trouble, const QStringList& args, QString* where = nullptr, int roomKiB = 0) {
    const QStringList driver = QStringList{DriverProgram(), "--dir"};
    QString folder = folder_;
    ProcessOutput out;
    switch (trouble) {
      case Trouble::NoPermission: {
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::ExeOther);
        // Root passes by permissions: it runs without that power here.
        const QStringList asUser = ::geteuid() == 0
                                       ? QStringList{"--bounding-set=-dac_override,-dac_read_search", "--"}
                                       : QStringList{"--"};
        out = RunProgram("setpriv", asUser + driver + QStringList{folder} + args);
        QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        break;
      }
      case Trouble::ReadOnlyMount:
        out = RunProgram("unshare", QStringList{"-rm", "sh", "-c",
                                                "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && "
                                                "exec \"$@\"",
                                                folder} +
                                        driver + QStringList{folder} + args);
        break;
      case Trouble::FullDisk: {
        // A small disk of its own holding a copy of the folder, filled up.
        folder = dir_.path() + "/full";
        QDir().mkpath(folder);
        out = RunProgram("unshare",
                         QStringList{"-rm", "sh", "-c",
                                     "mount -t tmpfs -o size=4m tmpfs \"$0\" && cp -a \"$1\"/. \"$0\"/ && "
                                     "{ cat /dev/zero > \"$0/filler\"; true; } 2>/dev/null && "
                                     "truncate -s -\"$2\"K \"$0/filler\" && shift 2 && exec \"$@\"",
                                     folder, folder_, QString::number(roomKiB)} +
                             driver + QStringList{folder} + args);
        break;
      }
      case Trouble::NoDescriptionLocks:
      case Trouble::NoLocks: {
        ProcessOptions options;
        options.environment = {QStringLiteral("LD_PRELOAD=" CLANBOOK_NO_LOCK_KINDS),
                               trouble == Trouble::NoLocks ? QStringLiteral("NO_LOCK_KINDS=all")
                                                           : QStringLiteral("NO_LOCK_KINDS=description")};
        out = RunDriver(QStringList{"--dir", folder} + args, options);
        break;
      }
    }
    if (where) *where = folder;
    return out;
  }

  QTemporaryDir dir_;
  QString folder_;
};

// A folder SQLite can still read: the genealogies are listed, in the driver
// and in the window's 打开族谱 list, and every write, through the driver or
// the window, is refused with one message naming the folder; the file is
// left as it was. The window says it once as it starts.
TEST_F(FolderTrouble, AFolderThatCannotBeWrittenIsReadAndEveryWriteRefused) {
  struct Case {
    const char* what;
    Trouble trouble;
    QString (*text)(const QString& folder);
  };
  const Case cases[] = {
      {"no write permission", Trouble::NoPermission, ReadOnlyText},
      {"a read-only mount", Trouble::ReadOnlyMount, ReadOnlyText},
      {"a disk without room for the shared memory", Trouble::FullDisk, DiskFullText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.trouble != Trouble::NoPermission && !PrivateMountsAllowed()) {
      ADD_FAILURE() << "private mounts are not allowed here: unshare -rm fails";
      continue;
    }
    QString folder;
    ProcessOutput run = Run(c.trouble, {"list"}, &folder);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(run.Lines(), QStringList{"甲谱"});
    const QString said = c.text(folder);
    for (const QStringList& write : {QStringList{"add-member", "甲谱", "甲谱", "新人", "男"},
                                     QStringList{"create", "乙谱"}}) {
      SCOPED_TRACE(write.join(' ').toStdString());
      run = Run(c.trouble, write);
      EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
      EXPECT_EQ(run.Lines(), QStringList{said});
    }
    run = Run(c.trouble, {"window-start"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(run.Lines(), (QStringList{said, "genealogy=甲谱"}));
    run = Run(c.trouble, {"window-start", "--new", "乙谱"});
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(run.Lines(), (QStringList{said, said, "genealogy=甲谱"}));
    EXPECT_EQ(Sql(folder_, "select count(*) from tre where name='新人' or bname='乙谱'"), "0");
    EXPECT_EQ(Sql(folder_, "pragma integrity_check"), "ok");
  }
}

// A file system without any lock: every command, the window's start too,
// says so, naming the folder, and writes nothing. Without description locks
// alone, record locks are taken and the database is used as anywhere else.
TEST_F(FolderTrouble, LocksTheFileSystemLacks) {
  const QStringList add{"add-member", "甲谱", "始祖", "长子", "男"};
  ProcessOutput run = Run(Trouble::NoLocks, {"list"});
  EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
  EXPECT_EQ(run.Lines(), QStringList{NoLocksText(folder_)});
  run = Run(Trouble::NoLocks, add);
  EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
  EXPECT_EQ(run.Lines(), QStringList{NoLocksText(folder_)});
  run = Run(Trouble::NoLocks, {"window-start"});
  EXPECT_EQ(run.Lines(), QStringList{NoLocksText(folder_)});
  EXPECT_EQ(Sql(folder_, "select count(*) from tre where name='长子'"), "0");

  run = Run(Trouble::NoDescriptionLocks, add);
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
  run = Run(Trouble::NoDescriptionLocks, {"tree", "甲谱", "--plain"});
  EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
  EXPECT_TRUE(run.Lines().contains("    长子")) << run.out.toStdString();
  EXPECT_EQ(Sql(folder_, "select count(*) from tre where name='长子'"), "1");
  EXPECT_EQ(Sql(folder_, "pragma integrity_check"), "ok");
}

}  // namespace
