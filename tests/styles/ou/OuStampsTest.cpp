// The page-number stamps and the table frames of the Ou-style table, modern
// and lineage layouts: where their rules, texts and page numbers stand on
// each side, and the colours that reach the printer. The page: LEFT 40,
// RIGHT 50, TOP 100, HIGHT 800, W 480 (M2 540 on a front page, 550 on a
// back page; the tables' bottom Bt 820), headings of size 10.
#include <gtest/gtest.h>

#include "../../booktext/MiniGenealogy.h"
#include "../../pages/BookFrameFixture.h"
#include "PrintTestSupport.h"
#include "flows/MemberFlowServices.h"
#include "pages/LegibleTextSize.h"
#include "store/PrintConfig.h"
#include "styles/ou/OuFrames.h"
#include "oucolumns/OuLayoutValues.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuStamps.h"
#include "styles/ou/OuTableFrames.h"

namespace {

using namespace frame_element;

OuFrameValues StampValues() {
  OuFrameValues v;
  static_cast<BookFrameValues&>(v) = RoundBookFrameValues();
  v.style.volumeInBookFont = true;
  v.style.headerRule = false;
  v.doubleFish = true;
  return v;
}

OuStampSettings StampSettings() {
  OuStampSettings s;
  s.headingSize = 10;
  s.lineGlyphs = 28;
  s.colour = QColor(255, 0, 0);
  s.outerBorder = true;
  s.hallName = QStringLiteral("颍川堂");
  s.generationWord = QStringLiteral("世");
  return s;
}

using Stamp = PageFrame (*)(const OuFrameValues&, const OuStampSettings&, const OuStampPage&);

PageFrame Lineage(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page) {
  return OuLineageStamp(v, s, page, 5);
}

// The second table stamp of a PDF page, whose heavy lines set glyphs as
// wide as their size.
PageFrame PdfTable2(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page) {
  OuFrameValues pdf = v;
  pdf.pdf = true;
  return OuTable2Stamp(pdf, s, page);
}

// The modern stamp of a PDF page.
PageFrame PdfModern(const OuFrameValues& v, const OuStampSettings& s, const OuStampPage& page) {
  OuFrameValues pdf = v;
  pdf.pdf = true;
  return OuModernStamp(pdf, s, page);
}

struct Rule {
  QString name;
  POINT from;
  POINT to;
  int width;
};

void ExpectRules(const PageFrame& f, const std::vector<Rule>& rules, const char* what) {
  for (const Rule& r : rules) {
    const FrameLine* l = f.Get<FrameLine>(FrameElementName(r.name));
    ASSERT_NE(l, nullptr) << what << ": " << r.name.toStdString() << "\n" << f.Names().join(u',').toStdString();
    EXPECT_EQ(std::tuple(l->from.x, l->from.y, l->to.x, l->to.y, l->width),
              std::tuple(r.from.x, r.from.y, r.to.x, r.to.y, r.width))
        << what << ": " << r.name.toStdString();
  }
}

const QString kColumn1 = Numbered(kColumnRule, 1);
const QString kColumn2 = Numbered(kColumnRule, 2);

TEST(OuStamps, RulesStandAtTheirPlacesOnEachSide) {
  const struct {
    const char* what;
    Stamp build;
    bool front;
    bool outerBorder;
    std::vector<Rule> rules;
    std::vector<QString> absent;
  } cases[] = {
      {"modern front",
       OuModernStamp,
       true,
       true,
       {{kTopOuterRule, {40, 45}, {560, 45}, 25}, {kTopInnerRule, {40, 50}, {560, 50}, 15}},
       {}},
      {"modern back",
       OuModernStamp,
       false,
       true,
       {{kTopOuterRule, {50, 45}, {570, 45}, 25}, {kTopInnerRule, {50, 50}, {570, 50}, 15}},
       {}},
      {"table front with 表格外框",
       OuTableStamp,
       true,
       true,
       {{kOuterLeftLine, {30, 45}, {30, 820}, 25},
        {kInnerLeftLine, {35, 50}, {35, 815}, 15},
        {kColumn1, {95, 50}, {95, 815}, 15},
        {kColumn2, {150, 50}, {150, 815}, 15},
        {kInnerRightLine, {535, 50}, {535, 815}, 15},
        {kOuterRightLine, {540, 45}, {540, 820}, 25},
        {kTopOuterRule, {30, 45}, {540, 45}, 25},
        {kBottomOuterRule, {30, 820}, {540, 820}, 25},
        {kTopInnerRule, {35, 50}, {535, 50}, 15},
        {kBottomInnerRule, {35, 815}, {535, 815}, 15}},
       {}},
      // Without 表格外框 only the inner border and the column rules; these
      // stand as far from M on a back page as on a front page.
      {"table back without 表格外框",
       OuTableStamp,
       false,
       false,
       {{kInnerLeftLine, {45, 50}, {45, 815}, 15},
        {kColumn1, {105, 50}, {105, 815}, 15},
        {kColumn2, {160, 50}, {160, 815}, 15},
        {kInnerRightLine, {545, 50}, {545, 815}, 15},
        {kBottomInnerRule, {45, 815}, {545, 815}, 15}},
       {kOuterLeftLine, kOuterRightLine, kTopOuterRule, kBottomOuterRule}},
      // The second table stamp always has both borders, of fixed pens.
      {"table 2 front",
       OuTable2Stamp,
       true,
       false,
       {{kOuterLeftLine, {30, 45}, {30, 820}, 35},
        {kColumn1, {95, 50}, {95, 815}, 15},
        {kColumn2, {165, 50}, {165, 815}, 15},
        {kTopOuterRule, {30, 45}, {540, 45}, 35},
        {kBottomInnerRule, {35, 815}, {535, 815}, 15}},
       {}},
      {"table 2 back",
       OuTable2Stamp,
       false,
       false,
       {{kOuterRightLine, {550, 45}, {550, 820}, 35}, {kColumn2, {175, 50}, {175, 815}, 15}},
       {}},
  };
  for (const auto& c : cases) {
    OuStampSettings s = StampSettings();
    s.outerBorder = c.outerBorder;
    const PageFrame f = c.build(StampValues(), s, {c.front, 3});
    ExpectRules(f, c.rules, c.what);
    for (const QString& name : c.absent) EXPECT_FALSE(f.Has(FrameElementName(name))) << c.what << ": " << name.toStdString();
  }
  // The lineage stamp draws no rules.
  const PageFrame lineage = Lineage(StampValues(), StampSettings(), {true, 3});
  for (const FrameElement& e : lineage.Elements())
    EXPECT_FALSE(std::holds_alternative<FrameLine>(e.shape)) << e.name.Text().toStdString();
}

TEST(OuStamps, PageNumbersAreCentredOrAtTheOuterEdge) {
  const struct {
    const char* what;
    Stamp build;
    bool front;
    bool middle;  // 中间页码
    int pageNumber;
    QString text;
    int x;
    int y;
  } cases[] = {
      // "-3-" is 3 characters of 8: centred between M and M2.
      {"modern front", OuModernStamp, true, false, 3, "-3-", 40 + 250 - 12, 810},
      {"modern back", OuModernStamp, false, false, 4, "-4-", 50 + 250 - 12, 810},
      {"table front", OuTableStamp, true, false, 3, "3", 540 - 8, 825},
      {"table back", OuTableStamp, false, false, 4, "4", 50, 825},
      {"table front, 中间页码", OuTableStamp, true, true, 12, "12", 40 + 250 - 5 - 16, 825},
      {"table back, 中间页码", OuTableStamp, false, true, 12, "12", 50 + 250 - 5 - 16, 825},
      {"table 2 front", OuTable2Stamp, true, false, 12, "12", 540 - 16, 840},
      {"table 2 back", OuTable2Stamp, false, true, 12, "12", 50, 840},
      {"lineage front", Lineage, true, false, 3, "-3-", 40 + 250 - 12, 830},
  };
  for (const auto& c : cases) {
    OuStampSettings s = StampSettings();
    s.middlePageNumber = c.middle;
    const PageFrame f = c.build(StampValues(), s, {c.front, c.pageNumber});
    const FrameText* t = f.Get<FrameText>(kFootPageNumber);
    ASSERT_NE(t, nullptr) << c.what;
    EXPECT_EQ(std::tuple(t->form, t->text, t->x, t->y, t->w, t->h),
              std::tuple(FrameText::Form::LineHeavy, c.text, c.x, c.y, 8, 5))
        << c.what;
  }
}

// On a PDF page the heavy page number keeps the height it has on paper
// (the PDF form of the line takes its width as the point size), and a book
// name set above the top margin does not lift the lineage hall name onto
// the paper's edge: it goes no higher than the other stamps' headings.
TEST(OuStamps, PdfNumbersAndTheLineageHallNameStayOnThePage) {
  OuFrameValues v = StampValues();
  v.pdf = true;
  for (const Stamp build : {Stamp(OuModernStamp), Stamp(OuTableStamp), Stamp(OuTable2Stamp), Stamp(Lineage)}) {
    const PageFrame f = build(v, StampSettings(), {true, 3});
    const FrameText* t = f.Get<FrameText>(kFootPageNumber);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::tuple(t->form, t->w, t->h), std::tuple(FrameText::Form::LineHeavy, 12, 5));
  }
  const struct {
    int bookNameOffset;
    int y;
  } cases[] = {{-22, 100 - 80}, {0, 100 - 80}, {30, 100 + 30 - 80}};
  for (const auto& c : cases) {
    v.bookNameOffset = c.bookNameOffset;
    const PageFrame f = Lineage(v, StampSettings(), {true, 3});
    const FrameText* hall = f.Get<FrameText>(kHallName);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->y, c.y) << c.bookNameOffset;
  }
}

