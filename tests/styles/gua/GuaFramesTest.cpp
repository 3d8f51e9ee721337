// The Gua-style page frames as element lists: which body a page gets, the
// printer frame told from the book's base frame, the PDF and simple bodies,
// the generation strip and the five-generation box.
#include <gtest/gtest.h>

#include "GuaFrameFixture.h"
#include "print/GlyphWalk.h"
#include "store/GenealogyData.h"
#include "store/PrintConfig.h"
#include "store/ScriptConvert.h"
#include "styles/gua/GuaLayoutValues.h"

namespace {

using namespace frame_element;

std::vector<int> HeadingXs(const PageFrame& f) {
  std::vector<int> xs;
  for (int k = 1; k <= 6; ++k)
    if (const FrameText* t = f.Get<FrameText>(Numbered(kLabel, k))) xs.push_back(t->x);
  return xs;
}

QStringList Texts(const PageFrame& f, const QString& group) {
  QStringList texts;
  for (int k = 1; k <= 6; ++k)
    if (const FrameText* t = f.Get<FrameText>(Numbered(FrameElementName(group), k))) texts << t->text;
  return texts;
}

using XY = std::vector<std::pair<int, int>>;
XY Corners(const std::vector<POINT>& points) {
  XY out;
  for (const POINT& p : points) out.emplace_back(p.x, p.y);
  return out;
}

void ExpectLine(const PageFrame& f, const QString& name, POINT from, POINT to) {
  const FrameLine* l = f.Get<FrameLine>(FrameElementName(name));
  ASSERT_NE(l, nullptr) << name.toStdString() << "\n" << f.Names().join(", ").toStdString();
  EXPECT_EQ(l->from.x, from.x) << name.toStdString();
  EXPECT_EQ(l->from.y, from.y) << name.toStdString();
  EXPECT_EQ(l->to.x, to.x) << name.toStdString();
  EXPECT_EQ(l->to.y, to.y) << name.toStdString();
}

GuaFramePage Page(const GuaFrameInputs& in, GuaFrameBody body, bool front, int printedPage = 7) {
  return GuaFramePageOf(in, body, front, 21, printedPage);
}

TEST(GuaFrames, TheSettingsChooseOneBodyAndItsRoutine) {
  struct Case {
    bool pdf, simple, names, five;
    GuaFrameBody body;
    const char* front;
    const char* back;
  };
  const Case cases[] = {
      {false, false, false, false, GuaFrameBody::Printer, "DrawFrontPageFrame", "DrawBackPageFrame"},
      {false, true, false, false, GuaFrameBody::Simple, "DrawFrontPageFrameSimple", "DrawBackPageFrameSimple"},
      // A PDF page gets the PDF frame even with 简单外框 ticked.
      {true, true, false, false, GuaFrameBody::Pdf, "DrawFrontPageFramePdf", "DrawBackPageFramePdf"},
      {true, false, true, false, GuaFrameBody::GenerationStrip, "DrawFrontGenerationStrip",
       "DrawBackGenerationStrip"},
      {false, true, true, true, GuaFrameBody::FiveGeneration, "DrawFrontFiveGenerationFrame",
       "DrawBackFiveGenerationFrame"},
  };
  for (const Case& c : cases) {
    GuaFrameInputs in = RoundGuaFrameInputs();
    in.pdf = c.pdf;
    in.simpleFrame = c.simple;
    in.generationNames = c.names;
    in.fiveGenerations = c.five;
    EXPECT_EQ(GuaFrameBodyOf(in), c.body) << c.front;
    EXPECT_EQ(GuaFrameRoutine(c.body, true), c.front);
    EXPECT_EQ(GuaFrameRoutine(c.body, false), c.back);
  }
}

TEST(GuaFrames, ThePrinterFrameIsTheBookFrameWithTheFiveHeadingsAndNoHeaderRule) {
  const GuaFrameInputs in = RoundGuaFrameInputs();
  struct Case {
    bool front;
    std::vector<int> headingXs;
    int foldTop, foldBottom;
    int addressX;
  };
  // Front: strip line at 70, far edge at 540, columns of (540 - 70 - 10) / 5
  // = 92 from 70 + 15. Back: edge at 50, strip line at 520, columns of 92
  // from 50 + 18; the fold line a point shorter at either end; the address
  // ten points (and one glyph) left of the frame.
  const Case cases[] = {
      {true, {85, 177, 269, 361, 453}, 39, 790, 545},
      {false, {68, 160, 252, 344, 436}, 40, 789, 40},
  };
  for (const Case& c : cases) {
    const PageFrame f = GuaPrinterFrame(in, Page(in, GuaFrameBody::Printer, c.front));
    EXPECT_EQ(HeadingXs(f), c.headingXs) << c.front;
    EXPECT_EQ(Texts(f, kLabel), QStringList({"第二一世", "第二二世", "第二三世", "第二四世", "第二五世"}));
    const FrameText* heading = f.Get<FrameText>(Numbered(kLabel, 1));
    EXPECT_EQ(heading->form, FrameText::Form::LineFixed);
    EXPECT_EQ(heading->y, 50);
    EXPECT_EQ(heading->w, 50);  // 85 x 50 / 85
    const FrameLine* fold = f.Get<FrameLine>(kFoldLine);
    EXPECT_EQ(fold->from.y, c.foldTop) << c.front;
    EXPECT_EQ(fold->to.y, c.foldBottom) << c.front;
    EXPECT_EQ(f.Get<FrameText>(kAddress)->x, c.addressX) << c.front;
    EXPECT_EQ(f.Get<FrameText>(kAddress)->face, in.dateFont);
    EXPECT_EQ(f.Get<FrameText>(kVolume)->face, in.bookNameFont);
    EXPECT_FALSE(f.Has(kHeaderRule));
    EXPECT_FALSE(f.Has(Numbered(kLabelBox, 1)));
    EXPECT_FALSE(f.Has(kTopCaption));
    // The printer's text colour is set black before the first text.
    const QStringList names = f.Names();
    EXPECT_EQ(names.indexOf(kTextColour) + 1, names.indexOf(kAddress)) << names.join(", ").toStdString();
  }
}

TEST(GuaFrames, ThePdfFrameOpensOnTheStripAndKeepsItsTextsOffTheRules) {
  const GuaFrameInputs in = RoundGuaFrameInputs();
  const PageFrame front = GuaPdfFrame(in, Page(in, GuaFrameBody::Pdf, true));
  const auto outer = front.Get<FramePolyline>(kOuterFrame);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(Corners(outer->points), (XY{{40, 29}, {540, 29}, {540, 800}, {40, 800}}));
  EXPECT_EQ(outer->width, 20);
  ExpectLine(front, kFoldLine, {70, 37}, {70, 792});
  ExpectLine(front, kInnerFoldLine, {78, 37}, {78, 792});
  ExpectLine(front, kTopInnerRule, {40, 37}, {532, 37});
  // The strip's texts end 5 points before the fold line at the PDF glyph
  // width (116 / 5 = 23).
  EXPECT_EQ(front.Get<FrameText>(kBookTitle)->x, 42);
  // The volume clear under the fish tail (down to 355): its first glyph
  // reaches 11 points above its y. The date follows it by 2 glyphs of 16.
  EXPECT_EQ(front.Get<FrameText>(kVolume)->y, 367);
  EXPECT_EQ(front.Get<FrameText>(kDate)->y, 367 + 2 * 16);
  EXPECT_EQ(front.Get<FrameText>(kHallName)->x, 40 + 25 - 16);
  EXPECT_EQ(front.Get<FrameText>(kHallName)->y, 625);
  // Headings of 2 x 10 points would run 4 x 20 = 80 points in columns of
  // 92 from an indent of up to 18: they come down to (92 - 21) / 4 = 17.
  const FrameText* heading = front.Get<FrameText>(Numbered(kLabel, 1));
  EXPECT_EQ(heading->form, FrameText::Form::Line);
  EXPECT_EQ(heading->w, 17);
  EXPECT_EQ(heading->y, 50);
  // Short enough, they keep their size; a 20-point line set 50 points under
  // the top would reach the inner rule (at 37 to 38) and goes down to clear it.
  GuaFrameInputs shortHeadings = in;
  shortHeadings.compactNumeral = [](int) { return QString(); };
  const PageFrame roomy = GuaPdfFrame(shortHeadings, Page(shortHeadings, GuaFrameBody::Pdf, true));
  EXPECT_EQ(roomy.Get<FrameText>(Numbered(kLabel, 1))->w, 20);
  EXPECT_EQ(roomy.Get<FrameText>(Numbered(kLabel, 1))->y, 52);
  EXPECT_EQ(HeadingXs(front), (std::vector<int>{85, 177, 269, 361, 453}));
  EXPECT_EQ(front.Get<FrameText>(kDate)->text, " 甲子年");

  const PageFrame back = GuaPdfFrame(in, Page(in, GuaFrameBody::Pdf, false));
  EXPECT_EQ(Corners(back.Get<FramePolyline>(kInnerFrame)->points),
            (XY{{550, 37}, {58, 37}, {58, 792}, {550, 792}}));
  ExpectLine(back, kInnerFoldLine, {512, 37}, {512, 792});
  EXPECT_EQ(back.Get<FrameText>(kBookTitle)->x, 525);
  EXPECT_EQ(HeadingXs(back), (std::vector<int>{68, 160, 252, 344, 436}));
  // The address keeps clear of the outer line whatever its size.
  EXPECT_EQ(back.Get<FrameText>(kAddress)->x, 25);
  GuaFrameInputs large = in;
  large.addressGlyph = 200;
  EXPECT_EQ(GuaPdfFrame(large, Page(large, GuaFrameBody::Pdf, false)).Get<FrameText>(kAddress)->x, 5);
  EXPECT_EQ(back.Get<FrameText>(kDate)->text, " 乙丑年");
}

TEST(GuaFrames, ThePageNumberStandsWhereTheBodyAndSideWantIt) {
  struct Case {
    GuaFrameBody body;
    bool front, left;
    FrameText::Form form;
    int x;
    int glyphsBack;
  };
  const auto right = FrameText::Form::LineRight, line = FrameText::Form::Line;
  const Case cases[] = {
      // Printer: under the frame away from the strip, or beside the strip
      // under 左边页码 (stepped back its own length on a front page).
      {GuaFrameBody::Printer, true, false, right, 540, 1},
      {GuaFrameBody::Printer, true, true, line, 70, 1},
      {GuaFrameBody::Printer, false, false, line, 50, 0},
      {GuaFrameBody::Printer, false, true, right, 520, 0},
      {GuaFrameBody::Pdf, true, false, right, 540, 0},
      {GuaFrameBody::Pdf, true, true, line, 60, 0},
      {GuaFrameBody::Pdf, false, false, line, 50, 0},
      {GuaFrameBody::Pdf, false, true, right, 530, 0},
      // The simple frame ignores 左边页码.
      {GuaFrameBody::Simple, true, true, right, 540, 1},
      {GuaFrameBody::Simple, false, true, line, 45, 0},
      // The five-generation box: the back page the other way round.
      {GuaFrameBody::FiveGeneration, true, false, right, 540, 0},
      {GuaFrameBody::FiveGeneration, true, true, line, 30, 0},
      {GuaFrameBody::FiveGeneration, false, false, line, 40, 0},
      {GuaFrameBody::FiveGeneration, false, true, right, 550, 0},
      // The strip centres "-7-" under the page: 40 + 250 - 4 x 3.
      {GuaFrameBody::GenerationStrip, true, false, FrameText::Form::LineHeavy, 278, 0},
  };
  for (const Case& c : cases) {
    GuaFrameInputs in = RoundGuaFrameInputs();
    in.pageNumberLeft = c.left;
    const PageFrame f = GuaFrameOf(c.body, in, Page(in, c.body, c.front));
    const FrameText* t = f.Get<FrameText>(kFootPageNumber);
    ASSERT_NE(t, nullptr) << GuaFrameRoutine(c.body, c.front).toStdString();
    const std::string what = GuaFrameRoutine(c.body, c.front).toStdString() + (c.left ? " left" : "");
    EXPECT_EQ(t->form, c.form) << what;
    EXPECT_EQ(t->x, c.x) << what;
    EXPECT_EQ(t->glyphsBack, c.glyphsBack) << what;
  }
}

TEST(GuaFrames, TheSimpleFrameIsADoubleBoxWithItsHeadingsInside) {
  GuaFrameInputs in = RoundGuaFrameInputs();
  PageFrame f = GuaSimpleFrame(in, Page(in, GuaFrameBody::Simple, true));
  // yB = 800 + 20; pens of the configuration's widths.
  ExpectLine(f, kOuterLeftLine, {30, 45}, {30, 820});
  ExpectLine(f, kInnerRightLine, {535, 50}, {535, 815});
  ExpectLine(f, kBottomOuterRule, {30, 820}, {540, 820});
  EXPECT_EQ(f.Get<FrameLine>(kOuterLeftLine)->width, in.lineOut);
  EXPECT_EQ(f.Get<FrameLine>(kOuterLeftLine)->stroke, FrameLine::Stroke::Pen);
  // Columns of (540 - 40 - 10) / 5 = 98 from 40 + 5, 13 points under the
  // inner rule; the back page's of 500 / 5 from 50 + 8.
  EXPECT_EQ(HeadingXs(f), (std::vector<int>{45, 143, 241, 339, 437}));
  EXPECT_EQ(f.Get<FrameText>(Numbered(kLabel, 1))->y, 63);
  EXPECT_EQ(HeadingXs(GuaSimpleFrame(in, Page(in, GuaFrameBody::Simple, false))),
            (std::vector<int>{58, 158, 258, 358, 458}));
  // Without 族人页码 the address and the hall name as typed stand over the
  // box, the hall name ending 20 points inside its right end.
  // On paper a heavy line's glyph is twice as wide as it is made, and its
  // cell 2.5 times as high: the texts end clear above the 3-point rule
  // (top edge at 45 - 2).
  EXPECT_EQ(f.Get<FrameText>(kAddress)->x, 50);
  EXPECT_EQ(f.Get<FrameText>(kHallName)->x, 540 - 3 * 20 - 20);
  EXPECT_EQ(f.Get<FrameText>(kHallName)->y, 43 - 1 - 25);
  EXPECT_EQ(f.Get<FrameText>(kAddress)->y, 17);
  EXPECT_FALSE(f.Has(kDate));
  // With it, the front date as typed on both sides, ending on the frame's top.
  in.memberPages = true;
  in.frontDateTyped = QStringLiteral("癸卯年");
  f = GuaSimpleFrame(in, Page(in, GuaFrameBody::Simple, false));
  ASSERT_TRUE(f.Has(kDate));
  EXPECT_EQ(f.Get<FrameText>(kDate)->text, "癸卯年");
  EXPECT_EQ(f.Get<FrameText>(kDate)->raiseByGlyphHeight, in.dateGlyph);
  EXPECT_FALSE(f.Has(kAddress));
}

TEST(GuaFrames, TheHiddenLayoutsLabelTheirColumnsWithNumeralsAndGenerationNames) {
  GuaFrameInputs in = RoundGuaFrameInputs();
  in.generationNames = true;
  const PageFrame strip = GuaGenerationStripFrame(in, Page(in, GuaFrameBody::GenerationStrip, true));
  EXPECT_EQ(Texts(strip, kLabel), QStringList({"二十一世", "二十二世", "二十三世", "二十四世", "二十五世"}));
  // 23 has no name: empty parentheses.
  EXPECT_EQ(Texts(strip, gua_frame_element::kGenerationName),
            QStringList({"（德）", "（贤）", "（）", "（忠）", "（孝）"}));
  EXPECT_EQ(HeadingXs(strip), (std::vector<int>{40, 140, 240, 340, 440}));
  EXPECT_EQ(strip.Get<FrameLine>(kTopOuterRule)->width, 25);

  const PageFrame box = GuaFiveGenerationFrame(in, Page(in, GuaFrameBody::FiveGeneration, false));
  EXPECT_EQ(Texts(box, kLabel).size(), 6);
  EXPECT_EQ(Texts(box, kLabel).back(), "二十六世");
  EXPECT_EQ(Texts(box, gua_frame_element::kGenerationName).size(), 6);
  // (550 - 70) / 6 = 80 from 50 + 20.
  EXPECT_EQ(HeadingXs(box), (std::vector<int>{70, 150, 230, 310, 390, 470}));
  EXPECT_EQ(box.Get<FrameText>(Numbered(kLabel, 1))->form, FrameText::Form::LineBold);
  // Four bold glyphs of 10 (20 points each on paper) would run into the
  // next column: (80 - 6) / 8 = 9.
  EXPECT_EQ(box.Get<FrameText>(Numbered(kLabel, 1))->w, 9);
  ExpectLine(box, kOuterRightLine, {565, 45}, {565, 820});
  EXPECT_EQ(box.Get<FrameLine>(kOuterRightLine)->colour, QColor(0, 0, 0));

  // Without 打印字辈 no names; under 彩色 the box in the [EPRINT] colour.
  in.generationNames = false;
  in.colour = true;
  in.lineColour = QColor(0, 128, 0);
  const PageFrame coloured = GuaFiveGenerationFrame(in, Page(in, GuaFrameBody::FiveGeneration, true));
  EXPECT_TRUE(Texts(coloured, gua_frame_element::kGenerationName).isEmpty());
  EXPECT_EQ(coloured.Get<FrameLine>(kInnerLeftLine)->colour, QColor(0, 128, 0));
  // Past the numeral table only the generation word is left.
  EXPECT_EQ(GuaFramePageOf(in, GuaFrameBody::FiveGeneration, true, 215, 1).headings[2], "世");
}

}  // namespace

