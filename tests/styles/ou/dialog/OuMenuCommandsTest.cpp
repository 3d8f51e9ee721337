// The Ou-style output dialog opened from the real main window: every style's
// command opens it with its style, 普通欧式 from the menu as a user opens it,
// and without an open genealogy the commands refuse.
#include <QApplication>
#include <gtest/gtest.h>

#include "LayoutFormDialogFixture.h"
#include "WindowPrint.h"
#include "shell/CommandIds.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/dialog/DialogEp.h"

namespace {

class OuMenuCommands : public LayoutFormMenuFixture {
 protected:
  void SetUp() override { StartWindow({"王明"}); }
};

TEST_F(OuMenuCommands, WithoutAGenealogyTheCommandsRefuse) { ExpectOnlyAWarningWithoutAGenealogy(ID_OU_PLAIN); }

TEST_F(OuMenuCommands, EveryStyleCommandOpensTheDialogWithItsStyle) {
  OpenGenealogy();
  const struct {
    int command;
    int style;
    int box;  // the layout box the style ticks; 0 for none
  } cases[] = {{ID_OU_PLAIN, 0, 0},
               {ID_OU_PARALLEL_SPOUSES, 1, kOuSideBySide},
               {ID_OU_MODERN, 2, kOuModernLayout},
               {ID_OU_TABLE, 3, kOuTableLayout},
               {ID_OU_TABLE_SPOUSES, 4, kOuColourTableLayout},
               {ID_OU_LINEAGE, 5, kOuLineageLayout},
               {ID_OU_FAMILY, 6, kOuFamilyLayout},
               {ID_OU_GENERATION, 7, kOuSpousePages},
               {ID_OU_CUSTOMER, 8, 0},
               {ID_OU_CHILU_LAYOUT, 9, kOuSpousePages},
               {ID_OU_CHILU_OUTPUT, 10, kOuSpousePages},
               {ID_OU_CHILU_HORIZONTAL_LAYOUT, 11, kOuColourTableLayout},
               {ID_OU_CHILU_HORIZONTAL_OUTPUT, 12, kOuColourTableLayout},
               {ID_OU_TABLE_GENERATION, 13, kOuColourTableLayout},
               {ID_OU_NO_STYLE, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    int style = -1;
    bool ticked = false;
    QString title;
    {
      const auto answer = AnswerNextDialog(-1, [&](QDialog* d) {
        auto* dialog = qobject_cast<CDialogEp*>(d);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        style = dialog->m_settings.style;
        ticked = c.box == 0 || dialog->IsDlgButtonChecked(c.box);
        dialog->SendCommand(kOuExit);
      });
      EXPECT_TRUE(Frame()->SendCommand(c.command));
    }
    EXPECT_EQ(title, "欧式输出");
    EXPECT_EQ(style, c.style);
    EXPECT_TRUE(ticked);
  }
  EXPECT_TRUE(messages_.texts().isEmpty());
}

// 普通欧式 from the menu, as a user opens it: the form shows the
// genealogy's generations and takes values by label; 退出 closes it.
TEST_F(OuMenuCommands, ThePlainCommandOfTheMenuOpensTheForm) {
  OpenGenealogy();
  bool printEnabled = false;
  ExpectTheEntryOpensTheForm<CDialogEp>("普通欧式", kOuStartGeneration, kOuEndGeneration, [&](CDialogEp& dialog) {
    printEnabled = dialog.GetDlgItem(kOuContinuousPrint)->isEnabled();
  });
  // The main window connects the run: the print buttons are live.
  EXPECT_TRUE(printEnabled);
}

}  // namespace