// The lineage hall name stands 80 points above the top margin: a top
// margin of 60 would set it above the sheet. It is set lower instead, as
// the other stamps' headings are: on paper from the sheet's top, on a PDF
// page where its glyphs' tops (0.88 of their size above a baseline 5 under
// y) meet the sheet's; a top margin with room leaves it where it was.
TEST(OuStamps, TheLineageHallNameIsSetLowerOnASmallTopMargin) {
  const struct {
    bool pdf;
    int top;
    int y;
    int size;
  } cases[] = {{false, 60, 0, 10}, {true, 60, 4, 10}, {false, 100, 20, 10}, {true, 100, 20, 10}};
  for (const auto& c : cases) {
    OuFrameValues v = StampValues();
    v.pdf = c.pdf;
    v.geometry.topMargin = c.top;
    const FrameText* hall = Lineage(v, StampSettings(), {true, 3}).Get<FrameText>(kHallName);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(std::tuple(hall->y, hall->w, hall->h), std::tuple(c.y, c.size, c.size))
        << (c.pdf ? "PDF" : "paper") << ", top margin " << c.top;
  }
}

TEST(OuStamps, HeadingTextsAndTheirFaces) {
  const struct {
    const char* what;
    Stamp build;
    QString name;
    FrameText::Form form;
    QString text;
    int x;
    int y;
    QString face;
  } cases[] = {
      // Two glyphs drawn 20 wide on paper ending 10 points before M2, 10
      // wide on a PDF page.
      {"modern address", OuModernStamp, kAddress, FrameText::Form::LineHeavy, "福建", 540 - 40 - 10, 20, ""},
      {"modern address on a PDF page", PdfModern, kAddress, FrameText::Form::LineHeavy, "福建", 540 - 20 - 10, 20, ""},
      {"table address", OuTableStamp, kAddress, FrameText::Form::LineMetric, "福建", 50, 20, "隶书"},
      // Three glyphs drawn 20 wide (a size of 10 is the average width of
      // the font's characters) ending 20 points before M2: inside the
      // table's right rules.
      {"table hall name", OuTableStamp, kHallName, FrameText::Form::LineMetric, "颍川堂", 540 - 60 - 20, 20, "隶书"},
      {"table 2 address", OuTable2Stamp, kAddress, FrameText::Form::LineHeavy, "福建", 35, 15, ""},
      {"table 2 hall name", OuTable2Stamp, kHallName, FrameText::Form::LineHeavy, "颍川堂", 540 - 60 - 20, 15, ""},
      {"table 2 hall name on a PDF page", PdfTable2, kHallName, FrameText::Form::LineHeavy, "颍川堂", 540 - 30 - 20, 15, ""},
      {"lineage hall name", Lineage, kHallName, FrameText::Form::LineHeavy, "颍川堂", 50, 20, ""},
  };
  for (const auto& c : cases) {
    const PageFrame f = c.build(StampValues(), StampSettings(), {true, 3});
    const FrameText* t = f.Get<FrameText>(FrameElementName(c.name));
    ASSERT_NE(t, nullptr) << c.what;
    EXPECT_EQ(std::tuple(t->form, t->text, t->x, t->y, t->w, t->h, t->face),
              std::tuple(c.form, c.text, c.x, c.y, 10, 10, c.face))
        << c.what;
  }
}

