// The Gua-style output dialog opened from the real main window: 瓜迭家谱输出
// (a4纸张) from the menu prints the selected branch through the system's
// print dialog, a print without a selected member says so and opens no
// printer, and the menu-less 瓜迭打印输出 opens the form in mode 1.
#include <QApplication>
#include <gtest/gtest.h>

#include "LayoutFormDialogFixture.h"
#include "WindowPrint.h"
#include "print/PrintSpooler.h"
#include "print/dialog/PrintDialogChooser.h"
#include "shell/CommandIds.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/dialog/DialogGua.h"

namespace {

// Drives the Gua form through a whole main window down to the finished print job. The two print
// cases describe their work as a request, which RunWindowPrint carries out and answers with counts
// of print dialogs and jobs, so a refused print can be told from a completed one. The last case
// answers the dialog itself, since it has to read controls while the form is open.
class GuaMenuCommands : public LayoutFormMenuFixture {
 protected:
  void SetUp() override {
    StartWindow({"王明", "王亮"});
    // Taken before the chooser is installed, so that TearDown puts back the spooler that was in
    // force before the case.
    saved_ = CurrentPrintSpooler();
    InstallPrintDialogChooser(Frame());
  }
  void TearDown() override { SetPrintSpooler(saved_); }
  WindowPrintRequest Print(const QString& select) {
    WindowPrintRequest request;
    request.command = QStringLiteral("瓜迭家谱输出(a4纸张)");
    request.genealogy = QStringLiteral("王氏");
    request.select = select;
    request.file = folder_.file(QStringLiteral("gua.pdf"));
    // A run refuses a frame larger than the sheet, as the fresh form's 480 by 750 mm is, so the
    // request sets both sizes.
    request.fields = {{QStringLiteral("页面宽度"), QStringLiteral("178")}, {QStringLiteral("页面高度"), QStringLiteral("250")}};
    request.buttons = {QStringLiteral("打印家谱")};
    return request;
  }

  PrintSpooler saved_;
};

TEST_F(GuaMenuCommands, TheMenuCommandPrintsTheSelectedBranch) {
  const WindowPrintResult r = RunWindowPrint(*Frame(), Print(QStringLiteral("王德")));
  EXPECT_TRUE(r.commandFound);
  EXPECT_TRUE(r.dialogOpened);
  EXPECT_TRUE(r.missingFields.isEmpty()) << r.missingFields.join(u'|').toStdString();
  EXPECT_TRUE(r.buttonFound);
  EXPECT_EQ(r.printDialogs, 1);
  EXPECT_EQ(r.jobs, 1);
  EXPECT_EQ(r.pages, 1);
  const QString text = PdfText(folder_.file(QStringLiteral("gua.pdf")));
  for (const char* name : {"王德", "王明", "王亮"}) EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
  EXPECT_TRUE(messages_.texts().isEmpty()) << messages_.texts().join(u'|').toStdString();
}

TEST_F(GuaMenuCommands, WithoutASelectedMemberOnlyTheMessageIsShown) {
  OpenGenealogy();
  tree_->TreeData().Tree().SelectItem(nullptr);
  const WindowPrintResult r = RunWindowPrint(*Frame(), Print(QString()));
  EXPECT_TRUE(r.buttonFound);
  EXPECT_EQ(r.printDialogs, 0);
  EXPECT_EQ(r.jobs, 0);
  EXPECT_EQ(messages_.texts(), QStringList{"请在左边窗口树选择族人！"});
}

TEST_F(GuaMenuCommands, ThePrintCommandWithoutAMenuEntryOpensModeOne) {
  OpenGenealogy();
  // Neither mode 0 nor 1, so the check below fails if the dialog never opened or was of another
  // class.
  int mode = -1;
  bool printEnabled = false, memberPages = false;
  {
    // The answer has to be waiting before the command is sent. The lambda copies the state out
    // before it closes the form.
    const auto answer = AnswerNextDialog(-1, [&](QDialog* d) {
      auto* dialog = qobject_cast<CDialogGua*>(d);
      ASSERT_NE(dialog, nullptr);
      mode = dialog->m_settings.mode;
      printEnabled = dialog->GetDlgItem(kGuaPrint)->isEnabled();
      memberPages = dialog->IsDlgButtonChecked(kGuaMemberPages);
      dialog->SendCommand(kGuaExit);
    });
    EXPECT_TRUE(Frame()->SendCommand(ID_GUA_PRINT));
  }
  EXPECT_EQ(mode, 1);
  EXPECT_TRUE(printEnabled);
  EXPECT_TRUE(memberPages);
}

}  // namespace
