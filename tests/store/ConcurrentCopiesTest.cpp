// Two copies of the program on one working folder, as real processes: copy A
// has a genealogy open (or chosen) when copy B changes it; A's write then
// either goes through as it should or writes nothing and says why.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "DriverProcess.h"
#include "TestSupport.h"

namespace {

const QString kChanged = QStringLiteral("box: 族谱编印|族谱数据已被其他程序修改，请重新打开族谱！");

QString Sql(const QString& folder, const QString& sql) {
  return RunProgram("sqlite3", {folder + "/systeminfo.db", sql}).out.trimmed();
}

// 甲谱: 始祖 and 二祖 (no children) at the top; 丙谱: 丙一, exported to
// file/丙谱.csv for the imports; file/children.csv: 子甲 under 始祖 and 子乙
// under 二祖; file/wives.csv: 李氏, wife of 始祖; 丁谱: 文仁 with 长子 (his son 长孙, his wife 王氏) and 次子,
// and 文义 beside 文仁.
class ConcurrentCopies : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prepared = new QTemporaryDir;
    const QString dir = prepared->path();
    const QStringList setup[] = {{"init"},
                                 {"create", "甲谱"},
                                 {"add-member", "甲谱", "甲谱", "始祖", "男"},
                                 {"add-member", "甲谱", "甲谱", "二祖", "男"},
                                 {"create", "丙谱"},
                                 {"add-member", "丙谱", "丙谱", "丙一", "男"},
                                 {"create", "丁谱"},
                                 {"add-member", "丁谱", "丁谱", "文仁", "男"},
                                 {"add-member", "丁谱", "文仁", "长子", "男"},
                                 {"add-member", "丁谱", "文仁", "次子", "男"},
                                 {"add-member", "丁谱", "长子", "长孙", "男"},
                                 {"add-spouse", "丁谱", "长子", "王氏"},
                                 {"add-member", "丁谱", "丁谱", "文义", "男"}};
    for (const QStringList& args : setup) ASSERT_EQ(DriverExitIn(dir, args), 0) << args.join(' ').toStdString();
    // Name, sex, spouse, father, grandfather, mother, generation, ..., rank.
    const QString header = QStringLiteral(
        "姓名,性别,配偶,父亲,祖父,母亲,世代,字辈,排行,兄弟,姐妹,子女,出生日期,纪念日期,家庭地址,葬于,"
        "通讯方式,民族,出生地址,字,号,籍贯,曾用名,婚姻,职业,学历,其他信息,继嗣,统计,备注");
    const QString blanks = QStringLiteral(",").repeated(21);
    QFile children(dir + "/file/children.csv");
    ASSERT_TRUE(children.open(QIODevice::WriteOnly));
    children.write((header + "\r\n子甲,男,,始祖,甲谱,,2,,1" + blanks + "\r\n子乙,男,,二祖,甲谱,,2,,1" + blanks +
                    "\r\n").toUtf8());
    QFile wives(dir + "/file/wives.csv");
    ASSERT_TRUE(wives.open(QIODevice::WriteOnly));
    wives.write(QStringLiteral("姓名,配偶,房号,封号,世代,父亲,母亲,字辈,排行,兄弟,姐妹,出生日期,纪念日期,出生地址,"
                               "通讯方式,民族,安葬地址,曾用名,号,籍贯,字,职业,学历,其他信息,备注\r\n"
                               "李氏,始祖,1,,1,,,,1%1\r\n")
                    .arg(QStringLiteral(",").repeated(16))
                    .toUtf8());
    const ProcessOutput exported = RunDriverIn(dir, {"export-members", "丙谱"});
    ASSERT_EQ(exported.exitCode, 0);
    ASSERT_TRUE(exported.Lines().last().startsWith("file="));
    csv = exported.Lines().last().mid(5);
  }
  static void TearDownTestSuite() { delete prepared; }

  // Copies the prepared folder into `dir`.
  static void CopyPrepared(const QTemporaryDir& dir) {
    EXPECT_EQ(RunProgram("cp", {"-a", prepared->path() + "/.", dir.path()}).exitCode, 0);
  }

  static inline QTemporaryDir* prepared = nullptr;
  static inline QString csv;
};