// The modern stamp's address over the top rules at a larger top-text size:
// on paper its glyphs hang 2.5 x their size from 80 points above the top
// margin down to the outer rule 55 above it, so it is set no larger than
// 10; a PDF line keeps its glyphs on the sheet, up to 28 with a top margin
// of 100. It still ends 10 points before M2.
TEST(OuStamps, TheModernAddressIsSetNoLargerThanTheRoomOverTheRules) {
  const struct {
    bool pdf;
    int size;
    int set;
  } cases[] = {{false, 10, 10}, {false, 20, 10}, {true, 20, 20}, {true, 40, 28}};
  for (const auto& c : cases) {
    OuFrameValues v = StampValues();
    v.pdf = c.pdf;
    OuStampSettings s = StampSettings();
    s.headingSize = c.size;
    const FrameText* t = OuModernStamp(v, s, {true, 3}).Get<FrameText>(kAddress);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::tuple(t->w, t->h, t->x), std::tuple(c.set, c.set, 540 - 2 * c.set * (c.pdf ? 1 : 2) - 10))
        << c.pdf << " " << c.size;
  }
}

// On a frame narrower than the table's address and hall name at the top-text
// size, both are set smaller, by one size, so that the address ends a
// glyph before the hall name begins (at 120 points wide, four and eight
// glyphs of 20 would overlap); the hall name still ends 20 before M2.
TEST(OuStamps, TheTableAddressAndHallNameKeepApartOnANarrowFrame) {
  const struct {
    const char* what;
    Stamp build;
    int advance;  // points a glyph of size 1 takes
  } cases[] = {{"table", OuTableStamp, 2}, {"table 2", OuTable2Stamp, 2}, {"table 2 on a PDF page", PdfTable2, 1}};
  for (const auto& c : cases) {
    for (const bool narrow : {false, true}) {
      OuFrameValues v = StampValues();
      v.address = QStringLiteral("晋江安海");
      v.geometry.frameWidth = narrow ? 120 : 480;
      OuStampSettings s = StampSettings();
      s.headingSize = 10;
      s.hallName = QStringLiteral("西河敦本颍川世德");
      const PageFrame f = c.build(v, s, {true, 3});
      const FrameText* address = f.Get<FrameText>(kAddress);
      const FrameText* hall = f.Get<FrameText>(kHallName);
      ASSERT_TRUE(address && hall) << c.what;
      EXPECT_EQ(address->w, hall->w) << c.what;
      const int glyph = c.advance * address->w;
      EXPECT_LE(address->x + 5 * glyph, hall->x) << c.what << " narrow " << narrow;
      EXPECT_EQ(hall->x + 8 * glyph, 40 + v.geometry.frameWidth + 20 - 20) << c.what;
      EXPECT_EQ(address->w < 10, narrow) << c.what << " set at " << address->w;
    }
  }
}

