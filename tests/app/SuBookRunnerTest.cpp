// The Su form's run buttons served by the frame's runner, offscreen in PDF
// mode: a print run writes the book, a layout pass serves the print run
// after it, and the page-progress window goes when the run ends.
#include <QFile>
#include <gtest/gtest.h>

#include "StoredMembers.h"
#include "TestSupport.h"
#include "app/DialogPdfPage.h"
#include "app/SuBookRunner.h"
#include "pageindex/NewFolderPrintKeys.h"
#include "store/TreeListData.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/dialog/DialogPrintSu.h"

namespace {

class SuBookRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form opens on its preset, whose pages fit the A4 sheet.
    ASSERT_TRUE(WriteNewFolderPrintKeys());
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    AddStoredMembers(tree, {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"}});
    if (HasFatalFailure()) return;
    tree.Config().m_nPrintPdf = 1;
    dialog.m_settings.tree = &tree;
    dialog.m_settings.genealogyName = QStringLiteral("陈氏");
    dialog.m_settings.lowestGeneration = tree.GetMinGene().toInt();
    dialog.m_settings.highestGeneration = tree.GetMaxGene().toInt();
    dialog.m_run = [this](int command) { runner.Run(command); };
  }
  void Open(int mode) {
    dialog.m_settings.printMode = mode;
    dialog.show();
    messages.clear();
  }
  QByteArray Pdf() const { return ReadFileBytes(folder.file(QStringLiteral("file/app.pdf"))); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
  CDialogPrint_su dialog;
  BookRunsKept kept;
  CSuBookRunner runner{dialog, tree, kept};
};

TEST_F(SuBookRunnerTest, ContinuousPrintWritesTheBookAndClosesTheProgressWindow) {
  Open(0);
  // The continuous run prints the selected member's branch: the founder's is the whole book.
  tree.Tree().SelectItem(tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QStringLiteral("文华")));
  dialog.SendCommand(kSuContinuousPrint);
  EXPECT_EQ(messages.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！ "});
  const QByteArray pdf = Pdf();
  EXPECT_TRUE(pdf.startsWith("%PDF")) << pdf.left(20).toStdString();
  EXPECT_TRUE(pdf.contains("/Type /Page") || pdf.contains("/Type/Page"));
  for (const CDialogPdfPage* window : dialog.findChildren<CDialogPdfPage*>())
    EXPECT_FALSE(window->isVisible());
}

// Each PDF page is reported as it is written: the status bar's first pane
// gets "打印页码,<number>", the progress window's text the number alone.
TEST_F(SuBookRunnerTest, APdfRunReportsEachPageInTheStatusBarAndTheProgressWindow) {
  QStringList status;
  QStringList labels;
  runner.statusText = [&](const QString& text) {
    status << text;
    for (const CDialogPdfPage* window : dialog.findChildren<CDialogPdfPage*>())
      if (window->isVisible()) labels << window->PageLabel();
  };
  // The small-five book (see below): a layout pass, then the print run.
  Open(1);
  dialog.SetDlgItemText(kSuEndGeneration, QStringLiteral("2"));
  dialog.SendCommand(kSuContinuousLayout);
  status.clear();
  labels.clear();
  dialog.SendCommand(kSuContinuousPrint);
  ASSERT_FALSE(status.isEmpty());
  EXPECT_EQ(status.first(), QStringLiteral("打印页码,1"));
  ASSERT_EQ(labels.size(), status.size());
  for (int i = 0; i < status.size(); ++i) EXPECT_EQ(status[i], QStringLiteral("打印页码,") + labels[i]);
}

// The small-five book: its print run waits for a layout pass, which the
// runner keeps for the print run after it. Ending at generation 2 leaves
// 德昌's family to a later block: the pass records his page.
TEST_F(SuBookRunnerTest, ALayoutPassServesTheSmallFivePrintRunAfterIt) {
  Open(1);
  dialog.SetDlgItemText(kSuEndGeneration, QStringLiteral("2"));
  dialog.SendCommand(kSuContinuousPrint);
  EXPECT_EQ(messages.texts(), QStringList{"请排版再打印！"});
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("file/app.pdf"))));
  messages.clear();
  dialog.SendCommand(kSuContinuousLayout);
  EXPECT_TRUE(messages.texts().contains("排版成功 ！ ")) << messages.texts().join('|').toStdString();
  EXPECT_EQ(dialog.m_settings.layoutChoice, 3);
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kSuLayoutRadios[3]));
  messages.clear();
  QFile::remove(folder.file(QStringLiteral("file/app.pdf")));
  dialog.SendCommand(kSuContinuousPrint);
  EXPECT_EQ(messages.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！ "});
  EXPECT_TRUE(Pdf().startsWith("%PDF"));
}

