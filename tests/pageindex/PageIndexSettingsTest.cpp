// The page-number output form without its window: what it opens with, the
// layout a print command reads at 600 dpi by the paper chosen, 对称, and
// the keys and headings a print command writes.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexFormTable.h"
#include "pageindex/PageIndexSettings.h"
#include "platform/IniFile.h"
#include "store/PrintHeadings.h"
#include "store/TreeListData.h"

namespace {

class PageIndexSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
  }
  PageIndexSettings Form() {
    PageIndexSettings s;
    s.tree = &tree;
    s.genealogyName = tree.GenealogyName();
    s.LoadForm();
    return s;
  }
  QString Ini(const char* key) { return IniFile::GetString("PRINT_PAGE", key, "<none>", PageIndexKeyIni()); }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(PageIndexSettingsTest, TheTableNamesEveryControlOnce) {
  EXPECT_TRUE(PageIndexFormTable().Faults().isEmpty()) << PageIndexFormTable().Faults().join(u'\n').toStdString();
  EXPECT_EQ(PageIndexFormTable().presetRows.size(), 18u);
}

// Without a [PRINT_PAGE] section the form opens on A3 paper, the front
// side and the defaults of every key; 竖线 alone starts unticked.
TEST_F(PageIndexSettingsTest, OpensWithTheDefaultsWithoutItsSection) {
  const PageIndexSettings s = Form();
  EXPECT_EQ(s.PaperChoice(), 1);
  EXPECT_TRUE(s.form.Checked(kPageA3Paper));
  EXPECT_FALSE(s.form.Checked(kPageA4Paper));
  const std::pair<int, const char*> texts[] = {
      {kPageSideCombo, "正面"}, {kPageColumnGlyphs, "80"}, {kPageColumnSpacing, "12"}, {kPageRowsPerColumn, "20"},
      {kPageStartPage, "1"},   {kPageWidth, "480"},       {kPageHeight, "750"},        {kPageRowSpacing, "35"},
      {kPageBodyFontSize, "75"}, {kPageHallNamePos, "600"}, {kPageBookNamePos, "0"}};
  for (const auto& [id, text] : texts) EXPECT_EQ(s.form.Text(id), QString::fromUtf8(text)) << id;
  EXPECT_TRUE(s.form.Checked(kPageLeftPageNumber));
  EXPECT_TRUE(s.form.Checked(kPageSidePageNumber));
  EXPECT_TRUE(s.form.Checked(kPageHorizontal));
  EXPECT_FALSE(s.form.Checked(kPageRule));
}

// Glyph sizes in half device units, lengths in points, truncated after
// the A4 width loses its fold column and the A3 height gains the top margin.
// On A4 pages the frame's foot with the page number under it and the
// address beside it stay on the sheet, on an A3 sheet its frame of rules
// and the page numbers under it: a value that takes one off it is refused
// naming its field, as is a text size below the smallest legible one.
TEST_F(PageIndexSettingsTest, AFrameOffItsSheetIsRefusedNamingTheField) {
  const struct {
    int paper;
    int control;
    const char* text;
    const char* message;
  } cases[] = {{0, kPageHeight, "292", "页面高度设置不正确，请修改！"},
               {0, kPageHeight, "285", ""},
               {0, kPageWidth, "210", "页面宽度设置不正确，请修改！"},
               {0, kPageWidth, "190", ""},
               {0, kPageBackMargin, "5", "反面页边距设置不正确，请修改！"},
               {1, kPageHeight, "292", "页面高度设置不正确，请修改！"},
               {1, kPageHeight, "250", ""},
               {1, kPageWidth, "420", "页面宽度设置不正确，请修改！"},
               {1, kPageFrontMargin, "250", "正面页边距设置不正确，请修改！"},
               // The printer's book frame's rules run 25 points past the fold
               // strip: left of the front margin, right of the back frame.
               {0, kPageFrontMargin, "8", "正面页边距设置不正确，请修改！"},
               {0, kPageFrontMargin, "9", ""},
               {0, kPageBackMargin, "33", "反面页边距设置不正确，请修改！"},
               {0, kPageBackMargin, "32", ""},
               // A text size below the smallest legible one.
               {0, kPageBodyFontSize, "1", "正文字号设置不正确，请修改！"},
               {1, kPageBodyFontSize, "4.9", "正文字号设置不正确，请修改！"},
               {0, kPageBodyFontSize, "5", ""},
               {0, kPageAddressFontSize, "1", "地址字号设置不正确，请修改！"}};
  for (const auto& c : cases) {
    PageIndexSettings s = Form();
    s.SetPaper(c.paper);
    // 普通设置's page, with an address of 18 points.
    for (const auto& [control, text] : {std::pair{kPageWidth, "178"}, {kPageHeight, "273"}, {kPageFrontMargin, "11"},
                                        {kPageBackMargin, "17"}, {kPageTopMargin, "35"}, {kPageAddressFontSize, "18"},
                                        {kPageAddress, "福建晋江"}})
      s.form.SetText(control, QString::fromUtf8(text));
    // The A3 sheet's height is the frame's below its top margin: its
    // 普通设置's.
    if (c.paper == 1) s.form.SetText(kPageHeight, QStringLiteral("250"));
    s.form.SetText(c.control, QString::fromUtf8(c.text));
    EXPECT_EQ(s.Refusal(), QString::fromUtf8(c.message)) << c.control << "=" << c.text;
    EXPECT_EQ(s.Refusal(FrameCheck::Run), QString::fromUtf8(c.message)) << c.control << "=" << c.text;
  }
}