// The tables' address and hall name over the border at a larger top-text
// size: their glyphs hang 2.5 x their size (the metric line of 表格版式 on
// either face, the heavy line on paper) from 80 points above the top margin
// to the border's top rule, 55 above it (50 without 表格外框), or from 85 to
// the outer rule at 55 (表格配偶 and the horizontal tables); a PDF heavy
// line keeps its glyphs on the sheet, up to 22 with a top margin of 100.
TEST(OuStamps, TheTablesHeadingsAreSetNoLargerThanTheRoomOverTheBorder) {
  const struct {
    const char* what;
    Stamp build;
    bool outerBorder;
    int size;
    int set;
  } cases[] = {
      {"table", OuTableStamp, true, 10, 10},         {"table", OuTableStamp, true, 20, 10},
      {"table, no outer border", OuTableStamp, false, 20, 12},
      {"table 2", OuTable2Stamp, true, 12, 12},      {"table 2", OuTable2Stamp, true, 20, 12},
      {"table 2, PDF", PdfTable2, true, 20, 20},      {"table 2, PDF", PdfTable2, true, 40, 22},
  };
  for (const auto& c : cases) {
    OuStampSettings s = StampSettings();
    s.headingSize = c.size;
    s.outerBorder = c.outerBorder;
    const PageFrame f = c.build(StampValues(), s, {true, 3});
    for (const FrameElementName& name : {kAddress, kHallName}) {
      const FrameText* t = f.Get<FrameText>(name);
      ASSERT_NE(t, nullptr) << c.what;
      EXPECT_EQ(std::pair(t->w, t->h), std::pair(c.set, c.set)) << c.what << " " << c.size;
    }
  }
}

