// The biography frame of an A3 Su-style sheet as element lists, in its
// printer and PDF forms, and the reference texts between two blocks.
#include <algorithm>
#include <gtest/gtest.h>

#include "LabelBoxSpans.h"
#include "pages/BookFrame.h"
#include "store/GenealogyData.h"
#include "styles/a3su/A3SuBiographyFrame.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuOutputSettings.h"
#include "styles/a3su/A3SuPolicies.h"

using namespace frame_element;

namespace {

// The sheet of 普通设置: LEFT 70, WIDTH 992, TOP 85, frame foot 793.
A3SuFrameValues Values(bool pdf) {
  A3SuFrameValues v;
  SuFrameValues& su = v.su;
  su.geometry.frontMargin = su.geometry.backMargin = 70;
  su.geometry.frameWidth = 992;
  su.geometry.topMargin = 85;
  su.geometry.frameBottom = 793;
  su.fishTailY = 224;
  su.hallNameY = 632;
  su.startPage = 1;
  su.geneFontWidth = 58;
  su.lineOut = 208, su.lineInter = 125;
  su.topTextGlyph = 50, su.columnStep = 18, su.charsPerColumn = 7;
  su.pdf = pdf;
  v.sheet.frame = su;
  v.sheet.fish = QStringLiteral("0");
  v.pdf = pdf;
  return v;
}

SuFramePage Page() {
  SuFramePage page;
  page.caption = QStringLiteral("文华T长子");
  page.labels = {"一世", "二世", "三世", "四世", "五世"};
  return page;
}

TEST(A3SuFrame, ThePrinterFormHasTheSpreadTheHeadingAndTheLabelsAtTheRightEdge) {
  const PageFrame f = A3SuBiographyFrame(Values(false), Page(), 1);
  for (const FrameElementName& name : {kOuterLeftLine, kFoldLine, kUpperFishTail, kBookTitle, kHallName, kTopCaption,
                              kA3SuHeadingRule, Numbered(kLabelBox, 5)})
    EXPECT_TRUE(f.Has(name)) << name.Text().toStdString();
  const FrameBox* box = f.Get<FrameBox>(Numbered(kLabelBox, 1));
  ASSERT_TRUE(box);
  // R = LEFT + WIDTH + 20 = 1082: the filled box from R - 40, its outline 3 points round it.
  EXPECT_EQ(box->rect.left, 1082 - 43);
  const FrameText* heading = f.Get<FrameText>(kTopCaption);
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->text, QStringLiteral("文华T长子"));
  EXPECT_EQ(heading->x, 70 + 992 - 35);
  // Fold centre c = 70 + 498 + 8 = 576, its lines at c ± 30.
  const FrameLine* fold = f.Get<FrameLine>(kFoldLine);
  ASSERT_TRUE(fold);
  EXPECT_EQ(fold->from.x, 546);
  // A continuation sheet whose carried texts were all placed has no heading.
  SuFramePage carried = Page();
  carried.nothingCarried = true;
  EXPECT_FALSE(A3SuBiographyFrame(Values(false), carried, 2).Has(kTopCaption));
}

// Bands too low for the biography frame's label boxes (苏式带资料, 小五代):
// the run refuses 页面高度 by the same boxes the frame draws. Whatever height
// the check lets through draws every box (the printer's outline too) clear
// of the next band's box and of the inner foot rule; 250 mm passes, 125 mm
// (labels on the next box's outline) and 190 mm (the last box across the
// inner foot rule) do not.
TEST(A3SuFrame, LabelBoxesTooTallForTheirBandsAreFoundByTheDrawnBoxes) {
  for (const bool pdf : {false, true}) {
    SCOPED_TRACE(pdf ? "PDF" : "printer");
    A3SuFrameValues v = Values(pdf);
    v.su.geneWidth = 10;
    v.su.geneHeight = 0;
    const int top = v.su.geometry.topMargin;
    const auto at = [&](int height) {
      v.su.geometry.frameBottom = top + height;
      v.sheet.frame = v.su;
      return A3SuBiographyLabelBoxesOverrunBands(v.su, pdf);
    };
    EXPECT_FALSE(at(708));  // 250 mm
    EXPECT_TRUE(at(354));   // 125 mm
    EXPECT_TRUE(at(538));   // 190 mm
    for (int height = 300; height <= 840; ++height) {
      if (at(height)) continue;
      const PageFrame f = A3SuBiographyFrame(v, Page(), 1);
      const std::vector<std::pair<int, int>> spans = LabelBoxSpans(f, pdf);
      ASSERT_EQ(spans.size(), 5u) << "height " << height;
      for (size_t k = 0; k + 1 < spans.size(); ++k)
        EXPECT_LT(spans[k].second, spans[k + 1].first) << "height " << height << ", box " << k + 1;
      EXPECT_LT(spans.back().second, v.su.geometry.frameBottom - 8) << "height " << height;
    }
  }
}

