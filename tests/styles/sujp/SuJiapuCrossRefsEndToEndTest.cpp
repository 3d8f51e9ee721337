// clanbook-driver house-book over a line of seven generations: the 承 / 提
// marks of mode 1 after a layout pass (and none without one), and the
// direct line of mode 2.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class HouseBookMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    QString parent = QStringLiteral("陈氏");
    for (const char* name : {"一世", "二世", "三世", "四世", "五世", "六世", "七世"}) {
      ASSERT_EQ(Driver({"add-member", "陈氏", parent, QString::fromUtf8(name), "男"}).exitCode, 0);
      parent = QString::fromUtf8(name);
    }
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QStringList Lines(const QStringList& args, const QString& prefix) {
    const ProcessOutput out =
        Driver(QStringList{"house-book", "陈氏", dir.filePath("book.pdf"), "--preset", "普通设置"} + args);
    EXPECT_EQ(out.exitCode, 0) << out.out.toStdString();
    return out.Lines().filter(QRegularExpression(u'^' + prefix));
  }
  QTemporaryDir dir;
};

TEST_F(HouseBookMarks, APrintAfterItsLayoutPassMarksWhereTheBlockGoesOnAndWhereItCameFrom) {
  // 五世 closes the block of generations 1-5 on the sheet's right half and
  // opens the block 5-9 on its left half. With 页码正反面显示 (普通设置) a
  // printer's sheet numbers its halves 1 and 2; a PDF sheet carries its one
  // number 1 on both sides of the fold. The print reads the pages the layout
  // pass recorded; the lines carry the pages its marks show (the layout
  // pass's own marks, which know no page yet, are not listed).
  const struct {
    QStringList face;
    QStringList refs;
  } cases[] = {
      {{}, {"ref=1|五世|提|1", "ref=1|五世|承|1"}},
      {{"--printer"}, {"ref=1|五世|提|2", "ref=1|五世|承|1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.face.isEmpty() ? "PDF" : "printer");
    EXPECT_EQ(Lines(QStringList{"--mode", "1", "--layout-pass"} + c.face, "ref="), c.refs);
  }
}

TEST_F(HouseBookMarks, APrintWithoutALayoutPassLeavesEveryMarkOut) {
  EXPECT_TRUE(Lines({"--mode", "1"}, "ref=").isEmpty());
}

TEST_F(HouseBookMarks, TheDirectLineLaysOutTheSelectedMemberAndHisAncestorsOneRowEach) {
  // 直系代数 5 from 七世: generations 3 to 7 in one driver call, each
  // member in the row below the one before, at the same column.
  EXPECT_EQ(Lines({"--mode", "2", "--branch", "七世"}, "block="), QStringList{"block=3|7"});
  const QStringList columns = Lines({"--mode", "2", "--branch", "七世"}, "column=");
  ASSERT_EQ(columns.size(), 5);
  for (int k = 0; k < 5; ++k) {
    const QStringList fields = columns[k].split(u'|');
    EXPECT_EQ(fields[1], QStringList({"三世", "四世", "五世", "六世", "七世"})[k]);
    EXPECT_EQ(fields[2], columns[0].split(u'|')[2]);
  }
}

}  // namespace