// Over a top margin too small for the line 80 (85) points above it, the
// tables' address and hall name and the modern address are set lower, from
// the sheet's top, rather than above it: a hanging line's glyphs from y 0
// down to the border's top rule at most, a PDF heavy line with its glyphs'
// tops on the sheet and its baseline above the rule. The form takes top
// margins from 70 points (the frame's outer rule 71 above it).
TEST(OuStamps, AHeadingLineOverASmallTopMarginStandsOnTheSheet) {
  const struct {
    const char* what;
    Stamp build;
    bool pdfHeavy;
  } cases[] = {{"table", OuTableStamp, false},   {"table 2", OuTable2Stamp, false}, {"table 2, PDF", PdfTable2, true},
               {"modern", OuModernStamp, false}, {"modern, PDF", PdfModern, true}};
  for (const auto& c : cases) {
    for (const int top : {70, 79, 84}) {
      OuFrameValues v = StampValues();
      v.geometry.topMargin = top;
      v.address = QStringLiteral("晋江安海");
      const PageFrame f = c.build(v, StampSettings(), {true, 3});
      for (const FrameElementName& name : {kAddress, kHallName}) {
        const FrameText* t = f.Get<FrameText>(name);
        if (!t) continue;
        const double glyphTop = c.pdfHeavy ? t->y + 5 - 0.88 * t->w : t->y;
        const double glyphFoot = c.pdfHeavy ? t->y + 5 + 0.12 * t->w : t->y + 2.5 * t->h;
        EXPECT_GE(glyphTop, 0) << c.what << " top " << top << " at " << t->y << " size " << t->w;
        EXPECT_LE(glyphFoot, top - 55) << c.what << " top " << top << " at " << t->y << " size " << t->w;
        EXPECT_GE(t->w, c.pdfHeavy ? 5 : 3) << c.what << " top " << top;
      }
    }
  }
}

// The lineage stamp's hall name, 80 points over the top margin, stands on
// the sheet and above the 世系 heading (35 over it) at a large top-text size
// too, on either face: at 40 a PDF line's glyphs, reaching 0.88 of the size
// above a baseline 5 under its y, stood 10 points above the sheet.
TEST(OuStamps, TheLineageHallNameStandsOnTheSheetAboveItsHeading) {
  for (const bool pdf : {false, true}) {
    for (const int size : {10, 40}) {
      for (const int top : {100, 84}) {
        OuFrameValues v = StampValues();
        v.pdf = pdf;
        v.geometry.topMargin = top;
        OuStampSettings s = StampSettings();
        s.headingSize = size;
        const FrameText* t = Lineage(v, s, {true, 3}).Get<FrameText>(kHallName);
        ASSERT_NE(t, nullptr);
        const double glyphTop = pdf ? t->y + 5 - 0.88 * t->w : t->y;
        const double glyphFoot = pdf ? t->y + 5 + 0.12 * t->w : t->y + 2.5 * t->h;
        SCOPED_TRACE(std::to_string(pdf) + " size " + std::to_string(size) + " top " + std::to_string(top));
        EXPECT_GE(glyphTop, 0) << t->y << " " << t->w;
        EXPECT_LE(glyphFoot, top - 35) << t->y << " " << t->w;
        EXPECT_GE(t->w, pdf ? 5 : 3);
        // A size the room holds is kept.
        if (size == 10) {
          EXPECT_EQ(std::tuple(t->y, t->w), std::tuple(top - 80, 10));
        }
      }
    }
  }
}

// The ruler's labels stand in rows 25 points apart left of the first column
// (50 right of the margin): at an address size of 36 points (150 half
// units) they are set at the size a row holds (52), as the names are.
TEST(OuStamps, LineageLabelsKeepWithinTheirRows) {
  OuFrameValues v = StampValues();
  v.addressGlyph = 150;
  const PageFrame f = Lineage(v, StampSettings(), {true, 3});
  for (const FrameElementName& name : {kStampHeading, Numbered(kGenerationLabel, 0), Numbered(kGenerationLabel, 27)}) {
    const FrameText* t = f.Get<FrameText>(name);
    const std::string shown = static_cast<const QString&>(name).toStdString();
    ASSERT_NE(t, nullptr) << shown;
    EXPECT_EQ(std::tuple(t->w, t->cellWidth), std::tuple(52, 52)) << shown;
  }
}

