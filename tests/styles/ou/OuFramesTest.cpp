// The Ou-style book's page frames: where their rules and fold-strip texts
// stand on each side, and what reaches the printer and the PDF page. The
// page: LEFT 40, RIGHT 50, TOP 100, HIGHT 800, W 480 (E 540 on a front page,
// 550 on a back page), fish tail at 300, hall name at 600, top band at 85,
// name band 70 below the top.
#include <gtest/gtest.h>

#include "OuFrameFixture.h"
#include "PageLayout.h"
#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "flows/MemberFlowServices.h"
#include "styles/ou/OuFamilyFrames.h"
#include "styles/ou/OuFrames.h"
#include "styles/ou/OuRangeTexts.h"
#include "styles/ou/OuTableFrames.h"

namespace {

using namespace frame_element;

OuFrameValues Values(bool pdf = false) { return RoundOuFrameValues(pdf); }

OuFramePage Page(bool front) { return {front, QStringLiteral("12"), QStringLiteral(" 五世 甲子年"), QString()}; }

using Builder = PageFrame (*)(const OuFrameValues&, const OuFramePage&);

struct LineAt {
  const QString& name;
  POINT from;
  POINT to;
  FrameLine::Stroke stroke;
};

void ExpectLines(const PageFrame& f, const std::vector<LineAt>& lines, const char* what) {
  for (const LineAt& l : lines) {
    const FrameLine* got = f.Get<FrameLine>(FrameElementName(l.name));
    ASSERT_NE(got, nullptr) << what << ": " << l.name.toStdString() << "\n"
                            << f.Names().join(u',').toStdString();
    EXPECT_EQ(std::tuple(got->from.x, got->from.y, got->to.x, got->to.y, got->stroke),
              std::tuple(l.from.x, l.from.y, l.to.x, l.to.y, l.stroke))
        << what << ": " << l.name.toStdString();
  }
}

constexpr auto kThick = FrameLine::Stroke::Thick;
constexpr auto kPen = FrameLine::Stroke::Pen;

TEST(OuFrames, PrinterRulesStandWhereEachFrameWantsThem) {
  const struct {
    const char* what;
    Builder build;
    bool front;
    std::vector<LineAt> lines;
    bool bandRules;
  } cases[] = {
      {"classic front", OuClassicFrontFrame, true,
       {{kFoldLine, {70, 39}, {70, 790}, kThick},
        {kInnerFoldLine, {78, 37}, {78, 792}, kPen},
        {kInnerRightLine, {532, 37}, {532, 792}, kPen},
        {kOuterRightLine, {540, 29}, {540, 800}, kThick},
        {kTopOuterRule, {15, 29}, {540, 29}, kThick},
        {kTopInnerRule, {15, 37}, {532, 37}, kPen},
        {kTopBandRule, {78, 85}, {532, 85}, kPen},
        {kNameBandRule, {78, 170}, {532, 170}, kPen},
        {kBottomOuterRule, {15, 800}, {540, 800}, kThick},
        {kBottomInnerRule, {15, 792}, {532, 792}, kPen}},
       true},
      {"classic back", OuClassicBackFrame, false,
       {{kFoldLine, {520, 39}, {520, 790}, kThick},
        {kInnerFoldLine, {512, 37}, {512, 792}, kPen},
        {kInnerLeftLine, {58, 37}, {58, 792}, kPen},
        {kOuterLeftLine, {50, 29}, {50, 800}, kThick},
        {kTopOuterRule, {50, 29}, {575, 29}, kThick},
        {kTopInnerRule, {58, 37}, {575, 37}, kPen},
        {kTopBandRule, {58, 85}, {512, 85}, kPen},
        {kNameBandRule, {58, 170}, {512, 170}, kPen},
        {kBottomOuterRule, {50, 800}, {575, 800}, kThick},
        {kBottomInnerRule, {58, 792}, {575, 792}, kPen}},
       true},
      // The customer strip is 45 points wide and its name band 50 below
      // the top; its front page closes with a pen line of the outer width.
      {"customer front", OuCustomerFrontFrame, true,
       {{kOuterRightLine, {540, 29}, {540, 800}, kPen},
        {kTopOuterRule, {25, 29}, {540, 29}, kThick},
        {kBottomInnerRule, {25, 792}, {532, 792}, kPen},
        {kNameBandRule, {78, 150}, {532, 150}, kPen}},
       true},
      {"customer back", OuCustomerBackFrame, false,
       {{kOuterLeftLine, {50, 29}, {50, 800}, kThick},
        {kTopOuterRule, {50, 29}, {565, 29}, kThick},
        {kBottomInnerRule, {58, 792}, {565, 792}, kPen},
        {kNameBandRule, {58, 150}, {512, 150}, kPen}},
       true},
      // The picture strip closes at the fold and has no band rules.
      {"picture front", OuPictureFrontFrame, true,
       {{kOuterRightLine, {540, 29}, {540, 800}, kPen},
        {kTopOuterRule, {40, 29}, {540, 29}, kThick},
        {kTopInnerRule, {40, 37}, {532, 37}, kPen}},
       false},
      {"picture back", OuPictureBackFrame, false,
       {{kOuterLeftLine, {50, 29}, {50, 800}, kThick}, {kBottomOuterRule, {50, 800}, {550, 800}, kThick}},
       false},
  };
  for (const auto& c : cases) {
    const PageFrame f = c.build(Values(), Page(c.front));
    ExpectLines(f, c.lines, c.what);
    EXPECT_EQ(f.Has(kTopBandRule), c.bandRules) << c.what;
    EXPECT_EQ(f.Has(kNameBandRule), c.bandRules) << c.what;
  }
}

TEST(OuFrames, FoldStripTextsAndTailsOfEachSide) {
  const struct {
    const char* what;
    Builder build;
    bool front;
    int textX;      // title, volume, date, hall name
    int glyphsBack;  // front pages end their texts 5 points short of the strip rule
    int titleY;
    int volumeY;
    std::vector<POINT> upperTail;
  } cases[] = {
      // The round page's small volume glyph (16 points) stands nearer the
      // classic tail's deep end: a point lower than the usual 25.
      {"classic front", OuClassicFrontFrame, true, 65, 1, 60, 326, {{15, 300}, {70, 300}, {70, 328}, {15, 315}}},
      {"classic back", OuClassicBackFrame, false, 525, 0, 60, 326, {{520, 300}, {575, 300}, {575, 315}, {520, 328}}},
      {"customer front", OuCustomerFrontFrame, true, 65, 1, 60, 350, {{25, 300}, {70, 300}, {70, 355}, {25, 300}}},
      {"customer back", OuCustomerBackFrame, false, 525, 0, 60, 350, {{520, 300}, {565, 300}, {565, 300}, {520, 355}}},
      {"picture front", OuPictureFrontFrame, true, 65, 1, 83, 325, {{40, 300}, {70, 300}, {70, 328}, {40, 315}}},
      {"picture back", OuPictureBackFrame, false, 525, 0, 83, 325, {{520, 300}, {550, 300}, {550, 315}, {520, 328}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PageFrame f = c.build(Values(), Page(c.front));
    for (const FrameElementName& name : {kBookTitle, kVolume, kDate, kHallName}) {
      const FrameText* t = f.Get<FrameText>(name);
      ASSERT_NE(t, nullptr) << name.Text().toStdString();
      EXPECT_EQ(t->x, c.textX) << name.Text().toStdString();
      EXPECT_EQ(t->glyphsBack, c.glyphsBack) << name.Text().toStdString();
    }
    EXPECT_EQ(f.Get<FrameText>(kBookTitle)->y, c.titleY);
    EXPECT_EQ(f.Get<FrameText>(kVolume)->y, c.volumeY);
    EXPECT_EQ(f.Get<FrameText>(kVolume)->face, QStringLiteral("隶书"));  // the book title's face
    // The date column follows the volume's two glyphs (60 x 2.25 device
    // units, 16 points each) and shows the page's generation and date.
    EXPECT_EQ(f.Get<FrameText>(kDate)->y, c.volumeY + 32);
    EXPECT_EQ(f.Get<FrameText>(kDate)->text, QStringLiteral(" 五世 甲子年"));
    EXPECT_EQ(f.Get<FrameText>(kHallName)->y, 600);
    ASSERT_NE(f.Get<FrameFill>(kUpperFishTail), nullptr);
    const std::vector<POINT>& tail = f.Get<FrameFill>(kUpperFishTail)->points;
    ASSERT_EQ(tail.size(), c.upperTail.size());
    for (size_t i = 0; i < tail.size(); ++i) {
      EXPECT_EQ(tail[i].x, c.upperTail[i].x) << i;
      EXPECT_EQ(tail[i].y, c.upperTail[i].y) << i;
    }
    // The address stands outside the closed side.
    const FrameText* address = f.Get<FrameText>(kAddress);
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->x, c.front ? 545 : 45);
    EXPECT_EQ(address->y, 80);
  }
}

TEST(OuFrames, TheFootPageNumberStandsOutsideOrBesideTheStrip) {
  const struct {
    bool front;
    bool left;  // 左边页码
    FrameText::Form form;
    int x;
  } cases[] = {
      {true, false, FrameText::Form::LineRight, 540},  // ends at the far border
      {true, true, FrameText::Form::Line, 70},         // ends at the strip rule
      {false, false, FrameText::Form::Line, 50},       // starts at the outer border
      {false, true, FrameText::Form::LineRight, 520},  // starts at the strip rule
  };
  for (const auto& c : cases) {
    OuFrameValues v = Values();
    v.pageNumberLeft = c.left;
    const PageFrame f = c.front ? OuClassicFrontFrame(v, Page(true)) : OuClassicBackFrame(v, Page(false));
    const FrameText* t = f.Get<FrameText>(kFootPageNumber);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->form, c.form) << c.front << c.left;
    EXPECT_EQ(t->x, c.x) << c.front << c.left;
    // A front page's number ends where x is: it steps back its own length.
    EXPECT_EQ(t->glyphsBack, c.front ? 2 : 0) << c.front << c.left;
    EXPECT_EQ(t->y, 810);
  }
}

TEST(OuFrames, ClassicPdfPagesHaveTheirOwnGeometry) {
  const PageFrame front = OuClassicFrontFrame(Values(true), Page(true));
  const PageFrame back = OuClassicBackFrame(Values(true), Page(false));
  const auto points = [](const PageFrame& f, const QString& name) {
    std::vector<std::pair<int, int>> out;
    for (const POINT& p : f.Get<FramePolyline>(FrameElementName(name))->points) out.emplace_back(p.x, p.y);
    return out;
  };
  using P = std::vector<std::pair<int, int>>;
  EXPECT_EQ(points(front, kOuterFrame), P({{15, 29}, {540, 29}, {540, 800}, {15, 800}}));
  EXPECT_EQ(points(front, kInnerFrame), P({{15, 37}, {532, 37}, {532, 792}, {15, 792}}));
  EXPECT_EQ(points(back, kOuterFrame), P({{575, 29}, {50, 29}, {50, 800}, {575, 800}}));
  EXPECT_EQ(points(back, kInnerFrame), P({{575, 37}, {58, 37}, {58, 792}, {575, 792}}));
  EXPECT_EQ(front.Get<FramePolyline>(kOuterFrame)->width, 20);
  EXPECT_EQ(front.Get<FramePolyline>(kInnerFrame)->width, 10);
  // The name band stands under the name row as on paper (TOP + 70), not at
  // TOP + 85 across the names.
  ExpectLines(front,
              {{kNameBandRule, {78, 170}, {532, 170}, kPen},
               {kTopBandRule, {78, 85}, {532, 85}, kPen},
               {kFoldLine, {70, 37}, {70, 792}, kThick}},
              "pdf front");
  ExpectLines(back, {{kNameBandRule, {58, 170}, {512, 170}, kPen}, {kFoldLine, {520, 37}, {520, 792}, kThick}},
              "pdf back");
  EXPECT_EQ(front.Get<FrameLine>(kFoldLine)->width, 20);
  EXPECT_FALSE(front.Has(kTopOuterRule));
  EXPECT_FALSE(front.Has(kTextColour));
  // With the number at the foot the front date stands against the fold;
  // the hall name goes 25 points lower, ending at the margin up front.
  EXPECT_EQ(front.Get<FrameText>(kDate)->x, 25);
  EXPECT_EQ(front.Get<FrameText>(kDate)->glyphsBack, 0);
  EXPECT_EQ(back.Get<FrameText>(kDate)->x, 525);
  EXPECT_EQ(front.Get<FrameText>(kHallName)->x, 40);
  EXPECT_EQ(front.Get<FrameText>(kHallName)->y, 625);
  EXPECT_EQ(back.Get<FrameText>(kHallName)->x, 525);
  // The fold-strip texts drop by the height their first glyph hangs above
  // the baseline, so that they stand where they do on paper: the volume
  // (60 / 5 points, 11 above) clear of the fish tail over it.
  EXPECT_EQ(front.Get<FrameText>(kVolume)->y, 325 + 11);
  // With Chinese page digits the date column stays at the strip's text x.
  OuFrameValues chinese = Values(true);
  chinese.chineseDigits = true;
  EXPECT_EQ(OuClassicFrontFrame(chinese, Page(true)).Get<FrameText>(kDate)->x, 65);
}

// Every fish-tail stroke is drawn between a switch to white and one back to
// black on a PDF page: the classic frames as they always did, the customer
// and picture frames too, whose strokes would come out black otherwise.
TEST(OuFrames, PdfFishTailStrokesAreBracketedByWhite) {
  for (Builder build : {OuClassicFrontFrame, OuClassicBackFrame, OuCustomerFrontFrame, OuCustomerBackFrame,
                        OuPictureFrontFrame, OuPictureBackFrame}) {
    for (bool pdf : {false, true}) {
      const QStringList names = build(Values(pdf), Page(true)).Names();
      for (const FrameElementName& tail : {kUpperFishTail, kLowerFishTail}) {
        const qsizetype stroke = names.indexOf(FishTailStroke(tail, 1));
        ASSERT_GT(stroke, 0) << names.join(u',').toStdString();
        EXPECT_EQ(names.at(stroke - 1) == tail + QStringLiteral(" white"), pdf) << names.join(u',').toStdString();
        EXPECT_EQ(names.value(stroke + 2) == tail + QStringLiteral(" black"), pdf) << names.join(u',').toStdString();
      }
    }
  }
}

TEST(OuFrames, PicturePlacesAreDeviceRectanglesOfAFixedSize) {
  const OuPicturePlaces front = OuPicturePlacesOf(Values(), true, 600);
  EXPECT_EQ(std::tuple(front.upper.left, front.upper.top, front.upper.right, front.upper.bottom),
            std::tuple(325, 333, 553, 641));
  EXPECT_EQ(front.lower.top, 6266);  // (800 - 48) x 600 / 72
  const OuPicturePlaces back = OuPicturePlacesOf(Values(), false, 300);
  EXPECT_EQ(back.upper.left, 2179);  // (550 - 27) x 300 / 72
  EXPECT_EQ(back.upper.right - back.upper.left, 228);
  EXPECT_EQ(back.lower.bottom - back.lower.top, 308);
}

// ---- On the surface.

class OuFramesDrawn : public ::testing::Test {
 protected:
  void Open(int outputMode) {
    rs = std::make_unique<RecordedSurface>(outputMode);
    rs->surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs->surface.OpenPrinter(), 0);
    if (outputMode != 1) {
      ASSERT_EQ(rs->surface.StartDoc(), 0);
    }
    ASSERT_EQ(rs->surface.StartPage(), 0);
    rs->Clear();
  }
  void Draw(const PageFrame& frame) { DrawPageFrame(rs->surface, frame, MemberFlowServices()); }
  // The y of every horizontal line drawn, in the surface's units.
  std::vector<double> HorizontalLines() const {
    std::vector<double> ys;
    for (const RecordedCall& c : rs->Calls(QStringLiteral("line")))
      if (c.points.size() == 2 && c.points[0].y() == c.points[1].y()) ys.push_back(c.points[0].y());
    return ys;
  }
  int WhiteLines() const {
    int n = 0;
    for (const RecordedCall& c : rs->Calls(QStringLiteral("line"))) n += c.pen && c.pen->colour == QColor(Qt::white);
    return n;
  }

