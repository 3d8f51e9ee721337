// clanbook-driver a3su-settings and dialog-preset su2: the A3 Su-style form
// from the command line.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Drives the A3 form through the driver's command line, judging each run by its exit code and
// printed lines. GoogleTest builds a new fixture for each test, so what one run stores in the
// temporary folder is there for later runs of the same test but not for other tests.
class DriverA3SuSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on without its
    // genealogy.
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

TEST_F(DriverA3SuSettings, PrintsTheFieldsAsShownThenTheSheetsValues) {
  // A body the 6.5 mm column step holds; an empty name size shows one and a
  // half body sizes.
  const ProcessOutput out = Driver({"a3su-settings", "陈氏", "TEXT_WIDTH=16", "TEXT_WIDTH2=", "页码正反面显示=0"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList lines = out.Lines();
  // Millimetres become whole points, the fraction dropped: 350 / 25.4 * 72 = 992.1 gives
  // width=992, and 25 gives 70.9, so left=70. The empty name size shows 16 * 1.5 = 24, the same
  // ratio as 120 to 80.
  for (const char* line : {"页面宽度=350", "页面高度=250", "页面左边距=25", "竖行文字间距=6.5", "族人间距=13",
                           "名称字号=24", "页码正反面显示=0", "当前节点=1", "left=70", "top=85", "width=992",
                           "frameBottom=793", "rightEdge=1017", "memberSpacing=26", "columnStep=18",
                           "bodySize=80", "nameSize=120"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << out.out.toStdString();
  // indexOf gives -1 for an absent line, so this order check relies on the loop above having found
  // both.
  EXPECT_LT(lines.indexOf("当前节点=1"), lines.indexOf("left=70"));
  // 世系苏式 and its option box stay hidden.
  EXPECT_FALSE(out.out.contains("世系苏式="));
  EXPECT_FALSE(out.out.contains("世系选项="));
}

TEST_F(DriverA3SuSettings, ARefusedFormPrintsItsMessageAndLeavesKeyIniAlone) {
  const ProcessOutput out = Driver({"a3su-settings", "陈氏", "竖行文字间距=0"});
  EXPECT_EQ(out.exitCode, 1);
  // The whole line is compared, so the spaces around the message count.
  EXPECT_TRUE(out.Lines().contains(QStringLiteral("box: 族谱编印| 竖行文字间距不能为0！ "))) << out.out.toStdString();
  EXPECT_FALSE(out.out.contains("left="));
  // The column step is left out here: a 0 kept from the first run could bring back that run's
  // message.
  const ProcessOutput again = Driver({"a3su-settings", "陈氏", "竖行显示字数=0"});
  EXPECT_EQ(again.exitCode, 1);
  EXPECT_TRUE(again.Lines().contains(QStringLiteral("box: 族谱编印|竖行显示字数设置不正确，请修改！")))
      << again.out.toStdString();
  // Nothing was saved: the next opening shows the defaults again.
  const ProcessOutput shown = Driver({"a3su-settings", "陈氏"});
  EXPECT_TRUE(shown.Lines().contains(QStringLiteral("竖行文字间距=6.5"))) << shown.out.toStdString();
  EXPECT_TRUE(shown.Lines().contains(QStringLiteral("竖行显示字数=7")));
}

TEST_F(DriverA3SuSettings, TheSharedPresetCommandDrivesTheA3SuForm) {
  const ProcessOutput applied =
      Driver({"dialog-preset", "su2", "陈氏", "apply", "普通设置", "家谱名称=陈氏宗谱", "堂号=颍川堂", "页面宽度=400"});
  // The typed width of 400 gives way to the preset's 350, while the two heading places follow from
  // the lengths of the typed names.
  ASSERT_EQ(applied.exitCode, 0) << applied.out.toStdString();
  for (const char* line : {"鱼尾位置=79", "堂号位置=222", "页面宽度=350", "竖行文字间距=6.5", "preset=普通设置"})
    EXPECT_TRUE(applied.Lines().contains(QString::fromUtf8(line))) << line << "\n" << applied.out.toStdString();

  ASSERT_EQ(Driver({"dialog-preset", "su2", "陈氏", "add", "宽页", "页面宽度=380"}).exitCode, 0);
  const ProcessOutput listed = Driver({"dialog-preset", "su2", "陈氏", "list"});
  EXPECT_TRUE(listed.Lines().contains(QStringLiteral("preset=宽页"))) << listed.out.toStdString();
  // No width is passed, so 380 can only come from the stored preset.
  const ProcessOutput restored = Driver({"dialog-preset", "su2", "陈氏", "apply", "宽页"});
  EXPECT_TRUE(restored.Lines().contains(QStringLiteral("页面宽度=380"))) << restored.out.toStdString();
}

}  // namespace