// Twenty-eight labels from the first generation down the margin, 25 points
// apart, whatever the page holds, under the heading 世系.
TEST(OuStamps, LineageLabelsRunDownTheMargin) {
  for (const bool front : {true, false}) {
    const int m = front ? 40 : 50;
    const PageFrame f = Lineage(StampValues(), StampSettings(), {front, 3});
    const FrameText* heading = f.Get<FrameText>(kStampHeading);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(std::tuple(heading->form, heading->text, heading->x, heading->y),
              std::tuple(FrameText::Form::Block, QStringLiteral("世系"), m, 65));
    for (int i = 0; i < 28; ++i) {
      const FrameText* label = f.Get<FrameText>(Numbered(kGenerationLabel, i));
      ASSERT_NE(label, nullptr) << i;
      EXPECT_EQ(std::tuple(label->form, label->text, label->x, label->y),
                std::tuple(FrameText::Form::Block, QStringLiteral("%1世").arg(5 + i), m, 100 + 25 * i));
      // Glyphs of 地址字号, 竖行显示字数 a line, nothing below HIGHT.
      EXPECT_EQ(std::tuple(label->w, label->h, label->cellWidth, label->count, label->bottom),
                std::tuple(40, 40, 40, 28, 800));
    }
    EXPECT_FALSE(f.Has(Numbered(kGenerationLabel, 28)));
  }
  // The configuration's generation word, "世" when it has none.
  OuLayoutValues layout;
  PrintConfig config;
  EXPECT_EQ(OuStampSettingsOf(layout, config).generationWord, QStringLiteral("世"));
  config.m_strGenerationWord = QStringLiteral("代");
  EXPECT_EQ(OuStampSettingsOf(layout, config).generationWord, QStringLiteral("代"));
}

// What reaches the printer: 彩色 turns every rule of both table stamps into
// the colour; without it the second stamp's column rules keep the colour.
TEST(OuStamps, ColouredRulesReachThePrinter) {
  const QColor red(255, 0, 0), black(0, 0, 0);
  const struct {
    const char* what;
    Stamp build;
    bool coloured;
    int redLines;
    int blackLines;
  } cases[] = {
      {"table, 彩色", OuTableStamp, true, 10, 0},
      {"table", OuTableStamp, false, 0, 10},
      {"table 2, 彩色", OuTable2Stamp, true, 10, 0},
      {"table 2", OuTable2Stamp, false, 2, 8},
  };
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  for (const auto& c : cases) {
    RecordedSurface rs{0};
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
    OuStampSettings s = StampSettings();
    s.coloured = c.coloured;
    DrawPageFrame(rs.surface, c.build(StampValues(), s, {true, 3}), MemberFlowServices());
    int reds = 0, blacks = 0;
    for (const RecordedCall& line : rs.Calls(QStringLiteral("line"))) {
      ASSERT_TRUE(line.pen.has_value());
      reds += line.pen->colour == red;
      blacks += line.pen->colour == black;
    }
    EXPECT_EQ(reds, c.redLines) << c.what << "\n" << rs.Dump().toStdString();
    EXPECT_EQ(blacks, c.blackLines) << c.what;
  }
}

// The stamps print counter + 起始页码 - 1 on either side: the number the
// layouts record for the page's members. A run begun under 反面 stamps its
// first page 2, where the frames, which give the first page 起始页码
// whatever its side, print 1.
TEST(OuStamps, StampsNumberTheirPagesFromTheCounter) {
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  MiniGenealogy g;
  const struct {
    bool frontFirst;
    std::vector<QString> log;
  } cases[] = {
      // Logged as drawn: the modern stamp sets "-1-".
      {true, {"1|StampModernPageFront|-1-", "2|StampTablePageBack|2", "3|DrawTableFrameFront|3"}},
      {false, {"1|StampModernPageBack|-2-", "2|StampTablePageFront|3", "3|DrawTableFrameBack|3"}},
  };
  for (const auto& c : cases) {
    RecordedSurface rs{0};
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    OuLayoutValues layout;
    layout.firstPageNumber = 1;
    layout.frontFirst = c.frontFirst;
    PrintConfig config;
    config.m_strPageNumerals = QStringLiteral("0");
    OuPageRun run(rs.surface, g.tree, layout, config);
    run.StartRun();
    run.OpenFirstPage(run.decorations.modernStamp, 0);
    int y = 0, y2 = 0;
    run.NextPageTable(&y, &y2);
    run.NextPageTableFramed(&y, &y2);
    run.CloseLastPage();
    std::vector<QString> log;
    for (const BookFrameLogEntry& e : run.frameLog)
      log.push_back(QStringLiteral("%1|%2|%3").arg(e.page).arg(e.routine, e.pageText));
    EXPECT_EQ(log, c.log) << c.frontFirst;
  }
}