  TempWorkingFolder folder{false};
  ScriptedMessages messages;
  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  std::unique_ptr<RecordedSurface> rs;
};

TEST_F(OuFramesDrawn, ThePrinterPageRulesItsBandsAndKeepsTheFaceItWasGiven) {
  Open(0);
  rs->surface.GetDC()->SetTextColor(QColor(Qt::red));  // left so by an earlier page
  Draw(OuClassicFrontFrame(Values(), Page(true)));
  const std::vector<double> ys = HorizontalLines();
  // Device units of 600 dpi: the top band at 85, the name band at 170.
  EXPECT_NE(std::find(ys.begin(), ys.end(), 708), ys.end());
  EXPECT_NE(std::find(ys.begin(), ys.end(), 1416), ys.end());
  EXPECT_EQ(WhiteLines(), 4);  // two fish tails, two strokes each
  EXPECT_EQ(rs->surface.mainFontName, QStringLiteral("宋体"));
  // The texts that follow are black: setting black finds black in force.
  EXPECT_EQ(rs->surface.GetDC()->SetTextColor(QColor(Qt::black)), QColor(Qt::black));
}

TEST_F(OuFramesDrawn, ThePdfPageRulesTheNameBandUnderTheNamesAndTheBorderInTwoPolylines) {
  Open(1);
  Draw(OuClassicFrontFrame(Values(true), Page(true)));
  const std::vector<double> ys = HorizontalLines();
  // PDF y counts up from the foot of the 842-point page.
  EXPECT_NE(std::find(ys.begin(), ys.end(), 842 - 170), ys.end());
  EXPECT_EQ(std::find(ys.begin(), ys.end(), 842 - 185), ys.end());
  const std::vector<RecordedCall> polylines = rs->Calls(QStringLiteral("polyline"));
  ASSERT_EQ(polylines.size(), 2u);
  EXPECT_EQ(polylines[0].pen->width, 4);
  EXPECT_EQ(polylines[1].pen->width, 2);
  EXPECT_EQ(WhiteLines(), 4);
}