TEST(A3SuFrame, ThePdfFormDrawsPolylinesReverseVideoLabelsAndTallFishTails) {
  const PageFrame f = A3SuBiographyFrame(Values(true), Page(), 1);
  EXPECT_FALSE(f.Has(kOuterLeftLine));
  const FramePolyline* outer = f.Get<FramePolyline>(kOuterFrame);
  ASSERT_TRUE(outer);
  EXPECT_EQ(outer->points.front().y, 85 - 71);
  const FrameLabelBox* label = f.Get<FrameLabelBox>(Numbered(kLabelBox, 3));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text, QStringLiteral("三世"));
  EXPECT_EQ(label->points.front().x, 1082 - 40);
  const FrameFill* tail = f.Get<FrameFill>(kUpperFishTail);
  ASSERT_TRUE(tail);
  EXPECT_EQ(tail->points.at(2).y, 224 + 55);
}

// A PDF label's glyph stands a fifth of its size wide in its 15-point box:
// a size the box holds is kept, a larger one (a preset's for the printer,
// say) is taken down until the glyph stands inside the box, centred, clear
// of its sides and of the frame's rules beside it.
TEST(A3SuFrame, APdfLabelTooLargeForItsBoxIsSetInsideIt) {
  const struct {
    int size;
    bool kept;
  } cases[] = {{14, true}, {45, true}, {58, false}, {145, false}};
  for (const auto& c : cases) {
    A3SuFrameValues v = Values(true);
    v.su.geneFontWidth = c.size;
    const PageFrame f = A3SuBiographyFrame(v, Page(), 1);
    for (int k = 1; k <= 5; ++k) {
      const FrameLabelBox* label = f.Get<FrameLabelBox>(Numbered(kLabelBox, k));
      ASSERT_TRUE(label && label->textAt) << c.size;
      const double glyph = label->size / 5.0;
      EXPECT_GE(label->textAt->x, label->points.front().x + 1) << c.size << ", label " << k;
      EXPECT_LE(label->textAt->x + glyph, label->points.at(1).x - 1) << c.size << ", label " << k;
      // Two glyphs 1.2 of a glyph apart, inside the box.
      EXPECT_GE(label->textAt->y, label->points.front().y + 1) << c.size;
      EXPECT_LE(label->textAt->y + glyph * 2.2, label->points.at(2).y - 1) << c.size;
      if (c.kept) EXPECT_EQ(label->size, c.size);
      else EXPECT_GT(label->size, 0);
    }
  }
}

// The caption hangs from 55 points over the frame's top towards the heading
// rule 10 points over it: a 顶部文本字号 whose longest column would reach the
// rule is set smaller, the size as typed where it ends above the rule. A
// glyph steps two sizes of the printer's dots.
TEST(A3SuFrame, ACaptionTooLargeForTheHeaderStripIsSetSmaller) {
  const struct {
    QString caption;
    int size;
    bool kept;
  } cases[] = {{QStringLiteral("文华T长子"), 50, true},      {QStringLiteral("文华T长子"), 88, true},
               {QStringLiteral("文华T长子"), 200, false},    {QStringLiteral("西河林氏𠀋子"), 30, true},
               {QStringLiteral("西河林氏𠀋子"), 50, false}};
  for (const auto& c : cases) {
    A3SuFrameValues v = Values(false);
    v.su.topTextGlyph = c.size;
    SuFramePage page = Page();
    page.caption = c.caption;
    // The frame outlives the pointers into it.
    PageFrame frame = A3SuBiographyFrame(v, page, 1);
    const FrameText* t = frame.Get<FrameText>(kTopCaption);
    ASSERT_TRUE(t) << c.size;
    const FrameLine* rule = frame.Get<FrameLine>(kA3SuHeadingRule);
    ASSERT_TRUE(rule);
    int longest = 0;
    for (const QString& column : c.caption.split(u'T')) longest = std::max(longest, int(column.toUcs4().size()));
    const double foot = t->y + (longest + 0.125) * 2.0 * t->h * 72 / 600;
    EXPECT_LE(foot, rule->from.y) << c.caption.toStdString() << " at " << c.size;
    if (c.kept) EXPECT_EQ(t->h, c.size) << c.caption.toStdString();
    else EXPECT_LT(t->h, c.size) << c.caption.toStdString();
  }
}

