// The family, PDF family and register frames and the closing texts of a
// family page as element lists. The page: LEFT 40, RIGHT 50, TOP 100,
// HIGHT 800, W 480; x0 15, x1 70, x2 540 on a front page; b1 520, b2 575
// (PDF: E 550) on a back page; fish tail at 300, hall name at 600, top band
// at 85, name band 70 below the top.
#include <gtest/gtest.h>

#include "OuFrameFixture.h"
#include "print/PrintRX.h"
#include "styles/ou/OuFamilyFrames.h"
#include "styles/ou/OuFrames.h"
#include "styles/ou/OuRangeTexts.h"

namespace {

using namespace frame_element;

OuFamilyPage FamilyPage(bool front) {
  OuFamilyPage p;
  p.front = front;
  p.pageNumber = QStringLiteral("12");
  return p;
}

using Points = std::vector<std::pair<int, int>>;

Points FamilyPointsOf(const std::vector<POINT>& points) {
  Points out;
  for (const POINT& p : points) out.emplace_back(p.x, p.y);
  return out;
}

std::tuple<int, int, int, int> FamilyEnds(const FrameLine* l) {
  return l ? std::tuple(l->from.x, l->from.y, l->to.x, l->to.y) : std::tuple(-1, -1, -1, -1);
}

// On paper the family page is the classic page without the texts the page
// gets when it closes; the address is set in the date's face.
TEST(OuFamilyFrames, ThePrinterFrameIsTheClassicBorderWithoutTheClosingTexts) {
  for (bool front : {true, false}) {
    SCOPED_TRACE(front);
    const PageFrame f = front ? OuFamilyFrontFrame(RoundOuFrameValues(), FamilyPage(true))
                              : OuFamilyBackFrame(RoundOuFrameValues(), FamilyPage(false));
    for (const FrameElementName& gone : {kVolume, kDate, kFootPageNumber, kFoldPageNumber})
      EXPECT_FALSE(f.Has(gone)) << gone.Text().toStdString();
    EXPECT_EQ(FamilyEnds(f.Get<FrameLine>(kFoldLine)),
              front ? std::tuple(70, 39, 70, 790) : std::tuple(520, 39, 520, 790));
    EXPECT_EQ(FamilyEnds(f.Get<FrameLine>(kTopOuterRule)),
              front ? std::tuple(15, 29, 540, 29) : std::tuple(50, 29, 575, 29));
    EXPECT_EQ(FamilyEnds(f.Get<FrameLine>(kNameBandRule)),
              front ? std::tuple(78, 170, 532, 170) : std::tuple(58, 170, 512, 170));
    ASSERT_NE(f.Get<FrameText>(kAddress), nullptr);
    EXPECT_EQ(f.Get<FrameText>(kAddress)->face, QStringLiteral("黑体"));
    EXPECT_EQ(FamilyPointsOf(f.Get<FrameFill>(kLowerFishTail)->points),
              front ? Points({{15, 600}, {70, 600}, {70, 572}, {15, 585}})
                    : Points({{520, 600}, {575, 600}, {575, 585}, {520, 572}}));
    EXPECT_EQ(f.Get<FrameText>(kHallName)->y, 600);
    EXPECT_EQ(f.Get<FrameText>(kBookTitle)->y, 60);
  }
  // One fish tail only with FISH "0".
  OuFrameValues one = RoundOuFrameValues();
  one.doubleFish = false;
  EXPECT_FALSE(OuFamilyFrontFrame(one, FamilyPage(true)).Has(kLowerFishTail));
}

TEST(OuFamilyFrames, ThePdfFrameHasAGeometryOfItsOwn) {
  const PageFrame front = OuFamilyFrontFrame(RoundOuFrameValues(true), FamilyPage(true));
  const PageFrame back = OuFamilyBackFrame(RoundOuFrameValues(true), FamilyPage(false));
  EXPECT_EQ(FamilyPointsOf(front.Get<FramePolyline>(kOuterFrame)->points),
            Points({{40, 29}, {540, 29}, {540, 800}, {40, 800}}));
  EXPECT_EQ(FamilyPointsOf(front.Get<FramePolyline>(kInnerFrame)->points),
            Points({{40, 37}, {532, 37}, {532, 792}, {40, 792}}));
  EXPECT_EQ(FamilyPointsOf(back.Get<FramePolyline>(kOuterFrame)->points),
            Points({{550, 29}, {50, 29}, {50, 800}, {550, 800}}));
  EXPECT_EQ(FamilyPointsOf(back.Get<FramePolyline>(kInnerFrame)->points),
            Points({{550, 37}, {58, 37}, {58, 792}, {550, 792}}));
  EXPECT_EQ(front.Get<FramePolyline>(kOuterFrame)->width, 20);
  EXPECT_EQ(front.Get<FramePolyline>(kInnerFrame)->width, 10);
  // The name band ends at 名称栏位置 below the top, as on paper, where the
  // columns' texts begin 5 points lower.
  EXPECT_EQ(FamilyEnds(front.Get<FrameLine>(kNameBandRule)), std::tuple(78, 170, 532, 170));
  EXPECT_EQ(FamilyEnds(back.Get<FrameLine>(kTopBandRule)), std::tuple(58, 85, 512, 85));
  EXPECT_EQ(FamilyEnds(front.Get<FrameLine>(kFoldLine)), std::tuple(70, 37, 70, 792));
  EXPECT_EQ(FamilyEnds(back.Get<FrameLine>(kFoldLine)), std::tuple(520, 37, 520, 792));
  EXPECT_EQ(front.Get<FrameLine>(kFoldLine)->width, 20);
  EXPECT_EQ(FamilyPointsOf(front.Get<FrameFill>(kUpperFishTail)->points),
            Points({{40, 300}, {70, 300}, {70, 355}, {40, 325}}));
  EXPECT_EQ(FamilyPointsOf(back.Get<FrameFill>(kUpperFishTail)->points),
            Points({{520, 300}, {550, 300}, {550, 325}, {520, 355}}));
  EXPECT_EQ(FamilyPointsOf(back.Get<FrameFill>(kLowerFishTail)->points),
            Points({{520, 600}, {550, 600}, {550, 575}, {520, 545}}));
  // The strokes are white in the PDF colour, black again after them.
  const QStringList names = front.Names();
  const qsizetype stroke = names.indexOf(FishTailStroke(kUpperFishTail, 1));
  EXPECT_EQ(names.value(stroke - 1), kUpperFishTail + QStringLiteral(" white"));
  EXPECT_EQ(names.value(stroke + 2), kUpperFishTail + QStringLiteral(" black"));
  // The address: the title's face outside a front page, the face in force
  // 25 points left of a back page.
  EXPECT_EQ(std::tuple(front.Get<FrameText>(kAddress)->x, front.Get<FrameText>(kAddress)->face),
            std::tuple(545, QStringLiteral("隶书")));
  EXPECT_EQ(std::tuple(back.Get<FrameText>(kAddress)->x, back.Get<FrameText>(kAddress)->face),
            std::tuple(25, QString()));
  // The volume under the deeper fish tail (F + 50), the date after it
  // (F + 32 + 65), each lowered by the 11 points a PDF glyph of size 60
  // hangs above its y; the date against the page edge up front.
  EXPECT_EQ(front.Get<FrameText>(kVolume)->y, 350 + 11);
  EXPECT_EQ(
      std::tuple(front.Get<FrameText>(kDate)->x, front.Get<FrameText>(kDate)->y, front.Get<FrameText>(kDate)->text),
      std::tuple(50, 397 + 11, QStringLiteral("甲子年")));
  EXPECT_EQ(std::tuple(back.Get<FrameText>(kDate)->x, back.Get<FrameText>(kDate)->text),
            std::tuple(525, QStringLiteral("乙丑年")));
  // The hall name ends at the margin up front, 25 points below H.
  EXPECT_EQ(std::tuple(front.Get<FrameText>(kHallName)->x, front.Get<FrameText>(kHallName)->glyphsBack,
                       front.Get<FrameText>(kHallName)->y),
            std::tuple(65, 1, 625));
  EXPECT_EQ(back.Get<FrameText>(kHallName)->x, 525);
}

// A PDF back page's address stands 25 points left of the frame (the back
// margin, 50), its glyphs running in towards it; glyphs wider than 20
// points would stand on the frame's rules: their column stands further out,
// ending 5 points short of the frame (a 30-point glyph from 15).
TEST(OuFamilyFrames, APdfBackPagesAddressEndsShortOfTheFrame) {
  const struct {
    int glyph;  // half units: a PDF glyph a fifth of it wide
    int x;
  } cases[] = {{60, 25}, {100, 25}, {125, 20}, {150, 15}};
  for (const auto& c : cases) {
    OuFrameValues v = RoundOuFrameValues(true);
    v.addressGlyph = c.glyph;
    const FrameText* address = OuFamilyBackFrame(v, FamilyPage(false)).Get<FrameText>(kAddress);
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->x, c.x) << c.glyph;
    EXPECT_LE(address->x + c.glyph / 5, 50 - 5) << c.glyph;
  }
}

