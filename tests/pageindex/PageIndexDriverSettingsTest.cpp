// clanbook-driver page-settings and dialog-preset page: the 打印输出 form
// from the command line, through its window.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class PageIndexDriverSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  void ExpectLines(const ProcessOutput& out, std::initializer_list<const char*> lines) {
    for (const char* line : lines)
      EXPECT_TRUE(out.Lines().contains(QString::fromUtf8(line))) << line << "\n" << out.out.toStdString();
  }
  QTemporaryDir dir;
};

TEST_F(PageIndexDriverSettings, PrintsTheControlsThenTheLayout) {
  const ProcessOutput out = Driver({"page-settings", "陈氏", "TEXT_WIDTH=75", "地址字号=18", "页面顶边距=75",
                                    "双面(a4纸张)=1", "页面宽度=480", "页面高度=750"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  ExpectLines(out, {"默认设置=普通设置", "正文字号=75", "双面(a4纸张)=1", "单面(a3纸张)=0", "左边页码=1", "页码正反面显示=1", "竖线=0",
                    "bodySize=312", "addressSize=75", "topMargin=212", "frameWidth=1315", "frameHeight=2125",
                    "paperChoice=0"});
  EXPECT_LT(out.Lines().indexOf("左边页码=1"), out.Lines().indexOf("bodySize=312"));
  EXPECT_EQ(out.Lines().indexOf("默认设置=普通设置"), 0);

  // The a3 choice is what the form opens with; the print wrote a4 back.
  const ProcessOutput a3 = Driver({"page-settings", "陈氏", "单面(a3纸张)=1"});
  ASSERT_EQ(a3.exitCode, 0) << a3.out.toStdString();
  ExpectLines(a3, {"frameWidth=1360", "frameHeight=2337", "正文字号=75"});
}

TEST_F(PageIndexDriverSettings, SymmetricAndConfigurationsRunInOrder) {
  const ProcessOutput mirrored = Driver({"page-settings", "陈氏", "正面页边距=11", "页面宽度=178", "--symmetric"});
  ASSERT_EQ(mirrored.exitCode, 0) << mirrored.out.toStdString();
  ExpectLines(mirrored, {"反面页边距=17.3"});
  // Given first, 对称 still mirrors the margins typed after it.
  const ProcessOutput first = Driver({"page-settings", "陈氏", "--symmetric", "正面页边距=11", "页面宽度=178"});
  ASSERT_EQ(first.exitCode, 0) << first.out.toStdString();
  ExpectLines(first, {"反面页边距=17.3"});

  // A configuration keeps key.ini as the last print left it: 178, not the
  // 200 typed after the save and printed later.
  ASSERT_EQ(Driver({"page-settings", "陈氏", "--save-config", "窄版", "页面宽度=200"}).exitCode, 0);
  const ProcessOutput opened = Driver({"page-settings", "陈氏", "--open-config", "窄版"});
  ASSERT_EQ(opened.exitCode, 0) << opened.out.toStdString();
  ExpectLines(opened, {"页面宽度=178", "反面页边距=17.3", "box: 族谱编印|打开配置成功！"});

  const ProcessOutput refused = Driver({"page-settings", "陈氏", "--save-config", "../x"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.out.contains("box:")) << refused.out.toStdString();
}

TEST_F(PageIndexDriverSettings, TheSharedPresetCommandDrivesTheForm) {
  const ProcessOutput applied = Driver({"dialog-preset", "page", "陈氏", "apply", "普通设置", "双面(a4纸张)=1",
                                        "家谱名称=陈氏宗谱", "堂号=颍川堂"});
  ASSERT_EQ(applied.exitCode, 0) << applied.out.toStdString();
  ExpectLines(applied, {"鱼尾位置=58", "堂号位置=235", "页面宽度=178", "页码竖向间距=36", "preset=普通设置"});

  const ProcessOutput a3 = Driver({"dialog-preset", "page", "陈氏", "apply", "普通设置", "家谱名称=陈氏宗谱", "堂号=颍川堂"});
  ASSERT_EQ(a3.exitCode, 0) << a3.out.toStdString();
  ExpectLines(a3, {"鱼尾位置=79", "堂号位置=222", "页面宽度=350"});

  ASSERT_EQ(Driver({"dialog-preset", "page", "陈氏", "add", "窄页", "页面宽度=170"}).exitCode, 0);
  ASSERT_EQ(Driver({"dialog-preset", "page", "陈氏", "add", "窄页", "页面宽度=171"}).exitCode, 0);
  const ProcessOutput listed = Driver({"dialog-preset", "page", "陈氏", "list"});
  EXPECT_EQ(listed.Lines().count("preset=窄页"), 1) << listed.out.toStdString();
  const ProcessOutput chosen = Driver({"dialog-preset", "page", "陈氏", "apply", "窄页"});
  ExpectLines(chosen, {"页面宽度=171"});
  const ProcessOutput declined = Driver({"--no", "dialog-preset", "page", "陈氏", "apply", "窄页"});
  EXPECT_EQ(declined.exitCode, 1);
  // Declined, the form keeps what it opened on: a new folder's 普通设置 for its A3 paper.
  ExpectLines(declined, {"页面宽度=350"});
}

}  // namespace