// How far the frame reaches past its margins is the frame's the run draws:
// the printer's book frame and the boxed frame's fold box 25 points left of
// 正面页边距 (8 mm: 22 points) and right of the back frame, the PDF frame and
// the boxed frame with two fish tails (no strip) not at all; the horizontal
// frame has no strip, but its outer rules stand 10 points left of the
// margin on either face (3 mm: 8 points) and its page number 30 points
// under the foot (页面高度 285 mm: below an A4 sheet). The address beside
// the frame counts only where the frame sets it.
TEST_F(PageIndexSettingsTest, AMarginIsRefusedByTheFrameTheRunDraws) {
  const struct {
    bool pdf;
    int outputMode;
    const char* fish;
    int control;
    const char* text;
    const char* message;
  } cases[] = {
      {false, 0, "0", kPageFrontMargin, "8", "正面页边距设置不正确，请修改！"},
      {true, 0, "0", kPageFrontMargin, "8", ""},
      {false, 1, "0", kPageFrontMargin, "8", "正面页边距设置不正确，请修改！"},
      {false, 1, "1", kPageFrontMargin, "8", ""},
      {false, 2, "0", kPageFrontMargin, "8", ""},
      // Small margins: the horizontal frame's left rules off the sheet.
      {false, 2, "0", kPageFrontMargin, "3", "正面页边距设置不正确，请修改！"},
      {false, 2, "0", kPageFrontMargin, "0", "正面页边距设置不正确，请修改！"},
      {false, 2, "0", kPageFrontMargin, "4", ""},
      {false, 2, "0", kPageBackMargin, "3", "反面页边距设置不正确，请修改！"},
      {false, 2, "0", kPageBackMargin, "0", "反面页边距设置不正确，请修改！"},
      {false, 2, "0", kPageBackMargin, "4", ""},
      {false, 2, "1", kPageBackMargin, "3", "反面页边距设置不正确，请修改！"},
      // The address (18 points) stands left of the back frame on the book
      // and PDF frames' pages; the boxed and horizontal frames set none.
      {true, 2, "0", kPageBackMargin, "3", "反面页边距设置不正确，请修改！"},
      {false, 0, "0", kPageBackMargin, "3", "反面页边距设置不正确，请修改！"},
      {false, 0, "0", kPageBackMargin, "9", ""},
      {false, 1, "0", kPageBackMargin, "3", ""},
      {false, 1, "1", kPageBackMargin, "0", ""},
      // The horizontal frame's page number under its foot.
      {false, 2, "0", kPageHeight, "285", "页面高度设置不正确，请修改！"},
      {false, 2, "0", kPageHeight, "280", ""},
      {false, 0, "0", kPageHeight, "285", ""},
      {false, 1, "0", kPageHeight, "285", ""},
  };
  for (const auto& c : cases) {
    tree.Config().m_nPrintPdf = c.pdf ? 1 : 0;
    tree.Config().m_strFish = QString::fromUtf8(c.fish);
    PageIndexSettings s = Form();
    s.SetPaper(0);
    s.outputMode = c.outputMode;
    for (const auto& [control, text] : {std::pair{kPageWidth, "178"}, {kPageHeight, "273"}, {kPageFrontMargin, "11"},
                                        {kPageBackMargin, "17"}, {kPageTopMargin, "35"}, {kPageAddressFontSize, "18"},
                                        {kPageAddress, "福建晋江"}})
      s.form.SetText(control, QString::fromUtf8(text));
    s.form.SetText(c.control, QString::fromUtf8(c.text));
    EXPECT_EQ(s.Refusal(FrameCheck::Run), QString::fromUtf8(c.message))
        << c.pdf << " mode " << c.outputMode << " fish " << c.fish << " " << c.control << "=" << c.text;
  }
}