TEST_F(OuFramesDrawn, ChinesePageDigitsGoUpTheStripAboveTheHallName) {
  Open(0);
  OuFrameValues v = Values();
  v.chineseDigits = true;
  OuFramePage page = Page(true);
  page.pageNumber = QStringLiteral("一二");
  Draw(OuClassicFrontFrame(v, page));
  QStringList glyphs;
  double lastY = 0, lowest = 0;
  for (const RecordedCall& c : rs->Calls(QStringLiteral("text"))) {
    glyphs << c.text;
    if (c.text == u"二") lastY = c.points[0].y();
    lowest = std::max(lowest, c.points[0].y());
  }
  EXPECT_TRUE(glyphs.contains(QStringLiteral("一"))) << glyphs.join(u' ').toStdString();
  ASSERT_TRUE(glyphs.contains(QStringLiteral("二"))) << glyphs.join(u' ').toStdString();
  // The number's last glyph ends above the lower fish tail at 600 - 36.
  EXPECT_LT(lastY, 564 * 600 / 72);
  // Nothing stands at the foot, under the bottom rule.
  EXPECT_LT(lowest, 800 * 600 / 72);
}

TEST_F(OuFramesDrawn, CustomerFishTailStrokesStayWhiteInAPdf) {
  for (int mode : {0, 1}) {
    Open(mode);
    Draw(OuCustomerFrontFrame(Values(mode == 1), Page(true)));
    EXPECT_EQ(WhiteLines(), 4) << mode << "\n";
    // Whatever follows is black again.
    Draw(OuCustomerBackFrame(Values(mode == 1), Page(false)));
    EXPECT_EQ(WhiteLines(), 8) << mode;
    const CPen black(10, QColor(Qt::black));
    rs->surface.DrawLine(100, 400, 200, 400, &black);
    EXPECT_EQ(rs->Calls(QStringLiteral("line")).back().pen->colour, QColor(Qt::black)) << mode;
  }
}

