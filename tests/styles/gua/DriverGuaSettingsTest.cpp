// clanbook-driver gua-settings and dialog-preset gua: the Gua form from the
// command line.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class DriverGuaSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QTemporaryDir dir;
};

TEST_F(DriverGuaSettings, PrintsTheFieldsAndTheLayoutValues) {
  const ProcessOutput out = Driver({"gua-settings", "陈氏", "LEFT=28", "页面宽度=178", "页面顶边距=35"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  const QStringList lines = out.Lines();
  // The member spacing as a new folder's form holds it: 普通设置's 9 mm.
  for (const char* line : {"正面页边距=28", "页面宽度=178", "打印方式选择=正面", "左边页码=1", "left=79", "frameWidth=459",
                           "top=99", "memberSpacing=25"})
    EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << out.out.toStdString();
  EXPECT_LT(lines.indexOf("左边页码=1"), lines.indexOf("left=79"));

  const ProcessOutput mirrored = Driver({"gua-settings", "陈氏", "--symmetric", "正面页边距=11", "页面宽度=178"});
  ASSERT_EQ(mirrored.exitCode, 0);
  EXPECT_TRUE(mirrored.Lines().contains("反面页边距=17")) << mirrored.out.toStdString();
}

TEST_F(DriverGuaSettings, ARefusedFormPrintsItsMessageAndFails) {
  const ProcessOutput out = Driver({"gua-settings", "陈氏", "配偶字体字号=0"});
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_TRUE(out.Lines().contains(QStringLiteral("box: 族谱编印|配偶字体字号设置不正确，请修改！"))) << out.out.toStdString();
  EXPECT_FALSE(out.out.contains("left="));
}

TEST_F(DriverGuaSettings, TheSharedPresetCommandDrivesTheGuaForm) {
  const ProcessOutput applied =
      Driver({"dialog-preset", "gua", "陈氏", "apply", "普通设置", "家谱名称=陈氏宗谱", "堂号=颍川堂"});
  ASSERT_EQ(applied.exitCode, 0) << applied.out.toStdString();
  for (const char* line : {"鱼尾位置=58", "堂号位置=235", "页面高度=273", "正面页边距=11"})
    EXPECT_TRUE(applied.Lines().contains(QString::fromUtf8(line))) << line << "\n" << applied.out.toStdString();

  ASSERT_EQ(Driver({"dialog-preset", "gua", "陈氏", "add", "窄页", "页面宽度=170"}).exitCode, 0);
  const ProcessOutput listed = Driver({"dialog-preset", "gua", "陈氏", "list"});
  EXPECT_TRUE(listed.out.contains("窄页")) << listed.out.toStdString();
}

// 字体 is a drop-down the user may type into: a face not among the
// genealogy's print fonts is taken as typed and kept by a preset.
TEST_F(DriverGuaSettings, TheFontBoxTakesATypedFace) {
  const ProcessOutput added = Driver({"dialog-preset", "gua", "陈氏", "add", "楷书", "字体=楷体"});
  ASSERT_EQ(added.exitCode, 0) << added.out.toStdString();
  EXPECT_TRUE(added.Lines().contains("字体=楷体")) << added.out.toStdString();
  const ProcessOutput again = Driver({"dialog-preset", "gua", "陈氏", "apply", "楷书"});
  ASSERT_EQ(again.exitCode, 0) << again.out.toStdString();
  EXPECT_TRUE(again.Lines().contains("字体=楷体")) << again.out.toStdString();
}

}  // namespace
