// Dialog 250 "瓜迭家谱输出" offscreen: it opens with the stored headings and
// key.ini values, 对称 mirrors the margin, a print runs only with a layable
// form and a member selected. What every layout form does is checked over
// all of them in LayoutFormDialogTest.
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "LayoutFormDialogFixture.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/dialog/DialogGua.h"

namespace {

class DialogGuaTest : public LayoutFormDialogFixture {
 protected:
  void SetUp() override {
    PrepareForm({.withMember = true,
                 .section = "GUA",
                 .keyIni = GuaKeyIni,
                 .keys = {{"WIDTH", "178"}, {"LEFT", "11"}, {"DOUBLE", "反面"}}});
  }
  void Open(CDialogGua& dialog, int mode = 0) {
    dialog.m_settings.mode = mode;
    LayoutFormDialogFixture::Open(dialog, 1, 12);
  }
};

TEST_F(DialogGuaTest, OpensWithTheStoredHeadingsAndKeyIniValues) {
  for (int mode : {0, 1}) {
    CDialogGua dialog;
    Open(dialog, mode);
    EXPECT_EQ(dialog.GetDlgItemText(kGuaVolume), "卷一");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaTopMargin), "88");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaSideCombo), "反面");
    EXPECT_EQ(dialog.GetDlgItemText(kGuaEndGeneration), "12");
    EXPECT_TRUE(dialog.IsDlgButtonChecked(kGuaLeftPageNumber));
    EXPECT_EQ(dialog.IsDlgButtonChecked(kGuaSimpleFrame), mode == 1);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kGuaMemberPages), mode == 1);
    for (int hidden : {kGuaSimpleFrame, kGuaFiveGenerations, kGuaEndGeneration})
      EXPECT_FALSE(dialog.GetDlgItem(hidden)->isVisible()) << hidden;
    EXPECT_EQ(dialog.GetDlgItem(kGuaMemberSpacing)->toolTip(), "同一世代族人名称的上下间距");
    EXPECT_FALSE(dialog.GetDlgItem(kGuaPrint)->isEnabled());
    EXPECT_EQ(dialog.GetDlgItem(kGuaPrint)->toolTip(), GuaPrintUnavailableTip());
  }
}

TEST_F(DialogGuaTest, SymmetricMirrorsTheMargin) {
  CDialogGua dialog;
  Open(dialog);
  dialog.SendCommand(kGuaSymmetric);
  EXPECT_EQ(dialog.GetDlgItemText(kGuaBackMargin), "17");
}

// With a run connected: no member selected or a refused value stops the
// print before the surface opens or anything is written; an accepted form
// saves, runs, and leaves the dialog open (Enter presses 打印家谱).
TEST_F(DialogGuaTest, APrintRunsOnlyWithAMemberAndALayableForm) {
  CDialogGua dialog;
  int runs = 0, opened = 0;
  dialog.m_run = [&runs] { ++runs; };
  dialog.m_openSurface = [&opened] { return ++opened > 0; };
  Open(dialog);
  EXPECT_TRUE(dialog.GetDlgItem(kGuaPrint)->isEnabled());
  tree.Tree().SelectItem(nullptr);
  dialog.Item<QPushButton>(kGuaPrint)->click();
  EXPECT_EQ(messages.texts(), QStringList{"请在左边窗口树选择族人！"});

  tree.Tree().SelectItem(tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QStringLiteral("文华")));
  dialog.SetDlgItemText(kGuaMemberSpacing, "0");
  dialog.Item<QPushButton>(kGuaPrint)->click();
  EXPECT_EQ(messages.texts().last(), "族人间距设置不正确，请修改！");
  EXPECT_EQ(runs + opened, 0);
  EXPECT_EQ(Ini("DIFFER"), "<none>");

  dialog.SetDlgItemText(kGuaMemberSpacing, "9");
  // A frame on the sheet: a run refuses the fresh form's 480 by 750 mm.
  dialog.SetDlgItemText(kGuaPageWidth, "178");
  dialog.SetDlgItemText(kGuaPageHeight, "273");
  dialog.Item<QPushButton>(kGuaPrint)->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Ini("DIFFER"), "9");
  EXPECT_EQ(dialog.m_settings.layout.memberSpacing, 25);
}

}  // namespace
