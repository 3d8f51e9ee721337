// Every book form takes its frame's width and height only as sizes a sheet
// can hold: the largest int is refused, naming the field, in each form alike.
// The form's own frame from before any preset, larger than the sheet, is
// saved as it always was (a run refuses it).
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverFrameSize : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"generate", "陈氏", "5"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

TEST_F(DriverFrameSize, TheLargestIntIsRefusedAsAFrameSideByEveryForm) {
  for (const char* form :
       {"a3ou-settings", "gua-settings", "a3su-settings", "ou-settings", "house-settings", "page-settings"}) {
    for (const char* side : {"页面宽度", "页面高度"}) {
      SCOPED_TRACE(std::string(form) + " " + side);
      const ProcessOutput run = Driver({form, "陈氏", QString::fromUtf8(side) + "=2147483647"});
      EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
      EXPECT_TRUE(run.Lines().contains(QStringLiteral("box: 族谱编印|%1设置不正确，请修改！").arg(QString::fromUtf8(side))))
          << run.out.toStdString();
    }
    EXPECT_EQ(Driver({form, "陈氏"}).exitCode, 0) << form;
  }
}

}  // namespace
