// An output that cannot be written -- a book, a backup, a member export, a
// Word document -- fails with exit code 1 and one message naming the real
// cause and the path: a folder that does not exist, a folder or the
// database under the file's name, a place that takes no files, a folder
// that cannot be written, a disk that fills up on the way. Nothing is left
// under the file's name, and no success is claimed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

#include "DriverProcess.h"
#include "TestSupport.h"

namespace {

QString Box(QString text) { return QStringLiteral("box: 族谱编印|") + text.replace(u'\n', QStringLiteral("\\n")); }

QStringList Boxes(const ProcessOutput& run) {
  return run.Lines().filter(QRegularExpression(QStringLiteral("^box: ")));
}

QString Sql(const QString& folder, const QString& sql) {
  return RunProgram("sqlite3", {folder + "/systeminfo.db", sql}).out.trimmed();
}

bool PrivateMountsAllowed() {
  static const bool allowed = RunProgram("unshare", {"-rm", "true"}).exitCode == 0;
  return allowed;
}

QString MissingFolderText(const QString& folder) {
  return QStringLiteral("文件夹不存在：%1\n请先建立该文件夹，或把文件保存到已有的文件夹。").arg(folder);
}
QString FolderInPlaceText(const QString& file) {
  return QStringLiteral("无法创建输出文件，该名称已是一个文件夹：%1\n请换一个文件名。").arg(file);
}
QString NoFilesHereText(const QString& folder) {
  return QStringLiteral("该文件夹不能存放文件：%1\n请把文件保存到其他文件夹。").arg(folder);
}
QString DatabaseInPlaceText(const QString& file) {
  return QStringLiteral("无法创建输出文件，该文件是族谱数据库：%1\n请换一个文件名。").arg(file);
}
QString ReadOnlyFolderText(const QString& folder) {
  return QStringLiteral("文件夹无法写入：%1\n请给该文件夹写入权限，或把文件保存到可以写入的文件夹。").arg(folder);
}
QString DiskFullText(const QString& folder) {
  return QStringLiteral("磁盘已满，无法写入文件夹：%1\n请删除不用的文件，腾出磁盘空间后再试。").arg(folder);
}

// The line after which a run on a full disk lists what it left there.
const char* const kLeftFollow = "--- left on the disk:";

// A working folder with 甲谱 (a founder and two generations below him) and
// 乙谱 (a book of many pages).
class OutputFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    work_ = dir_.path() + "/work";
    ASSERT_TRUE(QDir().mkpath(work_));
    for (const QStringList& args :
         {QStringList{"init"}, QStringList{"create", "甲谱"}, QStringList{"add-member", "甲谱", "甲谱", "始祖", "男"},
          QStringList{"add-child", "甲谱", "始祖", "二世", "男"}, QStringList{"add-child", "甲谱", "二世", "三世", "男"},
          QStringList{"generate", "乙谱", "60"}})
      ASSERT_EQ(DriverExitIn(work_, args), 0) << args.join(' ').toStdString();
  }

  // Runs the driver on the working folder with `mounted` (a folder) made a
  // small disk of its own, filled up to `roomKiB` free; the names the run
  // left on that disk (beside the filler) go to `left`.
  ProcessOutput RunOnFullDisk(const QString& mounted, int roomKiB, const QStringList& args, QStringList* left) {
    ProcessOutput out = RunProgram(
        "unshare", QStringList{"-rm", "sh", "-c",
                               "mark=\"$2\"; mount -t tmpfs -o size=8m tmpfs \"$0\" && "
                               "{ cat /dev/zero > \"$0/filler\"; true; } 2>/dev/null && "
                               "truncate -s -\"$1\"K \"$0/filler\" && shift 2 || exit 99; "
                               "\"$@\"; status=$?; echo \"$mark\"; "
                               "find \"$0\" -mindepth 1 ! -name filler -printf '%P\\n'; exit $status",
                               mounted, QString::number(roomKiB), QString::fromLatin1(kLeftFollow),
                               DriverProgram(), "--dir", work_} +
                       args);
    const qsizetype listed = out.out.indexOf(QLatin1String(kLeftFollow));
    if (left) *left = listed < 0 ? QStringList() : out.out.mid(listed + qsizetype(qstrlen(kLeftFollow))).split(u'\n', Qt::SkipEmptyParts);
    if (listed >= 0) out.out.truncate(listed);
    return out;
  }

  // Runs the driver with `folder` mounted read-only (root included).
  ProcessOutput RunOnReadOnly(const QString& folder, const QStringList& args) {
    return RunProgram("unshare", QStringList{"-rm", "sh", "-c",
                                             "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && "
                                             "exec \"$@\"",
                                             folder, DriverProgram(), "--dir", work_} +
                                     args);
  }

  QTemporaryDir dir_;
  QString work_;
};

