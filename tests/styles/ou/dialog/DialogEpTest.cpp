// Dialog 249 "欧式输出" offscreen: it opens with the stored headings and
// key.ini values, each style shows its controls, 对称 mirrors the margin, a
// refused value stops a print. What every layout form does is checked over
// all of them in LayoutFormDialogTest.
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "LayoutFormDialogFixture.h"
#include "WindowPrint.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/dialog/DialogEp.h"

namespace {

class DialogEpTest : public LayoutFormDialogFixture {
 protected:
  void SetUp() override {
    PrintHeadings headings = ChenHeadings();
    headings.hallName = QStringLiteral("颍川");
    headings.address = QStringLiteral("福建泉州");
    headings.frontDate = QStringLiteral("二〇二六年续修");
    PrepareForm({.headings = headings,
                 .section = "EPRINT",
                 .keyIni = OuKeyIni,
                 .keys = {{"WIDTH", "178"}, {"LEFT", "17.5"}, {"DOUBLE", "反面"}}});
  }
  void Open(CDialogEp& dialog, int style) {
    dialog.m_settings.style = style;
    LayoutFormDialogFixture::Open(dialog, 2, 9);
  }
};

TEST_F(DialogEpTest, OpensWithTheStoredHeadingsAndKeyIniValues) {
  CDialogEp dialog;
  Open(dialog, 0);
  EXPECT_EQ(dialog.GetDlgItemText(kOuPageHeight), "750");
  EXPECT_EQ(dialog.GetDlgItemText(kOuSideCombo), "反面");
  EXPECT_EQ(dialog.GetDlgItemText(kOuStartGeneration), "2");
  EXPECT_EQ(dialog.GetDlgItemText(kOuEndGeneration), "9");
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kOuLeftPageNumber));
  EXPECT_TRUE(dialog.GetDlgItem(kOuPortraitIndent)->isVisible());
  EXPECT_FALSE(dialog.GetDlgItem(kOuSpousePages)->isVisible());
  EXPECT_FALSE(dialog.GetDlgItem(kOuPageNumberList)->isVisible());
  EXPECT_EQ(dialog.GetDlgItem(kOuPageWidth)->toolTip(), "输出外框的宽度");
  EXPECT_EQ(dialog.Item<QComboBox>(kOuPresetCombo)->count(), 1);
  // Printing this style is not there yet: both print buttons say so.
  for (int id : {int(kOuContinuousPrint), int(kOuBranchPrint)}) {
    EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_EQ(dialog.GetDlgItem(id)->toolTip(), OuPrintUnavailableTip());
  }
}

// The check boxes are found by their labels as the fields are.
TEST_F(DialogEpTest, ACheckBoxIsFoundByItsLabel) {
  CDialogEp dialog;
  Open(dialog, 4);
  EXPECT_TRUE(FillDialogField(&dialog, QStringLiteral("隐藏失考"), QStringLiteral("1")));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kOuHideLost));
}

TEST_F(DialogEpTest, EachStyleShowsItsOwnControls) {
  const struct {
    int style;
    bool colours;
    bool widths;
    int box;
  } cases[] = {{0, false, false, 0},
               {3, true, false, kOuTableLayout},
               {4, true, true, kOuColourTableLayout},
               {14, true, false, kOuColourTableLayout}};
  for (const auto& c : cases) {
    CDialogEp dialog;
    Open(dialog, c.style);
    for (int id : {kOuColour, kOuRedLabel, kOuColorRed, kOuColorBlue})
      EXPECT_EQ(dialog.GetDlgItem(id)->isVisible(), c.colours) << c.style << " " << id;
    for (int id : {kOuBottomSpacingLabel, kOuBottomSpacing, kOuNameColumnWidth})
      EXPECT_EQ(dialog.GetDlgItem(id)->isVisible(), c.widths) << c.style << " " << id;
    EXPECT_TRUE(c.box == 0 || dialog.IsDlgButtonChecked(c.box)) << c.style;
  }
}

TEST_F(DialogEpTest, SymmetricMirrorsTheMargin) {
  CDialogEp dialog;
  Open(dialog, 0);
  dialog.SendCommand(kOuSymmetric);
  EXPECT_EQ(dialog.GetDlgItemText(kOuBackMargin), "11.3");
}

// With a run connected: a refused value stops the print before the surface
// opens or anything is written; an accepted one saves, runs, and leaves the
// dialog open.
TEST_F(DialogEpTest, APrintRunsOnlyWithALayableFormAndKeepsTheDialogOpen) {
  CDialogEp dialog;
  QList<int> runs;
  int opened = 0;
  dialog.m_run = [&runs](int command) { runs << command; };
  dialog.m_openSurface = [&opened](int) { return ++opened > 0; };
  Open(dialog, 0);
  EXPECT_TRUE(dialog.GetDlgItem(kOuContinuousPrint)->isEnabled());
  dialog.SetDlgItemText(kOuColumnSpacing, "0");
  dialog.Item<QPushButton>(kOuContinuousPrint)->click();
  EXPECT_EQ(messages.texts(), QStringList{"竖行文字间距设置不正确，请修改！"});
  EXPECT_TRUE(runs.isEmpty());
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(Ini("TEXT_DIFFER"), "<none>");

  dialog.SetDlgItemText(kOuColumnSpacing, "12");
  // The stored address at a size the margins leave room for beside the
  // frame (the fresh form's 80 points has none, and a run refuses it).
  dialog.SetDlgItemText(kOuAddressFontSize, "12");
  dialog.Item<QPushButton>(kOuContinuousPrint)->click();
  EXPECT_EQ(runs, QList<int>{kOuContinuousPrint});
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Ini("TEXT_DIFFER"), "12");
  EXPECT_EQ(dialog.m_settings.layout.columnSpacing, 34);

  tree.Tree().SelectItem(tree.Tree().GetRootItem());
  dialog.SendCommand(kOuBranchPrint);
  EXPECT_EQ(runs, (QList<int>{kOuContinuousPrint, kOuBranchPrint}));
  EXPECT_EQ(dialog.m_settings.branchMode, 1);
}

// 打印页码 stays hidden; its command, sent from elsewhere, takes the print
// steps and runs the list with its own command id.
TEST_F(DialogEpTest, TheHiddenPageListCommandRunsTheList) {
  CDialogEp dialog;
  QList<int> runs, opened;
  dialog.m_run = [&runs](int command) { runs << command; };
  dialog.m_openSurface = [&opened](int command) {
    opened << command;
    return true;
  };
  Open(dialog, 0);
  dialog.SetDlgItemText(kOuAddressFontSize, "12");
  EXPECT_FALSE(dialog.GetDlgItem(kOuPageNumberList)->isVisible());
  dialog.SendCommand(kOuPageNumberList);
  EXPECT_EQ(opened, QList<int>{kOuPageNumberList});
  EXPECT_EQ(runs, QList<int>{kOuPageNumberList});
  EXPECT_EQ(dialog.m_settings.branchMode, 0);
}

}  // namespace