// A family page (the family layout, the 配偶打印 styles, a page the range
// break opens) with its own volume, date and page number, or closed with
// the range texts written over it: the range " 三至五世 " and the date.
PageFrame FamilyPageDrawn(const OuFrameValues& v, const OuFramePage& p, bool closing) {
  OuFamilyPage page;
  static_cast<OuFramePage&>(page) = p;
  page.closingTexts = closing;
  PageFrame f = p.front ? OuFamilyFrontFrame(v, page) : OuFamilyBackFrame(v, page);
  if (closing)
    f.Append(OuRangeTexts(v, {p.front, p.pageNumber, QStringLiteral(" 三至") + p.generationDate.mid(1)}));
  return f;
}

const Builder kFamilyFrame = [](const OuFrameValues& v, const OuFramePage& p) { return FamilyPageDrawn(v, p, false); };
const Builder kClosedFamilyFrame = [](const OuFrameValues& v, const OuFramePage& p) {
  return FamilyPageDrawn(v, p, true);
};

// The fold texts stand clear of the fish tails, the rules and each other for
// headings of one to eight glyphs: a small volume glyph stands nearer the
// upper tail's deep end than the usual one, a long date runs towards the
// lower tail, and with no volume the date is the first text under the tail.
// Every kind of frame, both sides, on paper and (but the table frame, whose
// texts the run itself lowers for a PDF page) in a PDF. The frame ends at 780, where the
// table frame's foot page number, 20 points lower, stays on the paper. The
// family pages set their hall name as large as a new folder's keys do, the
// book name's size: with a long volume and date the PDF strip then holds
// more than its stored places leave room for.
TEST_F(OuFramesDrawn, FoldTextsStandClearOfTheFishTailsForHeadingsOfEveryLength) {
  const struct {
    const char* what;
    Builder build;
    bool front;
    bool table;
    bool bookSizeHall;  // the hall name in the book name's glyph size
  } frames[] = {
      {"classic front", OuClassicFrontFrame, true, false, false},
      {"classic back", OuClassicBackFrame, false, false, false},
      {"customer front", OuCustomerFrontFrame, true, false, false},
      {"customer back", OuCustomerBackFrame, false, false, false},
      {"picture front", OuPictureFrontFrame, true, false, false},
      {"picture back", OuPictureBackFrame, false, false, false},
      {"table front", OuTableFrontFrame, true, true, false},
      {"table back", OuTableBackFrame, false, true, false},
      {"family front", kFamilyFrame, true, false, true},
      {"family back", kFamilyFrame, false, false, true},
      {"closed family front", kClosedFamilyFrame, true, false, true},
      {"closed family back", kClosedFamilyFrame, false, false, true},
  };
  // The page number at the foot, or in Chinese digits going up the strip
  // from the hall name, where a long date stops above its first glyph.
  const struct {
    bool chineseDigits;
    const char* number;
  } numbers[] = {{false, "12"}, {true, "一百二十三"}};
  const QString book = QStringLiteral("颍川陈氏大宗族谱"), volume = QStringLiteral("上卷一之二三四五"),
                date = QStringLiteral("甲子年冬月吉日重修"), hall = QStringLiteral("颍川德星堂世泽长");
  for (int mode : {0, 1}) {
    Open(mode);
    for (const auto& number : numbers)
      // Glyph sizes of the volume and the date: from a small key's (12
      // points) to the usual one's (31).
      for (int glyph : {45, 67, 100, 116})
        for (int n = 0; n <= 8; ++n)
          for (const auto& c : frames) {
            if (mode == 1 && c.table) continue;
            OuFrameValues v = Values(mode == 1);
            v.geometry.frameBottom = 780;
            v.dpi = mode == 1 ? CPrintRX::kPdfResolution : CPrintRX::kPrinterResolution;
            v.bookTitle = book.left(std::max(n, 1));
            v.hallName = hall.left(std::max(n, 1));
            v.volume = volume.left(n);  // none: the date comes first
            v.volumeGlyph = v.dateGlyph = glyph;
            if (c.bookSizeHall) v.hallGlyph = v.bookNameGlyph;
            v.chineseDigits = number.chineseDigits;
            OuFramePage page = Page(c.front);
            page.pageNumber = QString::fromUtf8(number.number);
            page.generationDate = QStringLiteral(" 五世 ") + date.left(std::max(n, 1));
            // The family frame's own date column holds the side's date.
            v.frontDate = v.backDate = page.generationDate;
            rs->Clear();
            Draw(c.build(v, page));
            RecordedCall begin;
            begin.op = QStringLiteral("begin-page");
            begin.size = QSizeF(595, 842);
            CallLog log{begin};
            log.insert(log.end(), rs->log->begin(), rs->log->end());
            const std::vector<LaidPage> pages = LaidPages(log);
            ASSERT_EQ(pages.size(), 1u);
            const QStringList faults = LayoutFaults(pages.front());
            EXPECT_TRUE(faults.isEmpty()) << (mode == 1 ? "PDF " : "printer ") << c.what << ", page "
                                          << number.number << ", glyph " << glyph
                                          << ", headings of " << n << ":\n"
                                          << faults.join(u'\n').toStdString();
          }
  }
}

