// Dialog 258 "打印配置" offscreen: a preset chosen in its list fills the
// controls, the save stays in the dialog, and a screenshot for review.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "settings/PrintSettings.h"
#include "settings/PrintSettingsControls.h"
#include "settings/dialog/DialogInfoCfg.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// Runs the print configuration dialog offscreen, from opening through choosing a preset to saving.
// SetUp stores the font faces, hands over the tree and shows the dialog, so each test starts with
// an open window. Choose acts as a user's pick in the preset list, SendCommand runs a button's
// command, and the outcome is read from the controls, the messages and the stored rows. The dialog
// is declared after the folder, messages and tree, so it is destroyed before them.
class DialogInfoCfgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    for (const char* face : {"黑体", "宋体", "楷体_GB2312"})
      ASSERT_TRUE(db.ExecSQL("insert into public (bname, type, name) values ('陈氏', 'word', ?)",
                             {face}));
    dialog.m_pTreeList = &tree;
    dialog.show();
  }

  QString Text(int id) { return dialog.GetDlgItemText(id); }
  void Choose(int index) {
    auto* presets = dialog.Item<QComboBox>(kPresetCombo);
    presets->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // has to emit it.
    emit presets->activated(index);
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  CDialogInfoCfg dialog;
};

TEST_F(DialogInfoCfgTest, OpensWithTheStoredConfigurationAndTheBuiltInPresets) {
  EXPECT_EQ(dialog.windowTitle(), "打印配置");
  EXPECT_EQ(Text(1451), "生*子");
  EXPECT_EQ(Text(1244), "宋体");
  EXPECT_EQ(Text(kCharsetCombo), "DEFAULT_CHARSET");
  EXPECT_EQ(dialog.Item<QLabel>(kLiveLabel)->text(), "通讯方式");
  auto* presets = dialog.Item<QComboBox>(kPresetCombo);
  ASSERT_GE(presets->count(), 3);
  EXPECT_EQ(presets->currentText(), "苏氏普通设置");
  EXPECT_EQ(presets->itemText(2), "dedud设置");
  EXPECT_EQ(dialog.GetDlgItem(1082)->toolTip(), "输出边框，内线的宽度");
  EXPECT_TRUE(dialog.GetDlgItem(1079)->toolTip().isEmpty());
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DialogInfoCfgTest, AChosenPresetFillsTheControlsOnlyWhenConfirmed) {
  messages.Answer(IDCANCEL);
  Choose(1);
  EXPECT_EQ(messages.texts(), QStringList{"默认参数设置？"});
  EXPECT_EQ(Text(1090), "0");

  // The scripted IDCANCEL served the first question only. This time the preset goes in, and 1090
  // changes from 0 to 10.
  Choose(1);
  EXPECT_EQ(Text(1083), "1");
  EXPECT_EQ(Text(1090), "10");
  EXPECT_EQ(Text(1347), "5");
  EXPECT_EQ(Text(1054), "4");  // 籍贯 prints fourth

  const QString folderPath = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
  QDir().mkpath(folderPath);
  EXPECT_TRUE(dialog.grab().save(folderPath + "/print-config-dialog.png"));
}

TEST_F(DialogInfoCfgTest, SaveKeepsTheDialogOpenAndStoresTheRows) {
  dialog.SetDlgItemText(1036, "");  // 母亲 no longer printed
  messages.clear();
  dialog.SendCommand(1);
  EXPECT_EQ(messages.texts(), QStringList{"保存成功！"});
  EXPECT_TRUE(dialog.isVisible());
  // An unreadable table gives an empty list, on which the check for mother would pass. The check
  // for row 302 then fails and shows it.
  const QStringList rows = PrintFieldRowLines().value_or(QStringList{});
  EXPECT_FALSE(rows.join('\n').contains("|mother|"));
  EXPECT_TRUE(rows.contains("302|名称字体2|宋体|0"));

  dialog.SetDlgItemText(1083, "粗");
  messages.clear();
  dialog.SendCommand(1);
  EXPECT_EQ(messages.texts(), QStringList{"连线宽度设置不正确，请修改！"});
}

TEST_F(DialogInfoCfgTest, AddAndDeleteAPresetUnderATypedName) {
  auto* presets = dialog.Item<QComboBox>(kPresetCombo);
  presets->setEditText("族谱甲");
  messages.clear();
  dialog.SendCommand(1419);
  EXPECT_EQ(messages.texts(), QStringList{"增加设置成功！"});
  // The three built-in presets take indexes 0 to 2, so the first added name lands at 3.
  EXPECT_EQ(presets->findText("族谱甲"), 3);

  presets->setEditText("欧式普通设置");
  messages.clear();
  dialog.SendCommand(1419);
  EXPECT_EQ(messages.texts(), QStringList{"设置名称不能为默认设置名称！"});

  presets->setCurrentIndex(3);
  messages.clear();
  dialog.SendCommand(1418);
  EXPECT_EQ(messages.texts(), QStringList{"删除设置成功！"});
  EXPECT_EQ(presets->findText("族谱甲"), -1);
}

}  // namespace