// The form's frame from before any preset, 480 by 750 mm, is larger than
// either sheet: the form saves it as it always has, but a run refuses it
// before anything is opened, naming the field; so does the form once one
// side is typed other than it was.
TEST_F(PageIndexSettingsTest, TheFrameFromBeforeAnyPresetIsSavedButNotRun) {
  for (int paper : {0, 1}) {
    PageIndexSettings s = Form();
    s.SetPaper(paper);
    s.form.SetText(kPageWidth, "480");
    s.form.SetText(kPageHeight, "750");
    EXPECT_EQ(s.Refusal(), QString()) << paper;
    EXPECT_EQ(s.Refusal(FrameCheck::Run), "页面高度设置不正确，请修改！") << paper;
    s.form.SetText(kPageHeight, "760");
    EXPECT_EQ(s.Refusal(), "页面高度设置不正确，请修改！") << paper;
  }
}

TEST_F(PageIndexSettingsTest, ReadsTheLayoutByThePaper) {
  const struct {
    int paper;
    int frameWidth, frameHeight;
  } cases[] = {{0, 1315, 2125}, {1, 1360, 2337}};
  for (const auto& c : cases) {
    PageIndexSettings s = Form();
    s.SetPaper(c.paper);
    s.form.SetText(kPageBodyFontSize, "75");
    s.form.SetText(kPageAddressFontSize, "18");
    s.form.SetText(kPageTopMargin, "75");
    s.form.SetText(kPageWidth, "480");
    s.form.SetText(kPageHeight, "750");
    s.form.SetText(kPageFrontMargin, "11.9");
    s.form.SetText(kPageRowSpacing, "35");
    ASSERT_TRUE(s.ReadLayoutSettings(600));
    const PageIndexLayout& v = s.layout;
    EXPECT_EQ(v.bodySize, 312);
    EXPECT_EQ(v.addressSize, 75);
    EXPECT_EQ(v.geometry.topMargin, 212);
    EXPECT_EQ(v.geometry.frameWidth, c.frameWidth) << c.paper;
    EXPECT_EQ(v.geometry.frameBottom, c.frameHeight) << c.paper;
    EXPECT_EQ(v.geometry.frontMargin, 33);
    EXPECT_EQ(v.frontRightX, 33 + c.frameWidth - 45);
    EXPECT_EQ(v.rowSpacing, 35);  // as typed, not millimetres
    EXPECT_EQ(v.indexLineGlyphs, 100);
    EXPECT_EQ(Ini("CHECK_RADIO"), c.paper == 1 ? "1" : "0");
  }
}