// Long headings the stored places leave too little room for: the strip's
// pieces move and its texts are set smaller until every one stands whole.
// Past the smallest size, the volume and the date are left out whole,
// never cut to their first glyphs, and the run names their own fields:
// the places are the run's, so naming 堂号位置 would send the user to a
// field that changes nothing. Every frame with a fold strip, both sides,
// on paper and in a PDF.
TEST_F(OuFramesDrawn, FoldTextsAreSetSmallerElseLeftOutWholeAndNamedByTheirField) {
  const struct {
    const char* what;
    Builder build;
    bool front;
    bool table;  // on paper only: the run lowers a PDF table page's texts itself
  } frames[] = {
      {"classic front", OuClassicFrontFrame, true, false},
      {"classic back", OuClassicBackFrame, false, false},
      {"customer front", OuCustomerFrontFrame, true, false},
      {"customer back", OuCustomerBackFrame, false, false},
      {"picture front", OuPictureFrontFrame, true, false},
      {"picture back", OuPictureBackFrame, false, false},
      {"table front", OuTableFrontFrame, true, true},
      {"table back", OuTableBackFrame, false, true},
      {"closed family front", kClosedFamilyFrame, true, false},
      {"closed family back", kClosedFamilyFrame, false, false},
  };
  const QString date = QStringLiteral("岁次甲子冬月吉日重修族谱");
  // Twelve glyphs each fit once set smaller; a volume of a hundred does not
  // on paper.
  const struct {
    QString volume;
    bool fits;
  } volumes[] = {{QStringLiteral("上卷之一二三四五六七八九"), true}, {QStringLiteral("上卷").repeated(50), false}};
  for (int mode : {0, 1})
    for (const auto& volume : volumes)
      for (const auto& c : frames) {
        if (mode == 1 && c.table) continue;
        Open(mode);
        OuFrameValues v = Values(mode == 1);
        v.dpi = mode == 1 ? CPrintRX::kPdfResolution : CPrintRX::kPrinterResolution;
        v.geometry.frameBottom = 780;  // the table frame's foot page number stays on the paper
        v.bookTitle = QStringLiteral("颍川陈氏大宗族谱");
        v.hallName = QStringLiteral("颍川德星堂世泽长绵瓜瓞");
        v.volume = volume.volume;
        v.volumeGlyph = v.dateGlyph = 100;
        v.hallGlyph = 116;
        OuFramePage page = Page(c.front);
        page.generationDate = QStringLiteral(" 五世 ") + date;
        v.frontDate = v.backDate = page.generationDate;
        Draw(c.build(v, page));
        QString drawn;
        for (const RecordedCall& call : rs->Calls(QStringLiteral("text"))) drawn += call.text;
        const QStringList cut = rs->surface.cutTexts;
        const std::string what = std::string(mode == 1 ? "PDF " : "printer ") + c.what +
                                 (volume.fits ? ", twelve glyphs: " : ", a hundred glyphs: ") +
                                 drawn.toStdString() + " | cut: " + cut.join(u',').toStdString();
        EXPECT_FALSE(cut.contains(QStringLiteral("堂号位置"))) << what;
        // What stands stands clear of the fish tails and of each other (a
        // book name cut at the tail keeps its first glyph, not drawn whole
        // across it).
        RecordedCall begin;
        begin.op = QStringLiteral("begin-page");
        begin.size = QSizeF(595, 842);
        CallLog log{begin};
        log.insert(log.end(), rs->log->begin(), rs->log->end());
        const std::vector<LaidPage> pages = LaidPages(log);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(LayoutFaults(pages.front()).join(u'\n').toStdString(), "") << what;
        if (!drawn.contains(v.bookTitle)) {
          EXPECT_TRUE(cut.contains(QStringLiteral("家谱名称"))) << what;
        }
        for (const auto& [text, field] : {std::pair{v.volume, QStringLiteral("卷号")},
                                          std::pair{date, QString::fromUtf8(c.front ? "续修日期" : "反面日期")}}) {
          if (volume.fits) {
            EXPECT_TRUE(drawn.contains(text)) << what;
          } else if (!drawn.contains(text)) {
            EXPECT_FALSE(drawn.contains(text.left(2))) << what;
            EXPECT_TRUE(cut.contains(field)) << what;
          }
        }
      }
}

}  // namespace
