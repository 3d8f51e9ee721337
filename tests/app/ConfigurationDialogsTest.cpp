// The save and open dialogs of named print configurations, offscreen.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/ConfigurationDialogs.h"
#include "TestSupport.h"
#include "store/TreeListData.h"

namespace {

// Saves one configuration through dialog 278, then lists and deletes it through dialog 279,
// checking messages and the file on disk at each stage.
TEST(ConfigurationDialogs, SaveRefusesReservedNamesThenOpenListsAndDeletes) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  QFile key(folder.file("key.ini"));
  ASSERT_TRUE(key.open(QIODevice::WriteOnly));
  key.write("[PRINT]\nSON=1\n");
  // Closing flushes the text to disk before other code opens key.ini.
  key.close();
  CTreeListData().WriteDefaultPrintFields(QStringLiteral("normal"));

  QStringList states;
  const auto save = AnswerDialog(278, [&](CDialogBase* d) {
    d->Item<QLineEdit>(CDialogCfgSave::kName)->setText(QStringLiteral("genediffer"));
    d->SendCommand(1);
    d->Item<QLineEdit>(CDialogCfgSave::kName)->setText(QStringLiteral("a/b"));
    d->SendCommand(1);
    // Noted after both refused names and before the accepted one, so a single "open" shows that
    // neither refusal closed the dialog.
    states << (d->isVisible() ? "open" : "closed");
    d->Item<QLineEdit>(CDialogCfgSave::kName)->setText(QStringLiteral("宗谱甲"));
    d->SendCommand(1);
  });
  EXPECT_TRUE(RunSaveConfiguration(nullptr));
  EXPECT_EQ(states, QStringList{"open"});
  // One message for each press, in order: genediffer is reserved, a/b holds a slash, 宗谱甲 is saved.
  EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("该名称为系统保留，请换一个名称！"),
                                           QStringLiteral("名称不能含有 / \\ 或 .. ！"),
                                           QStringLiteral("保存配置成功！")}));
  EXPECT_TRUE(QFile::exists(folder.file("res/key_宗谱甲.ini")));

  QStringList listed;
  const auto open = AnswerDialog(279, [&](CDialogBase* d) {
    auto* names = d->Item<QComboBox>(CDialogCfgOpen::kName);
    for (int i = 0; i < names->count(); ++i) listed << names->itemText(i);
    d->SendCommand(CDialogCfgOpen::kDelete);
    // The count follows the names in the same list, so one entry before deletion and none after
    // gives 宗谱甲, then 0.
    listed << QString::number(names->count());
    d->SendCommand(2);
  });
  // Command 2 cancels, so the result is false although the deletion has already taken effect.
  EXPECT_FALSE(RunOpenConfiguration(nullptr, nullptr));
  EXPECT_EQ(listed, (QStringList{QStringLiteral("宗谱甲"), "0"}));
  EXPECT_EQ(messages.texts().last(), QStringLiteral("删除配置成功！"));
  EXPECT_FALSE(QFile::exists(folder.file("res/key_宗谱甲.ini")));
}

}  // namespace