TEST_F(ConcurrentCopies, AWriteSeesWhatTheOtherCopyChanged) {
  struct Case {
    const char* what;
    QStringList a;         // copy A: holds once its genealogy is open or chosen
    QStringList b;         // copy B meanwhile
    int aExit;
    QString aSays;         // a line of A's output; empty: none expected
    const char* check;     // sqlite3 query after both
    const char* expected;  // its answer
    // Where A holds: none, once its genealogy is open or chosen; "write",
    // as its write's transaction is about to begin.
    const char* holdAt = nullptr;
  };
  const QStringList addChild{"add-member", "甲谱", "始祖", "子", "男"};
  const QStringList renameGenealogy{"rename", "甲谱", "乙谱"};
  const QStringList importChildren{"import-members", "甲谱", "file/children.csv"};
  const QStringList split{"split", "丁谱", "文仁"};
  const QStringList merge{"merge", "systeminfo.db", "丙谱", "systeminfo.db", "甲谱"};
  const QStringList create{"create", "戊谱"};
  const QString kExists = QStringLiteral("box: 族谱编印| 该家谱存在 ");
  const Case cases[] = {
      {"rename", addChild, renameGenealogy, 1, kChanged,
       "select count(*) from tre where bname='甲谱' or name='子'", "0"},
      {"delete", addChild, {"delete", "甲谱"}, 1, kChanged,
       "select count(*) from tre where bname='甲谱' or name='子'", "0"},
      {"parent rename", addChild, {"rename-member", "甲谱", "始祖", "太祖"}, 1, kChanged,
       "select count(*) from tre where name='子' or up='始祖'", "0"},
      {"parent delete", {"add-member", "甲谱", "二祖", "子", "男"}, {"delete-member", "甲谱", "二祖"},
       1, kChanged, "select count(*) from info where name in ('子','二祖')", "0"},
      {"member renamed while its genealogy is renamed", {"rename-member", "甲谱", "始祖", "太祖"},
       renameGenealogy, 1, kChanged,
       "select group_concat(name) from (select name from tre where bname in ('甲谱','乙谱') and "
       "id>0 order by id)",
       "始祖,二祖"},
      {"add beside an add", addChild, {"add-member", "甲谱", "始祖", "次子", "男"}, 0, "子",
       "select count(distinct id) || ' ' || group_concat(name) from (select id, name from tre "
       "where up='始祖' order by id)",
       "2 次子,子"},
      {"import", {"import-members", "甲谱", csv}, renameGenealogy, 1, kChanged,
       "select count(*) from tre where bname in ('甲谱','乙谱')", "3"},
      {"merge", merge, renameGenealogy, 1,
       "box: 族谱编印|原家谱不存在，请重新填写",
       "select count(*) from tre where bname in ('甲谱','乙谱')", "3"},
      {"import after its parent's rename", importChildren, {"rename-member", "甲谱", "始祖", "太祖"}, 1, kChanged,
       "select count(*) from tre where name in ('子甲','子乙')", "0"},
      {"import after its parent's delete", importChildren, {"delete-member", "甲谱", "二祖"}, 1, kChanged,
       "select count(*) from info where name in ('子甲','子乙','二祖')", "0"},
      {"spouse import after its husband's rename", {"import-spouses", "甲谱", "file/wives.csv"},
       {"rename-member", "甲谱", "始祖", "太祖"}, 1, kChanged, "select count(*) from wife where name='李氏'", "0"},
      {"split beside a split of the same branch", split, split, 1, "box: 族谱编印| 该家谱支系存在 ",
       "select count(*) || ' ' || count(distinct name) || ' ' || count(distinct id) from tre "
       "where bname='文仁支系'",
       "5 5 5", "write"},
      {"split after a rename in the branch", split, {"rename-member", "丁谱", "长子", "长子新"}, 1, kChanged,
       "select count(*) from tre where bname='文仁支系'", "0", "write"},
      {"split after a member left the branch", split, {"delete-member", "丁谱", "长孙"}, 1, kChanged,
       "select count(*) from tre where bname='文仁支系'", "0", "write"},
      {"split after a member was added to the branch", split, {"add-member", "丁谱", "长孙", "新孙", "男"}, 1,
       kChanged, "select count(*) from tre where bname='文仁支系'", "0", "write"},
      {"split after a member moved into the branch", split, {"move-member", "丁谱", "文义", "次子"}, 1, kChanged,
       "select count(*) from tre where bname='文仁支系'", "0", "write"},
      {"create beside a create of the same name", create, create, 1, kExists,
       "select count(*) || ' ' || (select count(*) from public where bname='戊谱') from tre where bname='戊谱'",
       "1 121", "write"},
      {"create while another copy renames a genealogy to its name", create, {"rename", "甲谱", "戊谱"}, 1,
       kExists,
       "select count(*) || ' ' || (select count(*) from tre where bname='戊谱' and id=-1) || ' ' || "
       "(select count(*) from public where bname='戊谱') from tre where bname='戊谱'",
       "3 1 121", "write"},
      {"merge beside an add", merge, addChild, 0, "box: 族谱编印|族谱合并完成",
       "select count(*) || ' ' || count(distinct id) from tre where bname='甲谱'", "5 5", "write"},
      {"merge after a rename in the source", merge, {"rename-member", "丙谱", "丙一", "丙一新"}, 0,
       "box: 族谱编印|族谱合并完成",
       "select (select group_concat(name) from tre where bname='甲谱' and name like '丙%') || ' ' || "
       "(select group_concat(name) from info where bname='甲谱' and name like '丙%')",
       "丙一新 丙一新", "write"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    CopyPrepared(dir);
    const QString folder = dir.path();
    ProcessOutput bRun;
    bool held = false;
    const auto meanwhile = [&] { bRun = RunDriverIn(folder, c.b); };
    const ProcessOutput aRun = c.holdAt ? RunDriverHeldAtIn(folder, c.holdAt, c.a, meanwhile, &held)
                                        : RunDriverHeldIn(folder, c.a, meanwhile, &held);
    ASSERT_TRUE(held) << aRun.out.toStdString();
    EXPECT_EQ(bRun.exitCode, 0) << bRun.out.toStdString();
    EXPECT_EQ(aRun.exitCode, c.aExit) << aRun.out.toStdString();
    if (!c.aSays.isEmpty()) {
      EXPECT_TRUE(aRun.Lines().contains(c.aSays)) << aRun.out.toStdString();
    }
    EXPECT_EQ(Sql(folder, QString::fromUtf8(c.check)), QString::fromUtf8(c.expected));
    EXPECT_EQ(Sql(folder, "pragma integrity_check"), "ok");
  }
}

// The working database under another name (a hard link a backup or sync
// tool made) as the merge's target or source while another copy adds a
// member: refused before it is opened, as restoring it is. Opened by that
// name it would get a log of its own, and the two writers would not wait for
// each other.
TEST_F(ConcurrentCopies, AMergeRefusesTheDatabaseUnderAnotherName) {
  const QStringList addChild{"add-member", "甲谱", "始祖", "子", "男"};
  const QStringList merges[] = {
      {"merge", "systeminfo.db", "丙谱", "file/same.db", "甲谱"},
      {"merge", "file/same.db", "丙谱", "systeminfo.db", "甲谱"},
      {"merge", "file/same.db", "丙谱", "file/same.db", "甲谱"},
  };
  for (const QStringList& merge : merges) {
    SCOPED_TRACE(merge.join(' ').toStdString());
    QTemporaryDir dir;
    CopyPrepared(dir);
    const QString folder = dir.path();
    ASSERT_EQ(::link(QFile::encodeName(folder + "/systeminfo.db").constData(),
                     QFile::encodeName(folder + "/file/same.db").constData()),
              0);
    ProcessOutput bRun;
    bool held = false;
    const ProcessOutput aRun = RunDriverHeldIn(folder, merge, [&] { bRun = RunDriverIn(folder, addChild); }, &held);
    ASSERT_TRUE(held) << aRun.out.toStdString();
    EXPECT_EQ(bRun.exitCode, 0) << bRun.out.toStdString();
    EXPECT_EQ(aRun.exitCode, 1) << aRun.out.toStdString();
    EXPECT_EQ(aRun.Lines(), QStringList{"box: 族谱编印|所选文件就是当前数据库，请直接选择 systeminfo.db！"});
    EXPECT_EQ(Sql(folder, "select group_concat(name) from tre where bname='甲谱' and name in ('子','丙一')"), "子");
    EXPECT_EQ(Sql(folder, "pragma integrity_check"), "ok");
    EXPECT_FALSE(QFile::exists(folder + "/file/same.db-wal"));
  }
}

// Another program holds the database past the busy timeout: a command kept
// from its work says so and fails, writing nothing; a read beside a write
// transaction goes on, as the log lets it.
TEST_F(ConcurrentCopies, ACommandKeptWaitingByAnotherProgramSaysWhyAndFails) {
  // A write transaction, as another copy saving; the whole file, as a
  // program with a rollback journal takes it for its write.
  const char* const writing = "begin immediate";
  const char* const wholeFile = "pragma journal_mode=delete; begin exclusive";
  const QStringList busy{"box: 族谱编印|数据库正被其他程序使用，请稍后再试！"};
  const QStringList saveMember{"save-member", "甲谱", "始祖", "memo=等待中写的"};
  struct Case {
    const char* what;
    const char* hold;  // what the other program runs and holds
    QStringList command;
    int exit;
    QStringList lines;
  };
  const Case cases[] = {
      {"list beside a write", writing, {"list"}, 0, {"丁谱", "丙谱", "甲谱"}},
      {"save-member beside a write", writing, saveMember, 1, busy},
      {"list beside the whole file held", wholeFile, {"list"}, 1, busy},
      {"save-member beside the whole file held", wholeFile, saveMember, 1, busy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    CopyPrepared(dir);
    const QString folder = dir.path();
    // This test's process is the other program: its lock is taken before
    // the driver starts and kept until the driver has ended.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(folder + "/systeminfo.db").constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, c.hold, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
    const ProcessOutput run = RunDriverIn(folder, c.command);
    sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(run.exitCode, c.exit) << run.out.toStdString();
    EXPECT_EQ(run.Lines(), c.lines) << run.out.toStdString();
    EXPECT_EQ(Sql(folder, "select count(*) from info where memo='等待中写的'"), "0");
    EXPECT_EQ(Sql(folder, "pragma integrity_check"), "ok");
  }
}

// Another copy renames a member while an open has read the tree rows and
// not yet the member rows: the open shows one state of the database, the
// same as an open after the rename.
TEST_F(ConcurrentCopies, AnOpenShowsOneStateOfTheDatabase) {
  QTemporaryDir dir;
  CopyPrepared(dir);
  const QString folder = dir.path();
  const QStringList tree{"tree", "丁谱"};
  ProcessOutput bRun;
  bool held = false;
  const ProcessOutput aRun = RunDriverHeldAtIn(
      folder, "open", tree, [&] { bRun = RunDriverIn(folder, {"rename-member", "丁谱", "长子", "长子新"}); },
      &held);
  ASSERT_TRUE(held) << aRun.out.toStdString();
  EXPECT_EQ(bRun.exitCode, 0) << bRun.out.toStdString();
  EXPECT_EQ(aRun.exitCode, 0) << aRun.out.toStdString();
  const ProcessOutput after = RunDriverIn(folder, tree);
  EXPECT_TRUE(after.out.contains(QString::fromUtf8("长子新"))) << after.out.toStdString();
  EXPECT_EQ(aRun.out, after.out);
}

}  // namespace
