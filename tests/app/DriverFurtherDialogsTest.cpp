// The driver's commands that show the dialogs and the page no window of the
// program opens: the help steps, the printing notice, the debug page, the
// Chinese-date page and the notable figures page.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DriverProcess.h"

namespace {

class DriverFurtherDialogs : public ::testing::Test {
 protected:
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  void ExpectLines(const ProcessOutput& run, std::initializer_list<const char*> expected) {
    for (const char* line : expected)
      EXPECT_TRUE(run.Lines().contains(QString::fromUtf8(line))) << line << "\n" << run.out.toStdString();
  }
  QTemporaryDir dir;
};

TEST_F(DriverFurtherDialogs, ShellDialogsShowTheirTextsAndAnswerTheirButtons) {
  const ProcessOutput run = Driver({"shell-dialogs"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  ExpectLines(run, {"help.caption=动态帮助", "help.texts=操作步骤|版本信息|退出",
                    "help.steps=1:在族谱管理菜单里使用新建家谱菜单新建家谱|2:在左侧窗口按右键添加族人|"
                    "3:在左侧窗口双击某一族人，在右侧窗口编制族人其他信息|4:在右侧窗口按保存按钮保存族人其他信息",
                    "help.open=0",
                    // 退出 of the printing notice stops the print that shows it.
                    "pdf.caption=打印族谱", "pdf.texts=打印族谱， 请稍后|退出", "pdf.stop=1", "pdf.open=0",
                    // A click on the marker writes "debug" and shows an empty message.
                    "debug.caption=Dialog", "debug.texts=确定|取消|--------", "debug.written=1",
                    "chinese-date.caption=中文日期", "chinese-date.texts=英文日期分隔符号|全英文日期|年月日日期|退出",
                    // Its two date buttons change nothing; 退出 closes it.
                    "chinese-date.open-after-buttons=1", "chinese-date.open=0"});
  EXPECT_TRUE(run.out.contains("help.version=")) << run.out.toStdString();
  EXPECT_FALSE(run.out.contains("help.version=\n"));
  EXPECT_EQ(run.out.count("box: "), 1) << run.out.toStdString();
}

TEST_F(DriverFurtherDialogs, TheFiguresPageListsTheGenealogysFiguresAndShowsOne) {
  ASSERT_EQ(Driver({"init"}).exitCode, 0);
  ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
  ASSERT_EQ(Driver({"figure-save", "陈氏", "陈公", "乡贤"}).exitCode, 0);
  ASSERT_EQ(Driver({"figure-save", "陈氏", "陈母", "贤妻"}).exitCode, 0);
  const ProcessOutput run = Driver({"figures-page", "陈氏", "陈母"});
  ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
  ExpectLines(run, {"figures-page.root=家族人物", "figures-page.titles=陈公|陈母", "figures-page.text=贤妻"});
  const ProcessOutput none = Driver({"figures-page", "陈氏", "无此人"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_TRUE(none.Lines().contains("figures-page.text=none")) << none.out.toStdString();
}

}  // namespace