// The caption's columns ("林振远", "長子") stay whole whatever 竖行显示字数,
// on both faces: a count below a column's glyphs would spread it glyph by
// glyph a column step apart over the sheet's first member columns. Its size
// is fitted by those whole columns, as at the preset's count.
TEST(A3SuFrame, ACaptionKeepsItsColumnsWhateverTheColumnCount) {
  for (const bool pdf : {false, true})
    for (const int count : {1, 2, 3, 7}) {
      SCOPED_TRACE(std::string(pdf ? "PDF" : "printer") + ", 竖行显示字数 " + std::to_string(count));
      A3SuFrameValues v = Values(pdf);
      v.su.charsPerColumn = count;
      SuFramePage page = Page();
      page.caption = QStringLiteral("林振远T長子");
      // The frames outlive the pointers into them.
      PageFrame frame = A3SuBiographyFrame(v, page, 1);
      const FrameText* t = frame.Get<FrameText>(kTopCaption);
      ASSERT_TRUE(t);
      EXPECT_GE(t->count, std::max(count, 4));
      PageFrame preset = A3SuBiographyFrame(Values(pdf), page, 1);
      ASSERT_TRUE(preset.Get<FrameText>(kTopCaption));
      EXPECT_EQ(t->h, preset.Get<FrameText>(kTopCaption)->h);
    }
}

// The volume's cells are as wide as the fold band (60 points here): a 卷号宽度
// whose glyphs (set four widths of the printer's dots wide) would reach over
// the fold's lines is set narrower, a tenth of the band free on either side;
// the preset's width is kept.
TEST(A3SuFrame, AVolumeWiderThanTheFoldBandIsSetInsideIt) {
  for (const int width : {70, 110, 212}) {
    A3SuFrameValues v = Values(false);
    v.sheet.volumeTyped = v.sheet.frame.volume = QStringLiteral("卷一");
    v.sheet.frame.volumeGlyphs = 2;
    v.sheet.volumeWidth = width;
    v.sheet.volumeHeight = 130;
    PageFrame frame = A3SuBiographyFrame(v, Page(), 1);
    const FrameText* volume = frame.Get<FrameText>(kVolume);
    ASSERT_TRUE(volume) << width;
    EXPECT_EQ(volume->cellWidth, 60);
    EXPECT_LE(4.0 * volume->w * 72 / 600, 60 - 2 * 6) << width;
    if (width == 70) EXPECT_EQ(volume->w, 70);
    else EXPECT_LT(volume->w, width);
  }
}

TEST(A3SuFrame, SheetNumbersFollowPagesOnBothSides) {
  A3SuFrameValues v = Values(false);
  v.pagesBothSides = true;
  EXPECT_EQ(A3SuSheetNumbersOf(v, 3).right, QStringLiteral("5"));
  EXPECT_EQ(A3SuSheetNumbersOf(v, 3).left, QStringLiteral("6"));
  v.pagesBothSides = false;
  EXPECT_EQ(A3SuSheetNumbersOf(v, 3).right, QStringLiteral("3"));
  EXPECT_TRUE(A3SuSheetNumbersOf(v, 3).left.isEmpty());
}

// The PDF fold shows the 家谱名称 heading like the printer; the genealogy's
// name stands in only for an empty one.
TEST(A3SuFrame, TheFoldTitleIsTheBookNameHeadingOrTheGenealogysName) {
  GenealogyData tree;
  A3SuOutputSettings settings;
  settings.genealogyName = QStringLiteral("陈氏");
  settings.form.SetText(kA3SuBookName, QStringLiteral("陈氏宗谱"));
  EXPECT_EQ(A3SuFrameValuesOf(settings, tree).sheet.frame.bookTitle, QStringLiteral("陈氏宗谱"));
  settings.form.SetText(kA3SuBookName, QString());
  EXPECT_EQ(A3SuFrameValuesOf(settings, tree).sheet.frame.bookTitle, QStringLiteral("陈氏"));
}

// 承 and 提 name a recorded page, red unless DIFFER_COLOR is "1"; a page
// nobody recorded is left out rather than printed as -1.
TEST(A3SuFrame, ReferencesNameOnlyRecordedPages) {
  EXPECT_EQ(A3SuContinuedFromText(QStringLiteral("12"), true), QStringLiteral("承12T"));
  EXPECT_EQ(A3SuContinuedFromText(QStringLiteral("12"), false), QStringLiteral("{承12}T"));
  EXPECT_TRUE(A3SuContinuedFromText(QString(), false).isEmpty());
  EXPECT_EQ(A3SuContinuesOnText(QStringLiteral("永安"), QStringLiteral("7"), false), QStringLiteral("[永安]T{提7}"));
  EXPECT_EQ(A3SuContinuesOnText(QStringLiteral("永安"), QString(), true), QStringLiteral("[永安]"));
}

}  // namespace