namespace {

TEST(GuaFrameInputs, TakeTheRunsValuesAndPrintTheHeadingsInTheBooksScript) {
  GenealogyData tree;
  tree.m_nHideGeneration = 1;
  PrintConfig config;
  config.m_nFan = 1;
  config.m_nPrintPdf = 1;
  config.m_strGeneFontWidth = QStringLiteral("75");
  config.m_strFish = QStringLiteral("0");
  GuaLayoutValues values;
  values.geometry.frontMargin = 31;
  values.geometry.frameWidth = 459;
  values.bookName = QStringLiteral("陈氏宗谱");
  values.hallName = QStringLiteral("颍川堂");
  values.volume = QStringLiteral("卷一上");
  values.frontDate = QStringLiteral("癸卯年续修");
  values.colour = true;
  values.colorRed = 0;
  values.colorGreen = 0;
  values.colorBlue = 200;
  const GuaFrameInputs in = GuaFrameInputsOf(values, tree, config, 720);
  EXPECT_EQ(in.geometry.frontMargin, 31);
  EXPECT_EQ(in.geometry.frameWidth, 459);
  EXPECT_EQ(in.bookTitle, ToDisplayText(values.bookName));
  EXPECT_EQ(in.hallName, ToDisplayText(values.hallName));
  // The simple and five-generation frames print these as typed.
  EXPECT_EQ(in.hallNameTyped, values.hallName);
  EXPECT_EQ(in.frontDateTyped, values.frontDate);
  EXPECT_EQ(in.volumeGlyphs, 3);
  EXPECT_EQ(in.headingGlyph, 75);
  EXPECT_EQ(in.dpi, 720);
  // An empty generation word is 世.
  EXPECT_EQ(in.generationWord, "世");
  EXPECT_TRUE(in.hideGenerations);
  EXPECT_TRUE(in.pdf);
  EXPECT_FALSE(in.doubleFish);
  EXPECT_EQ(in.lineColour, QColor(0, 0, 200));
  EXPECT_EQ(in.compactNumeral(21), "二一");
}

}  // namespace

