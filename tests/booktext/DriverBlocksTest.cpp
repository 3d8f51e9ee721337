// clanbook-driver blocks: continuation members and widths of a laid-out range.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverBlocks : public ::testing::Test {
 protected:
  int Driver(const QStringList& args, QString* out = nullptr) { return DriverExitIn(dir.path(), args, out); }
  QTemporaryDir dir;
};

// A line of seven generations and a childless second son: the first block
// runs down the line and then to the second son; the line goes on in the
// block of generation 6. The portrait of generation 3 widens the first steps.
TEST_F(DriverBlocks, PrintsTheContinuationsOfEachBlock) {
  ASSERT_EQ(Driver({"init"}), 0);
  ASSERT_EQ(Driver({"create", "陈氏"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "一世", "男"}), 0);
  const QStringList line = {"一世", "二世", "三世", "四世", "五世", "六世", "七世"};
  for (int i = 1; i < line.size(); ++i)
    ASSERT_EQ(Driver({"add-member", "陈氏", line[i - 1], line[i], "男"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "一世", "次子", "男"}), 0);
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                            "insert into listinfo values ('陈氏','三世','default.jpg','0',x'00');"}).exitCode,
            0);
  QString out;
  ASSERT_EQ(Driver({"blocks", "陈氏", "1", "10"}, &out), 0);
  // LEFT_DIFFER_PIC 20 mm of a fresh database is 56 whole points.
  EXPECT_EQ(out.toStdString(),
            "block 1\n2|二世|56\n3|三世|56\n4|四世|0\n5|五世|0\n2|次子|0\n"
            "block 6\n7|七世|0\n");
  EXPECT_EQ(Driver({"blocks", "陈氏", "3", "1"}), 2);
  EXPECT_EQ(Driver({"blocks", "无此谱", "1", "5"}), 1);
}

// What follows a member in his block beside his continuation: the
// portraits along it with a fixed 60-point column (not LEFT_DIFFER_PIC's
// 56), the next entry of the block even where it starts no branch (a
// childless member of the block's first generation), and whether the next
// entry begins the next block (also after the last entry).
TEST_F(DriverBlocks, PrintsWhatFollowsAMemberInItsBlock) {
  ASSERT_EQ(Driver({"init"}), 0);
  ASSERT_EQ(Driver({"create", "陈氏"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "一世", "男"}), 0);
  const QStringList line = {"一世", "二世", "三世", "四世", "五世", "六世", "七世"};
  for (int i = 1; i < line.size(); ++i)
    ASSERT_EQ(Driver({"add-member", "陈氏", line[i - 1], line[i], "男"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "一世", "次子", "男"}), 0);
  ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "一世弟", "男"}), 0);
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                            "insert into listinfo values ('陈氏','三世','default.jpg','0',x'00');"}).exitCode,
            0);
  const struct {
    const char* member;
    const char* lines;
  } cases[] = {
      {"一世", "measure-fixed=60\nnext-entry=2|二世\nnext-starts-block=0\n"},
      {"四世", "measure-fixed=0\nnext-entry=5|五世\nnext-starts-block=0\n"},
      {"五世", "measure-fixed=0\nnext-entry=2|次子\nnext-starts-block=1\n"},
      {"次子", "measure-fixed=0\nnext-entry=1|一世弟\nnext-starts-block=0\n"},
      {"一世弟", "measure-fixed=0\nnext-entry=1|none\nnext-starts-block=1\n"},
  };
  for (const auto& c : cases) {
    QString out;
    ASSERT_EQ(Driver({"block-entry", "陈氏", "1", "10", c.member, "1"}, &out), 0) << c.member;
    EXPECT_EQ(out, QString::fromUtf8(c.lines)) << c.member;
  }
  EXPECT_EQ(Driver({"block-entry", "陈氏", "1", "10", "一世"}), 2);
}

}  // namespace
