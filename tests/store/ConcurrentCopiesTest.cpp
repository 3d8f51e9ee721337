// Two copies of the program on one working folder, as real processes: copy A
// has a genealogy open (or chosen) when copy B changes it; A's write then
// either goes through as it should or writes nothing and says why.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DriverProcess.h"
#include "TestSupport.h"

namespace {

const QString kChanged = QStringLiteral("box: 族谱编印|族谱数据已被其他程序修改，请重新打开族谱！");

QString Sql(const QString& folder, const QString& sql) {
  return RunProgram("sqlite3", {folder + "/systeminfo.db", sql}).out.trimmed();
}

// 甲谱: 始祖 and 二祖 (no children) at the top; 丙谱: 丙一, exported to
// file/丙谱.csv for the imports.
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
                                 {"add-member", "丙谱", "丙谱", "丙一", "男"}};
    for (const QStringList& args : setup) ASSERT_EQ(DriverExitIn(dir, args), 0) << args.join(' ').toStdString();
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
  };
  const QStringList addChild{"add-member", "甲谱", "始祖", "子", "男"};
  const QStringList renameGenealogy{"rename", "甲谱", "乙谱"};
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
      {"merge", {"merge", "systeminfo.db", "丙谱", "systeminfo.db", "甲谱"}, renameGenealogy, 1,
       "box: 族谱编印|原家谱不存在，请重新填写",
       "select count(*) from tre where bname in ('甲谱','乙谱')", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    CopyPrepared(dir);
    const QString folder = dir.path();
    ProcessOutput bRun;
    bool held = false;
    const ProcessOutput aRun =
        RunDriverHeldIn(folder, c.a, [&] { bRun = RunDriverIn(folder, c.b); }, &held);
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

}  // namespace
