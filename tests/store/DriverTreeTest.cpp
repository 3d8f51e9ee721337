// The driver's member tree commands: find, expand, branch-file, add-child
// and add-brother.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "DriverProcess.h"

namespace {

struct TreeRun {
  int exitCode;
  QString out;
};

class DriverTreeTest : public ::testing::Test {
 protected:
  TreeRun Driver(const QStringList& args) {
    ProcessOutput run = RunDriverIn(dir.path(), args);
    if (run.out.endsWith(u'\n')) run.out.chop(1);
    return {run.exitCode, run.out};
  }
  // Leaves 陈一 under the genealogy, 陈二 and 陈三 under 陈一, and 陈四 under 陈二. The ranks and generations
  // expected below follow from this shape.
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const QStringList& add : {QStringList{"陈氏", "陈一", "男"}, {"陈一", "陈二", "男"},
                                   {"陈一", "陈三", "女"}, {"陈二", "陈四", "男"}})
      ASSERT_EQ(Driver(QStringList{"add-member", "陈氏"} + add).exitCode, 0);
  }
  QTemporaryDir dir;
};

TEST_F(DriverTreeTest, AddChildAndAddBrotherPrintTheNewItem) {
  // 陈三 is of the second generation and childless, so the child is 三世 and 行一.
  EXPECT_EQ(Driver({"add-child", "陈氏", "陈三", "陈五", "男"}).out, "陈五[][三世][行一][~]");
  // The brother goes under 陈四's parent, 陈二, and ranks after 陈四: same generation, 行二.
  EXPECT_EQ(Driver({"add-brother", "陈氏", "陈四", "陈六", "女"}).out, "陈六[][三世][行二][~]");
  EXPECT_TRUE(Driver({"add-child", "陈氏", "陈氏", "陈七", "男"}).out.startsWith("陈七[][一世]["));
  // The genealogy's own row is no member and can be given no brother. That refusal exits with 1
  // and a message; the unknown sex 中 below exits with 2.
  const TreeRun refused = Driver({"add-brother", "陈氏", "陈氏", "陈八", "男"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "box: 提示|请先在树上选择族人   !");
  EXPECT_EQ(Driver({"add-child", "陈氏", "陈三", "陈九", "中"}).exitCode, 2);
  // Each level is indented by two more spaces, and a member's descendants come before the next
  // sibling. 陈七 is missing because it hangs beside 陈一, not below it.
  EXPECT_EQ(Driver({"expand", "陈氏", "陈一"}).out,
            "陈一[][一世][行一][~]\n"
            "  陈二[][二世][行一][~]\n"
            "    陈四[][三世][行一][~]\n"
            "    陈六[][三世][行二][~]\n"
            "  陈三[][二世][行二][~]\n"
            "    陈五[][三世][行一][~]");
}

TEST_F(DriverTreeTest, FindPrintsTheMatchesInTreeOrder) {
  // Tree order puts 陈四 before 陈三 although 陈三 was added first. The genealogy's row 陈氏 holds the
  // searched text too but is not listed.
  EXPECT_EQ(Driver({"find", "陈氏", "陈"}).out,
            "陈一[][一世][行一][~]\n陈二[][二世][行一][~]\n陈四[][三世][行一][~]\n"
            "陈三[][二世][行二][~]");
  EXPECT_EQ(Driver({"find", "陈氏", "三"}).out, "陈三[][二世][行二][~]");
  EXPECT_EQ(Driver({"find", "陈氏", "无"}).out, "");
  EXPECT_EQ(Driver({"find", "陈氏", "陈*1"}).exitCode, 1);
}

TEST_F(DriverTreeTest, BranchFileWritesTheBranchInsideTheFileFolder) {
  const TreeRun run = Driver({"branch-file", "陈氏", "陈二"});
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "file/陈二[][二世][行一][~].txt");
  // The printed path is relative to the driver's working folder, so it is resolved against the
  // fixture's.
  QFile file(dir.filePath(run.out));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file holds the descendant 陈四 only; 陈二, the branch's head, appears just in the file name.
  EXPECT_EQ(QString::fromUtf8(file.readAll()), "谱陈四[][三世][行一][~]\r\n");
}

}  // namespace
