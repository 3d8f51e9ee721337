// Commands given something that cannot be done say so, fail, and write
// nothing: no file and no row changes.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "FolderSnapshot.h"

namespace {

// One refused command line and the text its message box must begin with.
struct Case {
  QStringList args;
  QString message;  // the text of the box shown
};

// The setup steps must succeed first: 甲谱 and 旧配置 give the refused commands a real clan book and a
// saved configuration beside which a wrong change would show.
TEST(DriverNothingDone, RefusalsAreReportedAndChangeNothing) {
  QTemporaryDir dir;
  for (const QStringList& step :
       {QStringList{"init"}, QStringList{"create", "甲谱"}, QStringList{"save-config", "旧配置"}})
    ASSERT_EQ(DriverExitIn(dir.path(), step), 0) << step.join(' ').toStdString();
  const Case cases[] = {
      // A configuration name is checked before anything is written.
      {{"save-config", QString(100, u'名')}, "名称不能超过 50 个字！"},
      {{"save-config", "甲\n乙"}, "名称不能含有换行等控制字符！"},
      {{"delete-config", "无此配置"}, "文件不存在：res/key_无此配置.ini"},
      {{"merge", "systeminfo.db", "甲谱", "systeminfo.db", "甲谱"}, "不能将家谱合并到它自身！"},
      {{"delete-picture", "甲谱", "陈甲", "无.jpg"}, "文件不存在：无.jpg"},
      {{"export-picture", "甲谱", "陈甲", "无.jpg"}, "文件不存在：无.jpg"},
      {{"add-picture", "甲谱", "陈甲", dir.filePath("无.jpg")}, "文件不存在：无.jpg"},
      {{"lookup-add", "甲谱", "guan", "", "9"}, "名称不能为空！"},
      {{"lookup-add", "甲谱", "guan", "  ", "9"}, "名称不能为空！"},
      {{"lookup-modify", "甲谱", "guan", "", "1"}, "名称不能为空！"},
      {{"bf-add", "甲谱", "3", ""}, "名称不能为空！"},
      {{"chart-settings-set", "screen", "甲谱", "图形宽度=abc"}, "图形宽度设置不正确，请修改！"},
      {{"chart-settings-set", "screen", "甲谱", "图形宽度=-5"}, "图形宽度设置不正确，请修改！"},
      {{"chart-settings-set", "screen", "甲谱", "图形高度=1.5"}, "图形高度设置不正确，请修改！"},
  };
  // Taken once, after setup, and compared after each case. A command that changed something would
  // therefore fail its own case and the cases after it, so look at the first failure.
  const QString before = FolderSnapshot(dir.path());
  for (const Case& c : cases) {
    // The 100-character name would flood the failure text, so the label stops at 60 characters.
    const std::string name = c.args.join(' ').left(60).toStdString();
    QString out;
    EXPECT_EQ(DriverExitIn(dir.path(), c.args, &out), 1) << name << "\n" << out.toStdString();
    // The bar ends the box's title, so the message must start right after it and not merely occur
    // somewhere in the output.
    EXPECT_TRUE(out.contains(u'|' + c.message)) << name << "\n" << out.toStdString();
    EXPECT_EQ(FolderSnapshot(dir.path()), before) << name;
  }
}

}  // namespace
