// Dialog 256 "欧式家谱" offscreen: it opens with the stored headings and
// key.ini values on its background colour, its tips stand on their
// controls, the hidden boxes stay hidden whatever fills the form, a print
// runs only with a layable form, and without a run both print buttons are
// disabled. What every layout form does is checked over all of them in
// LayoutFormDialogTest.
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "LayoutFormDialogFixture.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuRunState.h"
#include "styles/a3ou/dialog/DialogEp2.h"

namespace {

class DialogEp2Test : public LayoutFormDialogFixture {
 protected:
  void SetUp() override {
    PrepareForm({.withMember = true,
                 .section = "EPRINT2",
                 .keyIni = A3OuKeyIni,
                 .keys = {{"WIDTH", "350"}, {"CHECK_JIAPU", "0"}}});
    tree.Tree().SelectItem(nullptr);
  }
  void Open(CDialogEp2& dialog) { LayoutFormDialogFixture::Open(dialog, 1, 12); }
  static void ExpectHiddenBoxesHidden(CDialogEp2& dialog) {
    for (int hidden : {kA3OuShortLine, kA3OuColumnStyle}) EXPECT_FALSE(dialog.GetDlgItem(hidden)->isVisible()) << hidden;
  }
};

TEST_F(DialogEp2Test, OpensWithTheStoredHeadingsAndKeyIniValues) {
  CDialogEp2 dialog;
  Open(dialog);
  EXPECT_EQ(dialog.GetDlgItemText(kA3OuVolume), "卷一");
  EXPECT_EQ(dialog.GetDlgItemText(kA3OuHeight), "790");
  EXPECT_EQ(dialog.GetDlgItemText(kA3OuSideCombo), "正面");
  EXPECT_EQ(dialog.Item<QComboBox>(kA3OuSideCombo)->count(), 2);
  EXPECT_EQ(dialog.GetDlgItemText(kA3OuEndGeneration), "12");
  EXPECT_FALSE(dialog.IsDlgButtonChecked(kA3OuTwoPageNumbers));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3OuShortLine));
  EXPECT_TRUE(dialog.IsDlgButtonChecked(kA3OuCurrentNode));
  ExpectHiddenBoxesHidden(dialog);
  // The form's own colour behind its labels and boxes.
  const QImage shown = dialog.grab().toImage();
  EXPECT_EQ(shown.pixelColor(3, shown.height() - 3), QColor(248, 214, 163));
  // No run is connected: both print buttons are disabled and say why.
  for (int id : {int(kA3OuPrintBook), int(kA3OuPrintBranch)}) {
    EXPECT_FALSE(dialog.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_EQ(dialog.GetDlgItem(id)->toolTip(), A3OuPrintUnavailableMessage()) << id;
  }
}

TEST_F(DialogEp2Test, EveryTipStandsOnItsControl) {
  const std::pair<int, const char*> tips[] = {
      {kA3OuBookName, "中缝上面，家谱名称"},           {kA3OuFrontDate, "中缝中间，左面文字信息"},
      {kA3OuBackDate, "中缝中间，右面面文字信息"},     {kA3OuAddress, "外框右边一栏，支系名称信息"},
      {kA3OuHallName, "中缝下面，堂号名称"},           {kA3OuHallNamePos, "中缝下面，堂号名称，上下位置"},
      {kA3OuFishTailPos, "中缝中间文字信息，上下位置"}, {kA3OuTopTextSize, "顶部某某之子，字号大小"},
      {kA3OuFontCombo, "正文信息，字体选择"},          {kA3OuNameSize, "族人名称，字号大小"},
      {kA3OuBodySize, "正文信息，字号大小"},           {kA3OuLeft, "外框离页面的左边距"},
      {kA3OuTop, "外框离页面的顶边距"},                {kA3OuWidth, "输出外框的宽度"},
      {kA3OuHeight, "输出外框的高度"},                 {kA3OuColumnChars, "一列的字数"},
      {kA3OuColumnSpacing, "两列正文之间的间距"},      {kA3OuTopBandPos, "某某之子一栏的高度"},
      {kA3OuNameBandPos, "名称一栏的高度"},            {kA3OuPrintPortraits, "勾选，打印输出族人图形"},
      {kA3OuVolume, "中缝卷号信息"}};
  CDialogEp2 dialog;
  Open(dialog);
  for (const auto& [id, tip] : tips) EXPECT_EQ(dialog.GetDlgItem(id)->toolTip(), QString::fromUtf8(tip)) << id;
  int tipped = 0;
  for (const FormField& f : A3OuFormTable().controls) tipped += !dialog.GetDlgItem(f.id)->toolTip().isEmpty();
  EXPECT_EQ(tipped, int(std::size(tips)));
}

// With a run connected: a refused value stops either print before the
// surface opens or anything is written; the branch print needs a member; an
// accepted form saves, runs, and leaves the dialog open.
TEST_F(DialogEp2Test, APrintRunsOnlyWithALayableForm) {
  CDialogEp2 dialog;
  QList<int> runs;
  int opened = 0;
  dialog.m_run = [&runs](int command) { runs << command; };
  dialog.m_openSurface = [&opened](int) { return ++opened > 0; };
  Open(dialog);
  EXPECT_TRUE(dialog.GetDlgItem(kA3OuPrintBook)->isEnabled());
  dialog.SetDlgItemText(kA3OuNameSize, "0");
  dialog.Item<QPushButton>(kA3OuPrintBook)->click();
  EXPECT_EQ(messages.texts(), QStringList{"名称字号设置不正确，请修改！"});
  dialog.SetDlgItemText(kA3OuNameSize, "22");
  dialog.Item<QPushButton>(kA3OuPrintBranch)->click();
  EXPECT_EQ(messages.texts().last(), "请在左边窗口树选择族人！");
  EXPECT_EQ(runs.size() + opened, 0);
  EXPECT_EQ(Ini("TEXT_WIDTH2"), "<none>");
  // The stored frame, 790 mm tall from before any preset, leaves the sheet:
  // the run refuses it, naming the field, before the surface opens. On the
  // sheet its body and title sizes (80 and 60 points, as before any preset)
  // are refused in turn.
  dialog.Item<QPushButton>(kA3OuPrintBook)->click();
  EXPECT_EQ(messages.texts().last(), "页面高度设置不正确，请修改！");
  EXPECT_EQ(runs.size() + opened, 0);

  dialog.SetDlgItemText(kA3OuTop, "30");
  dialog.SetDlgItemText(kA3OuHeight, "250");
  dialog.SetDlgItemText(kA3OuBodySize, "18");
  dialog.SetDlgItemText(kA3OuTopTextSize, "18");
  dialog.Item<QPushButton>(kA3OuPrintBook)->click();
  EXPECT_EQ(runs, QList<int>{kA3OuPrintBook}) << messages.texts().join(u'|').toStdString();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Ini("TEXT_WIDTH2"), "22");
  EXPECT_EQ(dialog.m_settings.layout.geometry.frameWidth, 992);
  ExpectHiddenBoxesHidden(dialog);
}

}  // namespace
