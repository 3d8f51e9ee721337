// clanbook-driver house-settings and dialog-preset su_jiapu: the
// printing-house book form from the command line.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Runs the driver as a command-line user would and checks exit codes and printed lines. Each test
// starts from a folder that has been initialised and holds one genealogy, 陈氏; later commands in a
// test work on that same folder, so a stored preset is visible to the next call.
class DriverHouseSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test runs against a half-made
    // folder.
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  // gtest builds a new fixture for each test, so presets added in one cannot reach another.
  QTemporaryDir dir;
};

// Keys as the form shows them, labels typed; the values sorted by name.
TEST_F(DriverHouseSettings, PrintsTheLayoutValuesSorted) {
  const ProcessOutput out = Driver({"house-settings", "陈氏", "TOP=67", "页面高度=216", "正文字号=12"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  // Millimetres become whole points, cut down: 67 * 72 / 25.4 = 189.9 gives 189, and 216 mm gives
  // 612, so the bottom is 189 + 612 = 801.
  const QStringList lines = out.Lines();
  // The column spacing as a new folder's form holds it: 普通设置's 7.5 mm.
  for (const char* line : {"pageTop=189", "pageBottom=801", "textFontSize=50", "columnSpacing=21"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << out.out.toStdString();
  QStringList sorted = lines;
  sorted.sort();
  EXPECT_EQ(lines, sorted);
  // PDF output converts the sizes for its own resolution.
  const ProcessOutput pdf = Driver({"house-settings", "陈氏", "PRINT.PRINT_PDF=1", "正文字号=12"});
  ASSERT_EQ(pdf.exitCode, 0) << pdf.out.toStdString();
  // The same 12 gave 50 without the PDF switch.
  EXPECT_TRUE(pdf.Lines().contains("textFontSize=60")) << pdf.out.toStdString();
}

TEST_F(DriverHouseSettings, APresetIsAppliedAsItsListEntryIs) {
  const ProcessOutput out =
      Driver({"house-settings", "陈氏", "--preset", "普通设置", "家谱名称=陈氏宗谱", "堂号=颍川堂"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  // The points of the preset's 79, 222 and 304 mm, which the last test reads back unconverted.
  for (const char* line : {"fishPos=223", "hallPos=629", "compactCheck=1", "pageWidth=861"})
    EXPECT_TRUE(out.Lines().contains(QString::fromUtf8(line))) << line << "\n" << out.out.toStdString();
}

TEST_F(DriverHouseSettings, ARefusedFormPrintsItsMessageAndFails) {
  const ProcessOutput out = Driver({"house-settings", "陈氏", "BROTHER_DIFFER=0"});
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_TRUE(out.Lines().contains(QStringLiteral("box: 族谱编印|竖行文字间距设置不正确，请修改！"))) << out.out.toStdString();
  // A refusal must not print layout values after its message.
  EXPECT_FALSE(out.out.contains("pageLeft="));
}

TEST_F(DriverHouseSettings, TheSharedPresetCommandDrivesTheForm) {
  const ProcessOutput applied =
      Driver({"dialog-preset", "su_jiapu", "陈氏", "apply", "普通设置", "家谱名称=陈氏宗谱", "堂号=颍川堂"});
  ASSERT_EQ(applied.exitCode, 0) << applied.out.toStdString();
  for (const char* line : {"鱼尾位置=79", "堂号位置=222", "页面宽度=304", "紧凑排列=1"})
    EXPECT_TRUE(applied.Lines().contains(QString::fromUtf8(line))) << line << "\n" << applied.out.toStdString();

  // A value that is not a number stores nothing.
  const ProcessOutput refused = Driver({"dialog-preset", "su_jiapu", "陈氏", "add", "窄页", "字间距=宽"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.out.contains(QStringLiteral("字间距设置不正确，请修改！"))) << refused.out.toStdString();
  // Must run before the valid add below, which reuses this name.
  EXPECT_FALSE(Driver({"dialog-preset", "su_jiapu", "陈氏", "list"}).out.contains("窄页"));

  ASSERT_EQ(Driver({"dialog-preset", "su_jiapu", "陈氏", "add", "窄页", "页面宽度=280"}).exitCode, 0);
  EXPECT_TRUE(Driver({"dialog-preset", "su_jiapu", "陈氏", "list"}).out.contains("preset=窄页"));
  const ProcessOutput builtIn = Driver({"dialog-preset", "su_jiapu", "陈氏", "delete", "普通设置"});
  EXPECT_EQ(builtIn.exitCode, 1);
  EXPECT_TRUE(builtIn.out.contains(QStringLiteral("设置名称不能为默认设置名称！")));
}

}  // namespace
