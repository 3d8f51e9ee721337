// clanbook-driver house-frame: a sheet's frame or header strip from the
// form's settings, as its element list.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverHouseFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

TEST_F(DriverHouseFrame, PrintsTheFrameInDrawingOrder) {
  const ProcessOutput out = Driver({"house-frame", "陈氏", "DrawGenerationPageFrame", "--generation", "3", "--page",
                                    "2", "家谱名称=陈氏宗谱", "堂号=颍川堂"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList lines = out.Lines();
  ASSERT_GE(lines.size(), 4);
  EXPECT_TRUE(lines.at(0).startsWith("headerWidth=")) << out.out.toStdString();
  EXPECT_EQ(lines.at(1), "pageCounter=2");
  EXPECT_TRUE(lines.at(3).startsWith("line|"));
  const int white = int(lines.indexOf("colour|white"));
  const int firstLabel = int(lines.indexOf(QRegularExpression("^text\\|DrawCellColumnHei\\|.*\\|三世\\|.*")));
  EXPECT_GT(firstLabel, white);
  EXPECT_TRUE(lines.filter(QRegularExpression("^text\\|DrawCellColumnMarked\\|.*\\|陈氏宗谱\\|")).size() == 1)
      << out.out.toStdString();
  // Two pages to a generation sheet: the second sheet's halves are 3 and 4.
  EXPECT_EQ(lines.filter(QRegularExpression("^text\\|DrawText(Line|Right)\\|.*\\|[34]\\|10\\|10\\|0$")).size(), 2)
      << out.out.toStdString();
  EXPECT_EQ(Driver({"house-frame", "陈氏", "DrawNoSuchFrame"}).exitCode, 1);
}

}  // namespace