// 打印概况's unruled columns step by 竖行文字间距: a body glyph wider than
// the step is refused naming 正文字号, on A4 pages and A3 sheets, at the
// printer's and the PDF's resolution; ruled, the columns are as wide as
// their glyphs. The A3 sheets reckon in steps, ruled or not: none is refused.
// Fewer than four glyphs a column (a four-digit year, a glyph with its
// closing bracket and pause mark) are refused naming 竖行显示字数, ruled or
// not, on either paper.
TEST_F(PageIndexSettingsTest, OverviewColumnsNarrowerThanTheirGlyphsAreRefused) {
  const struct {
    int paper;
    bool ruled;
    const char* size;
    const char* spacing;
    const char* glyphs;
    const char* field;
  } cases[] = {{1, false, "54", "12", "39", "正文字号"}, {0, false, "54", "12", "39", "正文字号"},
               {1, false, "18", "6", "39", "正文字号"},  {1, false, "18", "12", "39", ""},
               {0, false, "34", "12", "39", ""},        {0, true, "54", "12", "39", ""},
               {1, true, "54", "0", "39", "竖行文字间距"}, {1, false, "18", "0", "39", "竖行文字间距"},
               {1, false, "18", "12", "1", "竖行显示字数"}, {1, true, "18", "12", "3", "竖行显示字数"},
               {0, false, "18", "12", "1", "竖行显示字数"}, {0, true, "18", "12", "3", "竖行显示字数"},
               {1, false, "18", "12", "4", ""},           {0, true, "18", "12", "4", ""}};
  for (const auto& c : cases) {
    for (const int dpi : {600, 720}) {
      PageIndexSettings s = Form();
      s.SetPaper(c.paper);
      s.form.SetText(kPageBodyFontSize, QString::fromUtf8(c.size));
      s.form.SetText(kPageColumnSpacing, QString::fromUtf8(c.spacing));
      s.form.SetText(kPageColumnGlyphs, QString::fromUtf8(c.glyphs));
      const PageIndexLayout l = PageIndexLayoutFromForm(s.form, dpi);
      EXPECT_EQ(OverviewColumnsField(l, c.ruled, dpi), QString::fromUtf8(c.field))
          << c.paper << " " << c.ruled << " " << c.size << " on " << c.spacing << ", " << c.glyphs << " a column at "
          << dpi;
    }
  }
  // The A3 sheets' columns set their glyphs in the printer's units on
  // either face: 18-point glyphs stand 21.6 points wide on a PDF sheet, and
  // the pause mark after one inks the right half of its cell, so a step of
  // 6.6 mm (18 points) is refused there, not on the printer's face nor on
  // A4 pages, whose glyphs are as wide as the step.
  const struct {
    int paper;
    const char* spacing;
    int dpi;
    const char* field;
  } faces[] = {{1, "6.6", 720, "正文字号"}, {1, "7.6", 720, "正文字号"}, {1, "8", 720, ""},
               {1, "6.6", 600, ""},         {0, "6.4", 720, ""},         {0, "6.4", 600, ""}};
  for (const auto& c : faces) {
    PageIndexSettings s = Form();
    s.SetPaper(c.paper);
    s.form.SetText(kPageBodyFontSize, QStringLiteral("18"));
    s.form.SetText(kPageColumnSpacing, QString::fromUtf8(c.spacing));
    s.form.SetText(kPageColumnGlyphs, QStringLiteral("39"));
    const PageIndexLayout l = PageIndexLayoutFromForm(s.form, c.dpi);
    EXPECT_EQ(OverviewColumnsField(l, false, c.dpi), QString::fromUtf8(c.field))
        << c.paper << " at " << c.spacing << " mm, " << c.dpi << " dpi";
  }
}

TEST_F(PageIndexSettingsTest, SymmetricMirrorsTheFrontMargin) {
  const struct {
    const char *front, *width, *back;
  } cases[] = {{"11", "178", "17.3"}, {"28", "480", "-302.3"}, {"11.9", "178", "17.3"}};
  for (const auto& c : cases) {
    PageIndexSettings s = Form();
    s.form.SetText(kPageFrontMargin, c.front);
    s.form.SetText(kPageWidth, c.width);
    s.MirrorMargins();
    EXPECT_EQ(s.form.Text(kPageBackMargin), c.back) << c.front << " " << c.width;
  }
}

// A print command keeps the form as typed: keys in [PRINT_PAGE], the
// headings with the genealogy, so the next opening shows them again.
TEST_F(PageIndexSettingsTest, APrintCommandKeepsTheFormForTheNextOpening) {
  PageIndexSettings s = Form();
  s.SetPaper(0);
  s.form.SetText(kPageSideCombo, "反面");
  s.form.SetText(kPageRowSpacing, "36");
  s.form.SetText(kPageBookName, "陈氏宗谱");
  s.form.SetText(kPageHallName, "颍川堂");
  s.form.SetChecked(kPageSidePageNumber, false);
  s.form.SetChecked(kPageRule, true);
  tree.Config().m_nPrintName = 1;
  ASSERT_TRUE(s.ReadLayoutSettings(600));
  EXPECT_EQ(tree.Config().m_nPrintName, 0);
  EXPECT_EQ(Ini("DOUBLE"), "反面");
  EXPECT_EQ(Ini("PAGE_DIFFER"), "36");
  EXPECT_EQ(Ini("CHECK_JIAPU"), "0");
  EXPECT_EQ(Ini("TEXT_DIFFER"), "1");
  EXPECT_FALSE(s.layout.frontSide);

  const PageIndexSettings again = Form();
  EXPECT_EQ(again.PaperChoice(), 0);
  EXPECT_EQ(again.form.Text(kPageSideCombo), "反面");
  EXPECT_EQ(again.form.Text(kPageBookName), "陈氏宗谱");
  EXPECT_EQ(again.form.Text(kPageHallName), "颍川堂");
  EXPECT_TRUE(again.form.Checked(kPageRule));
  EXPECT_FALSE(again.form.Checked(kPageSidePageNumber));
}

}  // namespace