// A book whose file cannot be made, in PDF output and on the printer face:
// the run says why, once, and exits 1 with no pages claimed; the folder or
// the database under the name is left as it was.
TEST_F(OutputFailure, ABookWhoseFileCannotBeMadeSaysWhyAndClaimsNothing) {
  const QString database = work_ + "/systeminfo.db";
  const QString aFolder = dir_.path() + "/a-folder.pdf";
  ASSERT_TRUE(QDir().mkpath(aFolder));
  const QString databaseBefore = Sql(work_, "select count(*) from tre");
  struct Place {
    const char* what;
    QString out;
    QString said;
  };
  const Place places[] = {
      {"a folder that does not exist", dir_.path() + "/nowhere/out.pdf", MissingFolderText(dir_.path() + "/nowhere")},
      {"a folder under the name", aFolder, FolderInPlaceText(aFolder)},
      {"a place that takes no files", "/proc/clanbook-out.pdf", NoFilesHereText("/proc")},
      {"the database under the name", database, DatabaseInPlaceText(database)},
  };
  const QList<QStringList> books = {{"su-book", "甲谱"},           {"su-book", "甲谱", "--printer"},
                                    {"ou-book", "甲谱"},           {"ou-book", "甲谱", "--printer"},
                                    {"a3ou-book", "甲谱"},         {"a3ou-book", "甲谱", "--printer"},
                                    {"gua-book", "甲谱", "--select", "始祖"}};
  for (const Place& place : places) {
    for (QStringList book : books) {
      book.insert(2, place.out);
      SCOPED_TRACE(std::string(place.what) + ": " + book.join(' ').toStdString());
      const ProcessOutput run = RunDriverIn(work_, book);
      EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
      EXPECT_EQ(Boxes(run), QStringList{Box(place.said)}) << run.out.toStdString();
      EXPECT_TRUE(run.Lines().filter(QRegularExpression(QStringLiteral("^pages="))).isEmpty()) << run.out.toStdString();
    }
  }
  EXPECT_FALSE(QFileInfo::exists(dir_.path() + "/nowhere"));
  EXPECT_TRUE(QDir(aFolder).isEmpty());
  EXPECT_EQ(Sql(work_, "select count(*) from tre"), databaseBefore);
  EXPECT_EQ(Sql(work_, "pragma integrity_check"), "ok");
}