namespace {

// The printer's headings (the full frame's and the simple one's) keep their
// size where their columns hold them, and are set smaller where the frame
// is too narrow: each ends 3 points short of the next, the last a point
// short of the inner right rule, never across it (页面宽度 150.9 mm: "第二二世" over
// the rules). A full-width glyph of the fixed line is 3 x its size dots.
TEST(GuaFrames, ThePrinterHeadingsAreSetSmallerWhereTheirColumnsCannotHoldThem) {
  const struct {
    int frameWidth;
    bool simple;
    bool kept;  // the headings keep their size (50 printer half units)
  } cases[] = {{470, false, true}, {470, true, true}, {340, false, false}, {340, true, false}};
  for (const auto& c : cases)
    for (const bool front : {true, false}) {
      GuaFrameInputs in = RoundGuaFrameInputs();
      in.geometry.frameWidth = c.frameWidth;
      const GuaFrameBody body = c.simple ? GuaFrameBody::Simple : GuaFrameBody::Printer;
      const PageFrame f = GuaFrameOf(body, in, Page(in, body, front));
      const auto ends = [](const FrameText* t) { return t->x + int(GlyphCount(t->text)) * 3 * t->w * 72 / 600; };
      for (int k = 1; k <= 5; ++k) {
        const FrameText* t = f.Get<FrameText>(Numbered(kLabel, k));
        ASSERT_NE(t, nullptr);
        if (c.kept) {
          EXPECT_EQ(t->w, 50) << c.frameWidth << " " << c.simple << " " << front << " " << k;
        } else {
          EXPECT_LT(t->w, 50) << c.frameWidth << " " << c.simple << " " << front << " " << k;
        }
        if (const FrameText* next = f.Get<FrameText>(Numbered(kLabel, k + 1)); next && k < 5) {
          EXPECT_LE(ends(t), next->x - 3) << c.frameWidth << " " << c.simple << " " << front << " " << k;
        }
      }
      // The simple frame's inner right rule: the last heading stays left of it.
      if (const FrameLine* inner = f.Get<FrameLine>(kInnerRightLine)) {
        EXPECT_LE(ends(f.Get<FrameText>(Numbered(kLabel, 5))), inner->from.x - 1) << c.frameWidth << " " << front;
      }
    }
}

}  // namespace
