// Dialog 232 "苏式树形输出" offscreen: it opens with the stored headings and
// key.ini values, print modes arrange it, 对称 mirrors the margin, a refused
// value stops a run, and a screenshot for review. What every layout form
// does is checked over all of them in LayoutFormDialogTest.
#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "LayoutFormDialogFixture.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/dialog/DialogPrintSu.h"

namespace {

class DialogPrintSuTest : public LayoutFormDialogFixture {
 protected:
  void SetUp() override {
    PrintHeadings headings = ChenHeadings();
    headings.volume.clear();
    PrepareForm({.headings = headings,
                 .section = "SPRINT",
                 .keyIni = SuKeyIni,
                 .keys = {{"WIDTH", "178"},
                          {"TEXT_DIFFER", "7"},
                          // A body the 7 mm column spacing holds.
                          {"TEXT_WIDTH", "12"},
                          {"BROTHER_DIFFER", "14"},
                          {"DOUBLE", "反面"}}});
  }
  void Open(int mode) {
    dialog.m_settings.printMode = mode;
    LayoutFormDialogFixture::Open(dialog, 2, 9);
  }
  QString Text(int id) { return dialog.GetDlgItemText(id); }
  bool Checked(int id) { return dialog.IsDlgButtonChecked(id); }

  CDialogPrint_su dialog;
};

TEST_F(DialogPrintSuTest, OpensWithTheStoredHeadingsAndKeyIniValues) {
  Open(0);
  EXPECT_EQ(Text(kSuHallName), "颍川堂");
  EXPECT_EQ(Text(kSuPageHeight), "750");
  EXPECT_EQ(Text(kSuSideCombo), "反面");
  EXPECT_EQ(Text(kSuStartGeneration), "2");
  EXPECT_EQ(Text(kSuEndGeneration), "9");
  EXPECT_TRUE(Checked(kSuLeftPageNumber));
  EXPECT_TRUE(Checked(1025));
  EXPECT_EQ(dialog.GetDlgItem(kSuPageWidth)->toolTip(), "输出外框的宽度");
  EXPECT_EQ(dialog.Item<QComboBox>(kSuPresetCombo)->count(), 3);

  EXPECT_TRUE(SaveScreenshot(dialog, "su-output-dialog"));
}

TEST_F(DialogPrintSuTest, PrintModesShowTheirChoices) {
  const struct {
    int mode;
    int checked;       // the radio chosen
    bool passGroup;    // 苏式小五代谱例 shown
    bool plainChoice;  // 普通苏式 shown
    bool horizontal;   // x苏式横排 shown
  } cases[] = {{0, 1025, false, true, false}, {3, 1361, false, false, true}, {7, 1025, true, false, false}};
  for (const auto& c : cases) {
    CDialogPrint_su each;
    each.m_settings.tree = &tree;
    each.m_settings.printMode = c.mode;
    each.show();
    EXPECT_TRUE(each.IsDlgButtonChecked(c.checked)) << c.mode;
    EXPECT_EQ(each.GetDlgItem(kSuPassGroup)->isVisible(), c.passGroup) << c.mode;
    EXPECT_EQ(each.GetDlgItem(1233)->isVisible(), c.plainChoice) << c.mode;
    EXPECT_EQ(each.GetDlgItem(1361)->isVisible(), c.horizontal) << c.mode;
    if (c.mode == 7) {
      EXPECT_EQ(each.m_settings.layoutChoice, 0);
      EXPECT_EQ(each.GetDlgItem(kSuPassGroup)->pos(), each.GetDlgItem(kSuChoiceGroup)->pos());
    }
  }
}

TEST_F(DialogPrintSuTest, InTheSmallFiveModeTheLayoutPassesTakeThePlaceOfTheChoices) {
  Open(1);
  EXPECT_EQ(dialog.m_settings.layoutChoice, 3);
  QWidget* group = dialog.GetDlgItem(kSuPassGroup);
  EXPECT_EQ(group->geometry().topLeft(), dialog.GetDlgItem(kSuChoiceGroup)->pos());
  EXPECT_TRUE(group->geometry().contains(dialog.GetDlgItem(kSuBranchLayout)->geometry()));
  EXPECT_TRUE(SaveScreenshot(dialog, "su-output-dialog-small-five"));
}

// 对称 after 普通设置: the back margin mirrors the front one typed.
TEST_F(DialogPrintSuTest, SymmetricMirrorsTheMargin) {
  Open(0);
  emit dialog.Item<QComboBox>(kSuPresetCombo)->activated(0);
  dialog.SetDlgItemText(kSuFrontMargin, "28");
  dialog.SendCommand(kSuSymmetric);
  EXPECT_EQ(Text(kSuBackMargin), "0.3");
}

TEST_F(DialogPrintSuTest, ARunStartsOnlyWithALayableForm) {
  Open(0);
  QList<int> runs;
  dialog.m_run = [&runs](int command) { runs << command; };
  dialog.SetDlgItemText(kSuColumnSpacing, "0");
  dialog.SendCommand(kSuContinuousPrint);
  EXPECT_EQ(messages.texts(), QStringList{" 竖行文字间距不能为0！ "});
  EXPECT_TRUE(runs.isEmpty());
  EXPECT_EQ(Ini("TEXT_DIFFER"), "7");

  dialog.SetDlgItemText(kSuColumnSpacing, "7");
  // A frame on the sheet: a run refuses the fresh form's 750 mm height.
  dialog.SetDlgItemText(kSuPageHeight, "273");
  dialog.SetDlgItemText(kSuTopMargin, "35");
  dialog.SetDlgItemText(kSuBackMargin, "17");
  dialog.Item<QRadioButton>(1027)->setChecked(true);
  dialog.SendCommand(kSuBranchPrint);
  EXPECT_EQ(runs, QList<int>{kSuBranchPrint});
  EXPECT_EQ(dialog.m_settings.layoutChoice, 4);
  EXPECT_EQ(dialog.m_settings.layout.memberSpacing, 28);
  EXPECT_EQ(Ini("CHECK_RADIO"), "4");
}

}  // namespace