// A book on a disk that fills up at any point of its file: the disk is said
// to be full, once, the run exits 1, claims no file written, and leaves
// neither the file nor a temporary of it.
TEST_F(OutputFailure, ABookOnADiskThatFillsUpLeavesNothingUnderItsName) {
  if (!PrivateMountsAllowed()) GTEST_SKIP() << "private mounts are not allowed here: unshare -rm fails";
  const QString outFolder = dir_.path() + "/out";
  ASSERT_TRUE(QDir().mkpath(outFolder));
  const QString out = outFolder + "/book.pdf";
  const QList<QStringList> books = {{"ou-book", "乙谱", out},     {"ou-book", "乙谱", out, "--printer"},
                                    {"a3ou-book", "乙谱", out},   {"a3ou-book", "乙谱", out, "--printer"},
                                    {"su-book", "乙谱", out},     {"su-book", "乙谱", out, "--printer"}};
  for (const QStringList& book : books) {
    // The whole book's size tells the rooms to try: none, and parts of it.
    ASSERT_EQ(RunDriverIn(work_, book).exitCode, 0) << book.join(' ').toStdString();
    const qint64 whole = QFileInfo(out).size();
    ASSERT_TRUE(QFile::remove(out));
    ASSERT_GT(whole, 8 * 1024);
    for (const int roomKiB : {0, 4, int(whole / 1024 / 4), int(whole / 1024 / 2), int(whole * 9 / 10 / 1024)}) {
      SCOPED_TRACE(book.join(' ').toStdString() + ", room KiB " + std::to_string(roomKiB));
      QStringList left;
      const ProcessOutput run = RunOnFullDisk(outFolder, roomKiB, book, &left);
      EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
      EXPECT_EQ(Boxes(run), QStringList{Box(DiskFullText(outFolder))}) << run.out.toStdString();
      EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
  }
}

// A backup, a member export and a Word document into a working folder's
// file/ that cannot be written, or whose disk is full: each says so,
// naming the folder, instead of a bare failure or advice to close a
// program, and leaves nothing there.
TEST_F(OutputFailure, ExportsAndBackupsNameTheTroubleOfTheirFolder) {
  if (!PrivateMountsAllowed()) GTEST_SKIP() << "private mounts are not allowed here: unshare -rm fails";
  const QString file = work_ + "/file";
  ASSERT_TRUE(QDir(file).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(file));
  struct Output {
    const char* what;
    QStringList args;
    QString before;  // what stands before the cause
  };
  const Output outputs[] = {
      {"backup", {"backup"}, QStringLiteral("备份失败，操作已取消！\n")},
      {"member export", {"export-members", "甲谱"}, QString()},
      {"Word output", {"word-out", "甲谱", "tree", file + "/甲谱.docx"}, QString()},
  };
  for (const Output& o : outputs) {
    SCOPED_TRACE(o.what);
    ProcessOutput run = RunOnReadOnly(file, o.args);
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(Boxes(run), QStringList{Box(o.before + ReadOnlyFolderText(file))}) << run.out.toStdString();
    QStringList left;
    run = RunOnFullDisk(file, 0, o.args, &left);
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_EQ(Boxes(run), QStringList{Box(o.before + DiskFullText(file))}) << run.out.toStdString();
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
  }
  EXPECT_TRUE(QDir(file).isEmpty());
}

// A database file made read-only in a folder that can be written is named as
// such, not as a read-only folder; a folder standing under the database's
// name is said, not passed over in silence.
TEST_F(OutputFailure, ADatabaseThatIsNoWritableFileIsNamed) {
  const QString database = work_ + "/systeminfo.db";
  ASSERT_TRUE(QFile::setPermissions(database, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  // Root passes by permissions: the run goes without that power.
  const QStringList asUser = ::geteuid() == 0 ? QStringList{"--bounding-set=-dac_override,-dac_read_search", "--"}
                                              : QStringList{"--"};
  const ProcessOutput run =
      RunProgram("setpriv", asUser + QStringList{DriverProgram(), "--dir", work_, "add-member", "甲谱", "始祖", "新人", "男"});
  QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
  EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
  EXPECT_EQ(Boxes(run), QStringList{Box(QStringLiteral("数据库文件只读：%1\n族谱只能查看，不能修改。请给该文件写入权限后再打开。")
                                            .arg(database))})
      << run.out.toStdString();
  EXPECT_EQ(Sql(work_, "select count(*) from tre where name='新人'"), "0");

  const QString other = dir_.path() + "/other";
  ASSERT_TRUE(QDir().mkpath(other + "/systeminfo.db"));
  const ProcessOutput list = RunDriverIn(other, {"list"});
  EXPECT_EQ(list.exitCode, 1) << list.out.toStdString();
  EXPECT_EQ(list.Lines(), QStringList{Box(QStringLiteral("无法打开数据库，该名称是一个文件夹：%1\n请把该文件夹移走或改名后再打开。")
                                              .arg(other + "/systeminfo.db"))});
}

}  // namespace
