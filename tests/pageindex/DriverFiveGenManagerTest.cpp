// clanbook-driver five-gen-manager: 打印管理 opened by the member tree's
// opener on the genealogy's whole generation range, its hidden layout list
// and what a selection there turns on and off.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

TEST(DriverFiveGenManager, OpensOnTheWholeRangeWithItsHiddenLayoutList) {
  QTemporaryDir dir;
  const auto driver = [&](const QStringList& args) { return RunDriverIn(dir.path(), args); };
  ASSERT_EQ(driver({"init"}).exitCode, 0);
  ASSERT_EQ(driver({"create", "陈氏"}).exitCode, 0);
  for (const auto& [parent, name] : {std::pair{"陈氏", "文华"}, {"文华", "德昌"}, {"德昌", "永安"}})
    ASSERT_EQ(driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
  const ProcessOutput out = driver({"five-gen-manager", "陈氏", "--button", "32948", "--layout", "1", "--layout", "0"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList lines = out.Lines();
  ASSERT_EQ(lines.size(), 7) << out.out.toStdString();
  EXPECT_EQ(lines[0], "caption=打印管理");
  // Both ends of the range: an opener that set the start alone left the manager an end of 0.
  EXPECT_EQ(lines[1], "range=1-3");
  EXPECT_EQ(lines[2], "layouts=五代苏式世代格式 selected=0 hidden=1 label=打印样式列表(hidden)");
  EXPECT_EQ(lines[3], "layout=0 first=1 next=1");
  EXPECT_TRUE(lines[4].startsWith("texts=[文华]T贤配行一生纪|")) << lines[4].toStdString();
  // The block layout turns both page buttons off; the family pages start over from 显示首页.
  EXPECT_EQ(lines[5], "layout=1 first=0 next=0");
  EXPECT_EQ(lines[6], "layout=0 first=1 next=0");
  EXPECT_EQ(driver({"five-gen-manager", "陈氏", "--layout"}).exitCode, 2);
  EXPECT_NE(driver({"five-gen-manager", "无此谱"}).exitCode, 0);
}

// The block pages print a block of five generations a press; choosing the
// family pages in between starts them over from the first block.
TEST(DriverFiveGenManager, ChoosingTheFamilyPagesStartsTheBlockPagesOver) {
  QTemporaryDir dir;
  const auto driver = [&](const QStringList& args) { return RunDriverIn(dir.path(), args); };
  ASSERT_EQ(driver({"init"}).exitCode, 0);
  ASSERT_EQ(driver({"create", "陈氏"}).exitCode, 0);
  QString parent = "陈氏";
  for (const char* name : {"一世", "二世", "三世", "四世", "五世", "六世", "七世"}) {
    ASSERT_EQ(driver({"add-member", "陈氏", parent, name, "男"}).exitCode, 0);
    parent = QString::fromUtf8(name);
  }
  const struct {
    const char* what;
    QStringList between;  // steps between two presses of 打印当前页 on the block pages
    bool sameBlock;
  } cases[] = {
      {"the next press prints the next block", {}, false},
      {"the family pages chosen between start over", {"--layout", "0", "--layout", "1"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProcessOutput out = driver(QStringList{"five-gen-manager", "陈氏", "--layout", "1", "--button", "1014"} +
                                     c.between + QStringList{"--button", "1014"});
    ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
    const QStringList printed = out.Lines().filter(QRegularExpression("^printed="));
    ASSERT_EQ(printed.size(), 2) << out.out.toStdString();
    EXPECT_NE(printed[0], "printed=") << out.out.toStdString();
    EXPECT_EQ(printed[0] == printed[1], c.sameBlock) << out.out.toStdString();
  }
}

}  // namespace
