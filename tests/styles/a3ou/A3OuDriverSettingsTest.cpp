// clanbook-driver a3ou-settings and dialog-preset ep2: the A3 Ou form from
// the command line.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

class A3OuDriverSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  void ExpectLines(const ProcessOutput& out, std::initializer_list<const char*> expected) {
    for (const char* line : expected)
      EXPECT_TRUE(out.Lines().contains(QString::fromUtf8(line))) << line << "\n" << out.out.toStdString();
  }
  QTemporaryDir dir;
};

// Keys go to [EPRINT2] before the form opens, labels are typed into it; the
// fields print as the form shows them, then the layout values in points.
TEST_F(A3OuDriverSettings, PrintsTheFieldsThenTheLayoutValues) {
  const ProcessOutput out = Driver({"a3ou-settings", "陈氏", "TEXT_WIDTH2=", "页面宽度=350", "页面左边距=30"});
  ASSERT_EQ(out.exitCode, 0) << out.out.toStdString();
  // A new folder's form holds 普通设置: a name size stored empty shows one
  // and a half of its body size 18, its frame is 250 mm high.
  ExpectLines(out, {"名称字号=27", "页面宽度=350", "页面高度=250", "打印方式选择=正面", "当前节点=1", "短线=1", "left=85",
                    "width=992", "textRightLimit=1032", "backLeftEdge=-25", "frameBottom=793"});
  EXPECT_LT(out.Lines().indexOf("分栏版式=0"), out.Lines().indexOf("left=85"));
}

TEST_F(A3OuDriverSettings, ARefusedFormPrintsItsMessageAndFails) {
  const ProcessOutput out = Driver({"a3ou-settings", "陈氏", "竖行显示字数=0"});
  EXPECT_EQ(out.exitCode, 1);
  ExpectLines(out, {"box: 族谱编印|竖行显示字数设置不正确，请修改！"});
  EXPECT_FALSE(out.out.contains("left="));
}

// The shared preset command reaches the A3 Ou dialog under ep2.
TEST_F(A3OuDriverSettings, TheSharedPresetCommandDrivesTheForm) {
  const ProcessOutput applied =
      Driver({"dialog-preset", "ep2", "陈氏", "apply", "普通设置", "家谱名称=陈氏宗谱", "堂号=颍川堂"});
  ASSERT_EQ(applied.exitCode, 0) << applied.out.toStdString();
  ExpectLines(applied, {"鱼尾位置=79", "堂号位置=222", "顶部栏位置=30", "名称栏位置=35", "页面宽度=350", "短线=1"});

  const ProcessOutput plain = Driver({"dialog-preset", "ep2", "陈氏", "apply", "普通设置", "短线=0"});
  ExpectLines(plain, {"顶部栏位置=35", "名称栏位置=38", "短线=0"});

  ASSERT_EQ(Driver({"dialog-preset", "ep2", "陈氏", "add", "窄页", "族人间距=6"}).exitCode, 0);
  const ProcessOutput listed = Driver({"dialog-preset", "ep2", "陈氏", "list"});
  ExpectLines(listed, {"preset=普通设置", "preset=窄页"});
}

// 字体选择 is an editable drop-down: a face not among the genealogy's print
// fonts is taken as typed, kept by a preset and shown again.
TEST_F(A3OuDriverSettings, TheFontBoxTakesATypedFace) {
  const ProcessOutput added = Driver({"dialog-preset", "ep2", "陈氏", "add", "楷书", "字体选择=楷体"});
  ASSERT_EQ(added.exitCode, 0) << added.out.toStdString();
  ExpectLines(added, {"字体选择=楷体"});
  const ProcessOutput plain = Driver({"dialog-preset", "ep2", "陈氏", "apply", "普通设置"});
  ExpectLines(plain, {"字体选择=黑体"});
  const ProcessOutput again = Driver({"dialog-preset", "ep2", "陈氏", "apply", "楷书"});
  ASSERT_EQ(again.exitCode, 0) << again.out.toStdString();
  ExpectLines(again, {"字体选择=楷体"});
}

}  // namespace