// ---- The table frame and the horizontal register frame ----

OuFramePage TablePage(bool front, const QString& number = QStringLiteral("12")) {
  return {front, number, front ? QStringLiteral("甲子年") : QStringLiteral("乙丑年"), QString()};
}

TEST(OuTableFrames, TheTableFrameReachesTwentyPointsBelowThePage) {
  const struct {
    const char* what;
    bool front;
    std::vector<Rule> rules;
    int textX;
  } cases[] = {
      {"front",
       true,
       {{kFoldLine, {70, 39}, {70, 810}, 25},
        {kInnerFoldLine, {78, 37}, {78, 812}, 15},
        {kColumn1, {138, 37}, {138, 812}, 15},
        {kColumn2, {208, 37}, {208, 812}, 15},
        {kOuterRightLine, {540, 29}, {540, 820}, 25},
        {kBottomOuterRule, {15, 820}, {540, 820}, 25},
        {kBottomInnerRule, {15, 812}, {532, 812}, 15}},
       65},
      // The column rules keep their distances from the left border: not
      // mirrored onto the fold's side.
      {"back",
       false,
       {{kOuterLeftLine, {50, 29}, {50, 820}, 25},
        {kColumn1, {118, 37}, {118, 812}, 15},
        {kColumn2, {188, 37}, {188, 812}, 15},
        {kFoldLine, {520, 39}, {520, 810}, 25},
        {kBottomOuterRule, {50, 820}, {575, 820}, 25}},
       525},
  };
  for (const auto& c : cases) {
    const PageFrame f =
        c.front ? OuTableFrontFrame(StampValues(), TablePage(true)) : OuTableBackFrame(StampValues(), TablePage(false));
    ExpectRules(f, c.rules, c.what);
    EXPECT_FALSE(f.Has(kTopBandRule)) << c.what;
    EXPECT_FALSE(f.Has(kNameBandRule)) << c.what;
    EXPECT_FALSE(f.Has(kHeaderRule)) << c.what;
    // The volume under the deeper fish tail, its small glyph (16 points) a
    // point below the usual 50, the date after its two glyphs.
    EXPECT_EQ(f.Get<FrameText>(kVolume)->y, 351) << c.what;
    const FrameText* date = f.Get<FrameText>(kDate);
    EXPECT_EQ(std::tuple(date->x, date->y, date->text), std::tuple(c.textX, 383, TablePage(c.front).generationDate))
        << c.what;
    const FrameText* foot = f.Get<FrameText>(kFootPageNumber);
    ASSERT_NE(foot, nullptr) << c.what;
    EXPECT_EQ(std::tuple(foot->text, foot->y), std::tuple(QStringLiteral("12"), 830)) << c.what;
    EXPECT_EQ(f.Get<FrameText>(kAddress)->face, QStringLiteral("黑体")) << c.what;  // the date's face
  }
  const PageFrame front = OuTableFrontFrame(StampValues(), TablePage(true));
  const std::vector<POINT>& tail = front.Get<FrameFill>(kUpperFishTail)->points;
  ASSERT_EQ(tail.size(), 4u);
  EXPECT_EQ(std::tuple(tail[0].x, tail[0].y, tail[2].x, tail[2].y, tail[3].x, tail[3].y),
            std::tuple(15, 300, 70, 355, 15, 325));
}

// With Chinese digits the page number follows the date in the fold strip,
// and nothing stands under the border.
TEST(OuTableFrames, ChineseDigitsJoinTheDateInTheFoldStrip) {
  OuFrameValues v = StampValues();
  v.chineseDigits = true;
  for (const bool front : {true, false}) {
    const OuFramePage page = TablePage(front, QStringLiteral("一二"));
    const PageFrame f = front ? OuTableFrontFrame(v, page) : OuTableBackFrame(v, page);
    EXPECT_EQ(f.Get<FrameText>(kDate)->text, page.generationDate + QStringLiteral(" 一二"));
    EXPECT_FALSE(f.Has(kFootPageNumber));
    EXPECT_FALSE(f.Has(kFoldPageNumber));
  }
  // Without a page number the date stands alone.
  v.noPageNumber = true;
  const PageFrame alone = OuTableFrontFrame(v, TablePage(true, QStringLiteral("一二")));
  EXPECT_EQ(alone.Get<FrameText>(kDate)->text, QStringLiteral("甲子年"));
}

