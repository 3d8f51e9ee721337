// The notable figures page's 打印输出 button writes its Word document.
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "tools/dialog/TitledTextsPage.h"

namespace {

// Three print attempts stop at three different checks, and the single message comparison at the
// end proves their order.
TEST(FiguresPage, PrintButtonWritesTheDescriptionOrSaysWhyNot) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CDialogR page;
  page.show();
  EXPECT_TRUE(page.GetDlgItem(CTitledTextsPage::kPrint)->isEnabled());
  page.SetDlgItemText(CTitledTextsPage::kEditor, QStringLiteral("陈公"));
  // The editor holds text, but no genealogy has been named yet, so this attempt ends with the
  // first message.
  page.SendCommand(CTitledTextsPage::kPrint);
  page.ResetEntries(QStringLiteral("陈氏"));
  // ResetEntries has named the genealogy and no text was set after it, which gives 输出错误.
  page.SendCommand(CTitledTextsPage::kPrint);
  // This folder ships no template.
  page.SetDlgItemText(CTitledTextsPage::kEditor, QStringLiteral("陈公"));
  page.SendCommand(CTitledTextsPage::kPrint);
  EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("请先打开家谱   !"), QStringLiteral("输出错误   !"),
                                           QStringLiteral("文件不存在：res/temp.docx")}));
  EXPECT_FALSE(QFile::exists(folder.file("陈氏.docx")));
}

}  // namespace
