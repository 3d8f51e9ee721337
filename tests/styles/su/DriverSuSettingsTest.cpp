// clanbook-driver su-settings: the layout values of the Su output form.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Each test starts with a new folder in which the driver has made its data and then an empty
// genealogy, since the settings command needs an existing one. The tests pass form values as
// key=value pairs and compare the printed layout values or the message of a refusal.
class DriverSuSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunDriverIn(dir.path(), {"init"}).exitCode, 0);
    ASSERT_EQ(RunDriverIn(dir.path(), {"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Settings(const QStringList& pairs) {
    return RunDriverIn(dir.path(), QStringList{"su-settings", "陈氏"} + pairs);
  }
  QTemporaryDir dir;
};

TEST_F(DriverSuSettings, PrintsTheLayoutValuesSortedByName) {
  const ProcessOutput run =
      Settings({"TEXT_DIFFER=7", "BROTHER_DIFFER=14", "WIDTH=178", "LEFT=10", "GENE_DIFFER=25"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  const QStringList lines = run.Lines();
  for (const char* line : {"memberSpacing=28", "columnSpacing=19", "textWidth=459",
                           "frontMargin=28", "blockGenerations=5", "frontRightStart=442"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
  // The lines are compared with a sorted copy of themselves, so the order of the entire output is
  // checked, including values not listed above.
  QStringList sorted = lines;
  sorted.sort();
  EXPECT_EQ(lines, sorted);
}

TEST_F(DriverSuSettings, ARefusedValuePrintsItsMessageAndFails) {
  const struct {
    const char* pair;
    const char* box;
  } cases[] = {{"TEXT_DIFFER=0", "box: 族谱编印| 竖行文字间距不能为0！ "},
               {"WIDTH=10", "box: 族谱编印|页面宽度设置不正确，请修改！"},
               {"TEXT_COUNT=0", "box: 族谱编印|竖行显示字数设置不正确，请修改！"},
               {"TEXT_COUNT=1", "box: 族谱编印|竖行显示字数设置不正确，请修改！"},
               {"TEXT_COUNT=3", "box: 族谱编印|竖行显示字数设置不正确，请修改！"},
               {"BROTHER_DIFFER=-3", "box: 族谱编印|族人间距设置不正确，请修改！"}};
  // Each run leaves its values in key.ini: every case sets the others back.
  for (const auto& c : cases) {
    // The case's pair stands last because it repeats a key already in the list: with WIDTH=178
    // followed by WIDTH=10, the expected refusal depends on the later one winning.
    const ProcessOutput run = Settings({"TEXT_DIFFER=7", "BROTHER_DIFFER=14", "WIDTH=178", "TEXT_COUNT=7", c.pair});
    EXPECT_EQ(run.exitCode, 1) << c.pair;
    // The message must be the only output, so a refused run may print no layout values.
    EXPECT_EQ(run.Lines(), QStringList{QString::fromUtf8(c.box)}) << c.pair;
  }
  EXPECT_EQ(RunDriverIn(dir.path(), {"su-settings"}).exitCode, 2);
  EXPECT_EQ(RunDriverIn(dir.path(), {"su-settings", "无此谱"}).exitCode, 1);
}

}  // namespace