// The layout pass is kept with the genealogy, as the A3 form keeps its own:
// the runner of a form opened again (a runner of its own on what the
// genealogy kept) prints the small-five book without a second pass.
TEST_F(SuBookRunnerTest, ALayoutPassServesTheRunnerOfAFormOpenedAgain) {
  Open(1);
  dialog.SetDlgItemText(kSuEndGeneration, QStringLiteral("2"));
  dialog.SendCommand(kSuContinuousLayout);
  ASSERT_EQ(dialog.m_settings.layoutChoice, 3);
  ASSERT_FALSE(kept.suTypeset.pages.empty());
  CSuBookRunner again{dialog, tree, kept};
  dialog.m_run = [&again](int command) { again.Run(command); };
  messages.clear();
  QFile::remove(folder.file(QStringLiteral("file/app.pdf")));
  dialog.SendCommand(kSuContinuousPrint);
  EXPECT_EQ(messages.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！ "});
  EXPECT_TRUE(Pdf().startsWith("%PDF"));
  // A genealogy opened anew starts with nothing kept: its form asks for a pass.
  BookRunsKept none;
  CSuBookRunner fresh{dialog, tree, none};
  dialog.m_run = [&fresh](int command) { fresh.Run(command); };
  messages.clear();
  dialog.SendCommand(kSuContinuousPrint);
  EXPECT_EQ(messages.texts(), QStringList{"请排版再打印！"});
}

// A layout pass serves the print after it whatever it found to record:
// a range of one block leaves no family to a later block, and so no page
// for a mark to name, but it has been laid out all the same; so does the
// runner of a form opened again.
TEST_F(SuBookRunnerTest, ALayoutPassServesThePrintWhetherOrNotItRecordedAPage) {
  struct Case {
    const char* what;
    const char* start;
    const char* end;
  };
  const Case cases[] = {
      {"德昌's family left to a later block", "1", "2"},
      {"one block, the last generation's members childless", "2", "3"},
      {"the last generation alone", "3", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open(1);
    dialog.SetDlgItemText(kSuStartGeneration, QString::fromUtf8(c.start));
    dialog.SetDlgItemText(kSuEndGeneration, QString::fromUtf8(c.end));
    dialog.SendCommand(kSuContinuousLayout);
    EXPECT_TRUE(messages.texts().contains("排版成功 ！ ")) << messages.texts().join('|').toStdString();
    ASSERT_EQ(dialog.m_settings.layoutChoice, 3);
    for (const bool again : {false, true}) {
      SCOPED_TRACE(again ? "a form opened again" : "the same form");
      CSuBookRunner reopened{dialog, tree, kept};
      dialog.m_run = [&](int command) { (again ? reopened : runner).Run(command); };
      messages.clear();
      QFile::remove(folder.file(QStringLiteral("file/app.pdf")));
      dialog.SendCommand(kSuContinuousPrint);
      EXPECT_EQ(messages.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！ "});
      EXPECT_TRUE(Pdf().startsWith("%PDF"));
    }
    dialog.m_run = [this](int command) { runner.Run(command); };
  }
}

// Commands that are no run buttons start nothing.
TEST_F(SuBookRunnerTest, OtherCommandsRunNothing) {
  Open(0);
  runner.Run(kSuSymmetric);
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("file/app.pdf"))));
}

}  // namespace
