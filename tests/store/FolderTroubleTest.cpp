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
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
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
QString NothingRecordedText(const QString& folder) {
  return Box(QStringLiteral("文件夹无法写入：%1\n族谱照常打印，但本次的打印设置和页码索引都不会记录。").arg(folder));
}
QString NoLocksText(const QString& folder) {
  return Box(QStringLiteral("文件夹所在的文件系统无法锁定数据库：%1\n请把该文件夹复制到本机磁盘上再打开。").arg(folder));
}

// The line after which a run on a full disk lists what it left there.
const char* const kLeftFollow = "--- left on the disk:";
// Room on a full disk for the database's shared memory and the form's
// settings, not for a print.
constexpr int kSettingsRoomKiB = 96;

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
  // folder the driver works in is put in `where`; on a full disk, the names
  // the run left in it (beside the filler) in `left`.
  ProcessOutput Run(Trouble trouble, const QStringList& args, QString* where = nullptr, int roomKiB = 0,
                    QStringList* left = nullptr) {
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
        // What the run leaves there is listed after a line of its own: the
        // disk goes with the run.
        folder = dir_.path() + "/full";
        QDir().mkpath(folder);
        out = RunProgram("unshare",
                         QStringList{"-rm", "sh", "-c",
                                     "mark=\"$3\"; mount -t tmpfs -o size=4m tmpfs \"$0\" && cp -a \"$1\"/. \"$0\"/ && "
                                     "{ cat /dev/zero > \"$0/filler\"; true; } 2>/dev/null && "
                                     "truncate -s -\"$2\"K \"$0/filler\" && shift 3 || exit 99; "
                                     "\"$@\"; status=$?; echo \"$mark\"; "
                                     "find \"$0\" -mindepth 1 ! -name filler -printf '%P\\n'; exit $status",
                                     folder, folder_, QString::number(roomKiB), QString::fromLatin1(kLeftFollow)} +
                             driver + QStringList{folder} + args);
        const qsizetype listed = out.out.indexOf(QLatin1String(kLeftFollow));
        if (left && listed >= 0) {
          *left = out.out.mid(listed + qsizetype(qstrlen(kLeftFollow))).split(u'\n', Qt::SkipEmptyParts);
          left->sort();
        }
        if (listed >= 0) out.out.truncate(listed);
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

// A print into a file on a disk without room for it, through the driver's
// book commands (in PDF output and on the printer face) and through the
// window's print to a file: the disk is said to be full, once, the folder
// named, and the run fails; nothing is left there that looks like a print.
// On a disk without room even for key.ini, the form's settings, saved as
// the print starts, are refused for the same cause (the window has said it
// at its start, and says it again for each write refused).
TEST_F(FolderTrouble, APrintOnAFullDiskSaysSoOnceAndLeavesNoFile) {
  if (!PrivateMountsAllowed()) FAIL() << "private mounts are not allowed here: unshare -rm fails";
  // A book of many pages beside the one-page book of 甲谱.
  ASSERT_EQ(DriverExitIn(folder_, {"generate", "乙谱", "60"}), 0);
  const QString out = dir_.path() + "/full/out.pdf";
  const QStringList windowPrint{"window-print", "普通苏式", "甲谱",  "--select", "始祖", "--check-preset",
                                "--button",     "连续打印", "--file", out};
  const QStringList windowBook{"window-print", "普通苏式", "乙谱", "--check-preset", "--button", "连续打印",
                               "--file", out};
  const QString full = QStringLiteral("full");  // stands for the disk-full message
  const QString preset = QStringLiteral("box: 参数设置|默认参数设置？");
  struct Case {
    const char* what;
    QStringList args;
    int roomKiB;
    QStringList boxes;
  };
  const Case cases[] = {
      {"su-book in PDF output", {"su-book", "甲谱", out}, kSettingsRoomKiB, {full}},
      {"su-book on the printer face", {"su-book", "甲谱", out, "--printer"}, kSettingsRoomKiB, {full}},
      {"the window's print to a file", windowPrint, kSettingsRoomKiB, {preset, full}},
      {"su-book of many pages", {"su-book", "乙谱", out}, kSettingsRoomKiB, {full}},
      {"su-book of many pages on the printer face", {"su-book", "乙谱", out, "--printer"}, kSettingsRoomKiB, {full}},
      {"the window's print of a book of many pages to a file", windowBook, kSettingsRoomKiB, {preset, full}},
      {"su-book, no room for key.ini", {"su-book", "甲谱", out}, 0, {full}},
      {"the window's print to a file, no room for key.ini", windowPrint, 0, {full, preset, full, full}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString folder;
    QStringList left;
    const ProcessOutput run = Run(Trouble::FullDisk, c.args, &folder, c.roomKiB, &left);
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    QStringList expected = c.boxes;
    expected.replaceInStrings(QRegularExpression(QStringLiteral("^full$")), DiskFullText(folder));
    EXPECT_EQ(run.Lines().filter(QRegularExpression(QStringLiteral("^box: "))).join(u'\n').toStdString(),
              expected.join(u'\n').toStdString());
    ASSERT_FALSE(left.isEmpty()) << "nothing listed: the disk was never made";
    for (const QString& name : left) {
      SCOPED_TRACE(name.toStdString());
      EXPECT_NE(QFileInfo(name).fileName(), "out.pdf");
      EXPECT_FALSE(QFileInfo(name).fileName().startsWith(u'.')) << "a print's temporary left behind";
    }
  }
}

// Every file of the folder with its bytes.
QMap<QString, QByteArray> FolderFiles(const QString& folder) {
  QMap<QString, QByteArray> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    files.insert(name, ReadFileBytes(QDir(folder).filePath(name)));
  return files;
}

// A genealogy on a read-only medium, or in a folder without write
// permission, printed into a folder that can be written: the book is
// printed on the form's values, the user told once that neither the print's
// settings nor its page index are recorded, and nothing in the working
// folder changes.
TEST_F(FolderTrouble, AReadOnlyCopyPrintsIntoAWritableFolderAndRecordsNothing) {
  const QMap<QString, QByteArray> before = FolderFiles(folder_);
  struct Case {
    const char* what;
    Trouble trouble;
    QStringList args;  // OUT stands for the output file
  };
  const Case cases[] = {
      {"su-book, no write permission", Trouble::NoPermission, {"su-book", "甲谱", "OUT"}},
      {"su-book on the printer face, a read-only mount", Trouble::ReadOnlyMount, {"su-book", "甲谱", "OUT", "--printer"}},
      {"ou-book, a read-only mount", Trouble::ReadOnlyMount, {"ou-book", "甲谱", "OUT"}},
      {"the window's print to a file, no write permission", Trouble::NoPermission,
       {"window-print", "普通苏式", "甲谱", "--select", "始祖", "--button", "连续打印", "--file", "OUT"}},
  };
  int made = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.trouble != Trouble::NoPermission && !PrivateMountsAllowed()) {
      ADD_FAILURE() << "private mounts are not allowed here: unshare -rm fails";
      continue;
    }
    const QString out = dir_.path() + QStringLiteral("/out%1.pdf").arg(++made);
    QStringList args = c.args;
    args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), out);
    QString folder;
    const ProcessOutput run = Run(c.trouble, args, &folder);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(run.Lines().count(NothingRecordedText(folder)), 1) << run.out.toStdString();
    EXPECT_TRUE(run.Lines().filter(QStringLiteral("族谱只能查看")).size() <= 1) << run.out.toStdString();
    EXPECT_TRUE(ReadFileBytes(out).startsWith("%PDF")) << "no book printed";
    EXPECT_TRUE(FolderFiles(folder_) == before) << "the working folder changed";
  }
  EXPECT_EQ(Sql(folder_, "pragma integrity_check"), "ok");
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
