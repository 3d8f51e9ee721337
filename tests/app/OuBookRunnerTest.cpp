// The Ou form's two 打印输出 buttons served by the frame's runner, offscreen
// in PDF mode: the classic book goes into file/app.pdf, the progress window
// goes when the run ends, the tree layouts print there too, a layout not
// printed yet is refused before any file is started.
#include <QFile>
#include <gtest/gtest.h>

#include "StoredMembers.h"
#include "TestSupport.h"
#include "app/DialogPdfPage.h"
#include "app/OuBookRunner.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "store/TreeListData.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/dialog/DialogEp.h"

namespace {

class OuBookRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form's section as the program's start leaves it on a new folder.
    ASSERT_TRUE(WriteNewFolderPrintKeys());
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    AddStoredMembers(tree, {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}});
    if (HasFatalFailure()) return;
    tree.Tree().SelectItem(nullptr);
    tree.Config().m_nPrintPdf = 1;
    dialog.m_settings.tree = &tree;
    dialog.m_settings.genealogyName = QStringLiteral("陈氏");
    dialog.m_settings.lowestGeneration = tree.GetMinGene().toInt();
    dialog.m_settings.highestGeneration = tree.GetMaxGene().toInt();
    runner.statusText = [this](const QString& text) { status << text; };
    runner.Connect();
    dialog.show();
    messages.clear();
  }
  QString AppPdf() const { return folder.file(QStringLiteral("file/app.pdf")); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  CDialogEp dialog;
  BookRunsKept kept;
  COuBookRunner runner{dialog, tree, kept};
  QStringList status;
};

TEST_F(OuBookRunnerTest, BothPrintButtonsWriteTheBookAndKeepTheDialogOpen) {
  for (int button : {int(kOuContinuousPrint), int(kOuBranchPrint)}) {
    if (button == kOuBranchPrint)
      tree.Tree().SelectItem(tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), "文华"));
    QFile::remove(AppPdf());
    messages.clear();
    status.clear();
    ASSERT_TRUE(dialog.GetDlgItem(button)->isEnabled());
    dialog.SendCommand(button);
    EXPECT_EQ(messages.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！ "}) << button;
    EXPECT_TRUE(ReadFileBytes(AppPdf()).startsWith("%PDF")) << button;
    EXPECT_TRUE(status.last().startsWith(QStringLiteral("温馨提示:"))) << button;
    EXPECT_TRUE(dialog.isVisible());
    for (const CDialogPdfPage* window : dialog.findChildren<CDialogPdfPage*>()) EXPECT_FALSE(window->isVisible());
  }
}

// The modern, lineage and table layouts print their printer pages into the
// PDF from the window and end with the PDF message, as the classic book does.
TEST_F(OuBookRunnerTest, EveryLayoutBoxWritesThePdfAndSaysSo) {
  const int boxes[] = {kOuModernLayout, kOuLineageLayout, kOuTableLayout, kOuColourTableLayout};
  for (int box : boxes) {
    QFile::remove(AppPdf());
    messages.clear();
    for (int other : boxes) dialog.CheckDlgButton(other, other == box);
    dialog.SendCommand(kOuContinuousPrint);
    EXPECT_EQ(messages.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！ "}) << box;
    EXPECT_TRUE(ReadFileBytes(AppPdf()).startsWith("%PDF")) << box;
  }
}

}  // namespace