// The PDF strip keeps the stored fish tails where the texts under the upper
// one have room, moves them where a long volume and date need more (the
// hall name down as far as it still ends above the foot, then the fish tail
// up), and sets all its texts smaller by one share where a long book name
// leaves even that too little.
TEST(OuFamilyFrames, ThePdfStripMovesItsFishTailsElseSetsItsTextsSmaller) {
  const struct {
    const char* what;
    int volumeGlyphs;  // of 上卷一之二三四五
    int dateGlyphs;    // of 甲子年冬月吉日重修续修
    int titleGlyphs;   // of 颍川陈氏大宗族谱
    int fishTail;      // where the places are kept or moved
    int hallName;
  } cases[] = {
      {"room", 2, 3, 4, 300, 600},
      {"long volume and date", 8, 11, 4, 212, 731},
      {"long book name too", 8, 11, 8, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OuFrameValues v = RoundOuFrameValues(true);
    v.dpi = CPrintRX::kPdfResolution;
    v.volume = QStringLiteral("上卷一之二三四五").left(c.volumeGlyphs);
    v.volumeGlyph = v.dateGlyph = 100;
    v.frontDate = QStringLiteral("甲子年冬月吉日重修续修").left(c.dateGlyphs);
    v.bookTitle = QStringLiteral("颍川陈氏大宗族谱").left(c.titleGlyphs);
    const OuPdfFamilyStrip strip = OuPdfFamilyStripOf(v, false, QStringLiteral("12"));
    const OuFrameValues& s = strip.values;
    if (c.fishTail > 0) {
      EXPECT_EQ(std::tuple(s.fishTailY, s.hallNameY), std::tuple(c.fishTail, c.hallName));
      EXPECT_EQ(std::tuple(s.bookNameGlyph, s.volumeGlyph, s.dateGlyph, s.hallGlyph), std::tuple(116, 100, 100, 80));
      continue;
    }
    // One share for all four texts.
    const double share = s.dateGlyph / 100.0;
    EXPECT_LT(share, 1);
    EXPECT_EQ(s.volumeGlyph, s.dateGlyph);
    EXPECT_NEAR(s.bookNameGlyph / 116.0, share, 0.01);
    EXPECT_NEAR(s.hallGlyph / 80.0, share, 0.02);
  }
}

TEST(OuFamilyFrames, ThePdfFramesPageNumberDateAndClosingTexts) {
  const struct {
    const char* what;
    bool front;
    bool left;     // 左边页码
    bool chinese;  // PAGE not "0"
    bool noPage;   // PRINT_DELETE_PAGE
    bool hide;     // 隐藏世代
    bool closing;  // the layout writes them as the page closes
    QString foot;  // "FORM X", empty: none
    QString fold;  // the strip's date or page text
  } cases[] = {
      {"front right", true, false, false, false, false, false, "right 540", "甲子年"},
      {"front left", true, true, false, false, false, false, "line 60", "甲子年"},
      {"back right", false, false, false, false, false, false, "line 50", "乙丑年"},
      {"back left", false, true, false, false, false, false, "right 530", "乙丑年"},
      {"deleted", true, false, false, true, false, false, "", "甲子年"},
      {"hidden generations", true, false, false, false, true, false, "right 540", ""},
      {"chinese", true, false, true, false, false, false, "", "12"},
      {"chinese deleted", true, false, true, true, false, false, "", "甲子年"},
      {"closing", true, false, false, false, false, true, "", ""},
      {"closing chinese", false, false, true, false, false, true, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OuFrameValues v = RoundOuFrameValues(true);
    v.pageNumberLeft = c.left;
    v.chineseDigits = c.chinese;
    v.noPageNumber = c.noPage;
    v.hideGenerations = c.hide;
    OuFamilyPage page = FamilyPage(c.front);
    page.closingTexts = c.closing;
    const PageFrame f = c.front ? OuFamilyFrontFrame(v, page) : OuFamilyBackFrame(v, page);
    const FrameText* foot = f.Get<FrameText>(kFootPageNumber);
    const QString footSeen =
        foot ? QStringLiteral("%1 %2").arg(foot->form == FrameText::Form::LineRight ? "right" : "line").arg(foot->x)
             : QString();
    EXPECT_EQ(footSeen, c.foot);
    const FrameText* date = f.Get<FrameText>(kDate);
    const FrameText* number = f.Get<FrameText>(kFoldPageNumber);
    EXPECT_FALSE(date && number);  // one text in the strip below the volume
    const QString fold = date ? date->text : number ? number->text : QString();
    EXPECT_EQ(fold, c.fold);
    EXPECT_EQ(f.Has(kVolume), !c.closing);
    if (number) {
      EXPECT_EQ(number->form, FrameText::Form::Vertical);
    }
  }
}

TEST(OuFamilyFrames, TheRegisterFrameBoxesItsStripAndHeadsTheFirstPage) {
  OuFrameValues v = RoundOuFrameValues();
  v.doubleFish = false;  // FISH "0": the boxed strip
  v.bookNameOffset = 150;
  v.fishTailY = 100;  // the volume box's height here
  v.hallNameY = 120;  // the hall box's height
  OuFamilyPage headed = FamilyPage(true);
  headed.addressHeader = true;
  const PageFrame front = OuRegisterFrontFrame(v, headed);
  const PageFrame plain = OuRegisterFrontFrame(v, FamilyPage(true));
  const PageFrame back = OuRegisterBackFrame(v, headed);
  EXPECT_EQ(FamilyEnds(front.Get<FrameLine>(kFoldLine)), std::tuple(70, 32, 70, 800));
  EXPECT_EQ(FamilyEnds(front.Get<FrameLine>(kInnerFoldLine)), std::tuple(75, 37, 75, 795));
  EXPECT_EQ(front.Get<FrameLine>(kInnerFoldLine)->width, 15);  // LINE_INTER, drawn thick
  EXPECT_EQ(FamilyEnds(front.Get<FrameLine>(kTopOuterRule)), std::tuple(70, 32, 540, 32));
  EXPECT_EQ(FamilyEnds(front.Get<FrameLine>(kBottomInnerRule)), std::tuple(75, 795, 535, 795));
  EXPECT_EQ(FamilyEnds(back.Get<FrameLine>(kOuterLeftLine)), std::tuple(50, 32, 50, 800));
  EXPECT_EQ(FamilyEnds(back.Get<FrameLine>(kFoldLine)), std::tuple(520, 32, 520, 800));
  // The address header: the bands stop short of a 35-point column.
  EXPECT_EQ(FamilyEnds(front.Get<FrameLine>(kTopBandRule)), std::tuple(75, 85, 500, 85));
  EXPECT_EQ(FamilyEnds(back.Get<FrameLine>(kNameBandRule)), std::tuple(55, 170, 479, 170));
  EXPECT_EQ(FamilyEnds(plain.Get<FrameLine>(kTopBandRule)), std::tuple(75, 85, 535, 85));
  EXPECT_FALSE(plain.Has(kAddress));
  const FrameText* address = front.Get<FrameText>(kAddress);
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(std::tuple(address->x, address->y, address->centreSpan, address->face),
            std::tuple(500, 42, 35, QStringLiteral("隶书")));
  EXPECT_EQ(back.Get<FrameText>(kAddress)->x, 480);
  // The strip x0 15 .. x1 70: boxes inset 5, tails of six points.
  const FrameBox* box = front.Get<FrameBox>(kFoldBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(std::tuple(box->rect.left, box->rect.top, box->rect.right, box->rect.bottom, box->width),
            std::tuple(15, 32, 70, 800, 25));
  const FrameBox* title = front.Get<FrameBox>(kTitleBox);
  EXPECT_EQ(std::tuple(title->rect.left, title->rect.top, title->rect.right, title->rect.bottom, title->width),
            std::tuple(20, 37, 65, 187, 15));
  EXPECT_EQ(FamilyPointsOf(front.Get<FrameFill>(kTitleBoxTopTail)->points),
            Points({{20, 37}, {65, 37}, {65, 67}, {42, 57}, {20, 67}, {20, 37}}));
  EXPECT_EQ(FamilyPointsOf(front.Get<FrameFill>(kHallBoxFootTail)->points),
            Points({{20, 795}, {65, 795}, {65, 765}, {42, 775}, {20, 765}, {20, 795}}));
  // The hall box: 120 points up from the inner bottom, its tails crossed by
  // white strokes 15 wide.
  EXPECT_EQ(std::tuple(front.Get<FrameBox>(kHallBox)->rect.top, front.Get<FrameBox>(kHallBox)->rect.bottom),
            std::tuple(675, 795));
  const FrameLine* erase = front.Get<FrameLine>(FishTailStroke(kHallBoxTopTail, 2));
  ASSERT_NE(erase, nullptr);
  EXPECT_EQ(std::tuple(erase->stroke, erase->width), std::tuple(FrameLine::Stroke::Erase, 15));
  EXPECT_EQ(FamilyEnds(erase), std::tuple(20, 700, 42, 690));
  EXPECT_EQ(front.Get<FrameBox>(kVolumeBox)->rect.bottom, 292);
  EXPECT_EQ(std::tuple(front.Get<FrameBox>(kDateBox)->rect.top, front.Get<FrameBox>(kDateBox)->rect.bottom),
            std::tuple(297, 670));
  // The texts centred in the strip: the title's, the volume's and the hall
  // name's offset from the title's glyph, the date's from its own; both
  // sides show the front date.
  for (const auto& [name, y, measure] : {std::tuple(kBookTitle, 67, 116), std::tuple(kVolume, 197, 116),
                                         std::tuple(kDate, 297, 60), std::tuple(kHallName, 710, 116)}) {
    const FrameText* t = front.Get<FrameText>(name);
    ASSERT_NE(t, nullptr) << name.Text().toStdString();
    EXPECT_EQ(std::tuple(t->x, t->y, t->centreSpan, t->measureSize), std::tuple(20, y, 45, measure))
        << name.Text().toStdString();
  }
  EXPECT_EQ(back.Get<FrameText>(kDate)->text, QStringLiteral("甲子年"));
  EXPECT_EQ(back.Get<FrameText>(kBookTitle)->x, 525);
  // FISH not "0": no strip at all, only the border and the page number.
  OuFrameValues two = v;
  two.doubleFish = true;
  const PageFrame bare = OuRegisterFrontFrame(two, FamilyPage(true));
  for (const FrameElementName& gone : {kFoldBox, kTitleBox, kBookTitle, kVolume, kDate, kHallName})
    EXPECT_FALSE(bare.Has(gone)) << gone.Text().toStdString();
  EXPECT_TRUE(bare.Has(kFootPageNumber));
}

TEST(OuFamilyFrames, TheRegisterPageNumberStandsAtTheFootAlways) {
  const struct {
    bool front;
    bool left;
    FrameText::Form form;
    int x;
    int glyphsBack;
  } cases[] = {
      {true, false, FrameText::Form::LineRight, 540, 2},
      {true, true, FrameText::Form::Line, 70, 2},
      {false, false, FrameText::Form::Line, 50, 0},
      {false, true, FrameText::Form::LineRight, 520, 0},
  };
  for (const auto& c : cases) {
    OuFrameValues v = RoundOuFrameValues();
    v.pageNumberLeft = c.left;
    v.noPageNumber = true;   // not asked
    v.chineseDigits = true;  // not asked
    const PageFrame f = c.front ? OuRegisterFrontFrame(v, FamilyPage(true)) : OuRegisterBackFrame(v, FamilyPage(false));
    const FrameText* t = f.Get<FrameText>(kFootPageNumber);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::tuple(t->form, t->x, t->glyphsBack, t->y, t->text),
              std::tuple(c.form, c.x, c.glyphsBack, 810, QStringLiteral("12")))
        << c.front << c.left;
  }
}

TEST(OuRangeTexts, TheClosingTextsStandInTheFoldStrip) {
  const struct {
    const char* what;
    bool front;
    bool pdf;
    bool chinese;
    bool fish;  // FISH not "0"
    bool left;
    int textX;
    int volumeY;
    int rangeY;
    int limit;       // where the volume and the range text are cut; 0: none
    int rangeGlyph;  // the range text's glyph size
    QString number;  // "FORM X Y"
  } cases[] = {
      // On paper where the classic frame's own stand: the volume of small
      // glyphs at F + 26, below the fish tail's slant, the range text after
      // the volume's 32 points; both cut above the lower fish tail.
      {"front", true, false, false, true, false, 65, 326, 358, 572, 60, "right 540 810"},
      {"front left", true, false, false, true, true, 65, 326, 358, 572, 60, "line 70 810"},
      {"back", false, false, false, true, false, 525, 326, 358, 572, 60, "line 50 810"},
      {"back left", false, false, false, true, true, 525, 326, 358, 572, 60, "right 520 810"},
      // Chinese digits go up the strip from the hall name, 36 points higher
      // with a lower fish tail; the texts under the upper tail are cut above
      // the number's first glyph.
      {"chinese", true, false, true, false, false, 65, 326, 358, 557, 60, "upward 65 600"},
      {"chinese fish", true, false, true, true, false, 65, 326, 358, 521, 60, "upward 65 564"},
      // On a PDF page clear of the deeper fish tails, lowered by the glyph's
      // 11 points, where the PDF family strip placed them for the date; a
      // range text that would reach the page number going up the strip is
      // set smaller (and lowered by its smaller glyph's 10 points).
      {"pdf", true, true, false, true, false, 65, 361, 408, 0, 60, "right 540 810"},
      {"pdf chinese fish", false, true, true, true, false, 525, 361, 407, 0, 58, "upward 525 540"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OuFrameValues v = RoundOuFrameValues(c.pdf);
    v.chineseDigits = c.chinese;
    v.doubleFish = c.fish;
    v.pageNumberLeft = c.left;
    const PageFrame f = OuRangeTexts(v, {c.front, QStringLiteral("12"), QStringLiteral("三至四世 甲子年")});
    const FrameText* volume = f.Get<FrameText>(kVolume);
    const FrameText* range = f.Get<FrameText>(kDate);
    ASSERT_TRUE(volume && range) << f.Names().join(u',').toStdString();
    EXPECT_EQ(std::tuple(volume->x, volume->y, volume->face, volume->limitY),
              std::tuple(c.textX, c.volumeY, QStringLiteral("隶书"), c.limit));
    EXPECT_EQ(std::tuple(range->x, range->y, range->face, range->text, range->w, range->limitY),
              std::tuple(c.textX, c.rangeY, QStringLiteral("黑体"), QStringLiteral("三至四世 甲子年"), c.rangeGlyph,
                         c.limit));
    const FrameText* n = c.chinese ? f.Get<FrameText>(kFoldPageNumber) : f.Get<FrameText>(kFootPageNumber);
    ASSERT_NE(n, nullptr);
    const char* form = n->form == FrameText::Form::Upward      ? "upward"
                       : n->form == FrameText::Form::LineRight ? "right"
                                                               : "line";
    EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(form).arg(n->x).arg(n->y), c.number);
    // Nothing but the closing texts.
    EXPECT_EQ(f.Elements().size(), 3u);
  }
  // PRINT_DELETE_PAGE: no number, the range text stays.
  OuFrameValues deleted = RoundOuFrameValues();
  deleted.noPageNumber = true;
  EXPECT_EQ(OuRangeTexts(deleted, {true, QStringLiteral("12"), QStringLiteral("甲子年")}).Names(),
            QStringList({kVolume, kDate}));
}

}  // namespace