OuRegisterPage RegisterPage(bool front, bool first) {
  OuRegisterPage page;
  page.front = front;
  page.firstPage = first;
  page.pageNumber = QStringLiteral("12");
  page.heading = QStringLiteral("第 三世 代（永）");
  page.frontDate = QStringLiteral("甲子年续修");
  page.lineGlyphs = 28;
  return page;
}

TEST(OuTableFrames, TheRegisterFrameHasItsHeaderBandOnTheFirstPageOnly) {
  const OuFrameValues v = StampValues();
  const PageFrame first = OuHorizontalRegisterFrame(v, RegisterPage(true, true));
  ExpectRules(first,
              {{kOuterLeftLine, {30, 45}, {30, 820}, 25},
               {kInnerRightLine, {535, 50}, {535, 815}, 15},
               {kBottomOuterRule, {30, 820}, {540, 820}, 25},
               {Numbered(kHeaderBandRule, 1), {35, 90}, {535, 90}, 15},
               {Numbered(kHeaderBandRule, 2), {35, 130}, {535, 130}, 15}},
              "first page");
  // The address 3 points clear of the inner left rule (M - 5 = 35): from
  // the rule itself a small address's first glyph stood on it.
  const FrameText* address = first.Get<FrameText>(kAddress);
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(std::tuple(address->form, address->x, address->y, address->w, address->count, address->face),
            std::tuple(FrameText::Form::Block, 35 + 3, 55, 40, 28, QStringLiteral("黑体")));
  // Glyphs of 40 half units at 600 dpi are 9 points: the heading's nine
  // characters centred between M and M2.
  const FrameText* heading = first.Get<FrameText>(kRegisterHeading);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(std::tuple(heading->text, heading->x, heading->y),
            std::tuple(QStringLiteral("第 三世 代（永）"), 40 + (500 - 81) / 2 - 5, 95));
  // Each in its 40-point band, 5 points under the rule above it and 3 clear
  // of the rule under it: taller glyphs are set smaller, down to the
  // smallest legible size.
  for (const FrameText* text : {address, heading})
    EXPECT_EQ(std::pair(text->roomHeight, text->roomSmallest), std::pair(32, SmallestLegibleHalfUnits(v.dpi)))
        << text->text.toStdString();
  // The date as typed above the border, its last line ending 60 points
  // above the top margin.
  const FrameText* date = first.Get<FrameText>(kDate);
  EXPECT_EQ(std::tuple(date->form, date->text, date->x, date->y, date->raiseByGlyphHeight, date->count),
            std::tuple(FrameText::Form::Block, QStringLiteral("甲子年续修"), 35, 40, 60, 100));

  for (const bool front : {true, false}) {
    const PageFrame later = OuHorizontalRegisterFrame(v, RegisterPage(front, false));
    EXPECT_TRUE(later.Names().filter(kHeaderBandRule).isEmpty());
    EXPECT_FALSE(later.Has(kAddress));
    EXPECT_FALSE(later.Has(kRegisterHeading));
    // Arabic digits under the border: ending at M2 on a front page, from
    // M - 5 on a back page.
    const FrameText* number = later.Get<FrameText>(kFootPageNumber);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(
        std::tuple(number->form, number->x, number->y, number->glyphsBack),
        front ? std::tuple(FrameText::Form::LineRight, 540, 830, 2) : std::tuple(FrameText::Form::Line, 45, 830, 0));
  }
}

TEST(OuTableFrames, TheRegisterHeadingNamesTheStartGeneration) {
  MiniGenealogy g;
  g.tree.theGenerationNameMap[3] = QStringLiteral("永");
  const QString heading = OuRegisterHeading(g.tree, g.tree.Config(), 3);
  EXPECT_TRUE(heading.startsWith(u'第')) << heading.toStdString();
  EXPECT_TRUE(heading.endsWith(QStringLiteral("代（永）"))) << heading.toStdString();
  EXPECT_TRUE(heading.contains(u'三')) << heading.toStdString();
  // A generation without a name has no empty brackets after its numeral.
  EXPECT_TRUE(OuRegisterHeading(g.tree, g.tree.Config(), 4).endsWith(u'代'));
  EXPECT_FALSE(OuRegisterHeading(g.tree, g.tree.Config(), 4).contains(u'（'));
}

}  // namespace
