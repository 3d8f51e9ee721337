// 苏式传统家谱(a3纸张) from the real main window, offscreen, into a PDF: the
// menu command opens dialog 254 with its commands enabled; 苏式带资料 prints;
// 苏式小五代 waits for a typeset pass, whose pages stay with the open
// genealogy, so that the form opened again prints with them.
#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "StoredMembers.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/CommandIds.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/dialog/DialogPrintSu2.h"

namespace {

class A3SuBookWindow : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app_.InitInstance()); }
  CMainFrame* Frame() { return app_.MainFrame(); }
  CTreeListData& Tree() { return Frame()->TreePane()->TreeData(); }
  void OpenGenealogy() {
    ASSERT_TRUE(Tree().CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(Tree().OpenGenealogy(QStringLiteral("陈氏"), Tree().OpenOptions()));
    AddStoredMembers(Tree(), {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "永安"},
                              {"永安", "世杰"}, {"世杰", "国栋"}, {"国栋", "家声"}});
    Tree().Config().m_nPrintPdf = 1;
    // The whole genealogy: a continuous print takes the selected member's branch.
    Tree().Tree().SelectItem(Tree().Tree().GetRootItem());
  }
  // Opens the form from the menu, lets `use` press its buttons, closes it.
  void WithForm(const std::function<void(CDialogPrint_su2&)>& use) {
    const auto answer = AnswerNextDialog(IDCANCEL, [&use](QDialog* d) {
      if (auto* dialog = dynamic_cast<CDialogPrint_su2*>(d)) use(*dialog);
    });
    ASSERT_TRUE(Frame()->SendCommand(ID_SU_A3));
  }
  static void ChooseSmallFive(CDialogPrint_su2& dialog) {
    dialog.CheckDlgButton(kA3SuBiographyStyle, false);
    dialog.CheckDlgButton(kA3SuSmallFiveStyle, true);
  }
  QString AppPdf() const { return folder_.file(QStringLiteral("file/app.pdf")); }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CappApp app_;
};

TEST_F(A3SuBookWindow, TheBiographyStylePrintsIntoThePdf) {
  OpenGenealogy();
  if (HasFatalFailure()) return;
  messages_.clear();
  bool enabled = false;
  WithForm([&](CDialogPrint_su2& dialog) {
    enabled = dialog.GetDlgItem(kA3SuPrintContinuous)->isEnabled() &&
              dialog.GetDlgItem(kA3SuTypesetBranch)->isEnabled();
    dialog.SendCommand(kA3SuPrintContinuous);
  });
  EXPECT_TRUE(enabled);
  EXPECT_EQ(messages_.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！ "});
  // The status bar showed each sheet as it was written, then the hint.
  EXPECT_TRUE(Frame()->StatusHint()->text().startsWith(QStringLiteral("温馨提示"))) << Frame()->StatusHint()->text().toStdString();
  EXPECT_TRUE(ReadFileBytes(AppPdf()).startsWith("%PDF"));
}

TEST_F(A3SuBookWindow, TheSmallFiveStylePrintsWithTheTypesetPagesOfAFormClosedSince) {
  OpenGenealogy();
  if (HasFatalFailure()) return;
  messages_.clear();
  WithForm([](CDialogPrint_su2& dialog) {
    ChooseSmallFive(dialog);
    dialog.SendCommand(kA3SuPrintContinuous);
  });
  EXPECT_EQ(messages_.texts(), QStringList{"请排版再打印！"});
  EXPECT_FALSE(QFile::exists(AppPdf()));
  messages_.clear();
  WithForm([](CDialogPrint_su2& dialog) {
    ChooseSmallFive(dialog);
    dialog.SendCommand(kA3SuTypesetContinuous);
  });
  EXPECT_EQ(messages_.texts(),
            (QStringList{"输出文件 app.pdf， 文件保存到file目录！ ", "排版成功，请重新打开打印窗口 ！ "}));
  QFile::remove(AppPdf());
  messages_.clear();
  WithForm([](CDialogPrint_su2& dialog) {
    ChooseSmallFive(dialog);
    dialog.SendCommand(kA3SuPrintContinuous);
  });
  EXPECT_EQ(messages_.texts(), QStringList{"输出文件 app.pdf， 文件保存到file目录！ "});
  EXPECT_TRUE(ReadFileBytes(AppPdf()).startsWith("%PDF"));
}

TEST_F(A3SuBookWindow, WithoutAGenealogyTheCommandRefuses) {
  EXPECT_TRUE(Frame()->SendCommand(ID_SU_A3));
  EXPECT_EQ(messages_.texts(), QStringList{"请打开家谱   !"});
}

}  // namespace
