// The Su book's page frames: the base front and back frames, their
// variants, and which frame each page gets.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../booktext/MiniGenealogy.h"
#include "../../pages/BookFrameFixture.h"
#include "PrintTestSupport.h"
#include "flows/MemberFlowServices.h"
#include "print/GlyphWalk.h"
#include "styles/su/SuFrameRenderer.h"
#include "styles/su/SuFrameVariants.h"
#include "styles/su/SuPdfFrames.h"
#include "vertical/SuLayoutContext.h"

namespace {

// A page layout in round numbers (the base frame's values as the page
// kit's tests have them) with the Su pages' own.
SuFrameValues Values() {
  SuFrameValues v;
  static_cast<BookFrameValues&>(v) = RoundBookFrameValues();
  v.charsPerColumn = 6;
  v.columnStep = 15;
  v.memberSpacing = 25;
  v.topTextGlyph = 60;
  v.bodyGlyph = 50;
  v.nameGlyph = 60;
  v.geneWidth = 10;
  v.geneHeight = 5;
  v.geneFontWidth = 50;
  v.titleCount = 4;
  v.bookTitleTyped = v.bookTitle;
  v.hallNameTyped = v.hallName;
  v.frontDateTyped = v.frontDate;
  v.backDateTyped = v.backDate;
  v.fontFace = "宋体";
  v.captionFont = "楷体";
  v.glyphWidth = [](int size) { return size / 4; };
  v.glyphHeight = [](int size) { return size / 4; };
  v.cancelLineage = true;
  v.layoutChoice = 1;
  return v;
}

SuFramePage Page(bool front) {
  SuFramePage p;
  p.front = front;
  p.counter = front ? 3 : 4;
  p.generation = 2;
  p.captionMode = 1;
  p.caption = "陈德一T长子";
  p.labels = {"二世", "三世", "四世", "五世", "六世"};
  p.labelled = true;
  p.pageNumber = front ? "3" : "4";
  p.pageNumberChinese = front ? "三" : "四";
  p.pageNumberNumerals = p.pageNumberChinese;
  return p;
}

void ExpectLine(const PageFrame& f, const char* name, POINT from, POINT to, FrameLine::Stroke stroke) {
  const FrameLine* l = f.Get<FrameLine>(FrameElementName(name));
  ASSERT_NE(l, nullptr) << name << "\n" << f.Names().join(", ").toStdString();
  EXPECT_EQ(l->from.x, from.x) << name;
  EXPECT_EQ(l->from.y, from.y) << name;
  EXPECT_EQ(l->to.x, to.x) << name;
  EXPECT_EQ(l->to.y, to.y) << name;
  EXPECT_EQ(l->stroke, stroke) << name;
}

void ExpectText(const PageFrame& f, const char* name, int x, int y, const QString& face = QString()) {
  const FrameText* t = f.Get<FrameText>(FrameElementName(name));
  ASSERT_NE(t, nullptr) << name << "\n" << f.Names().join(", ").toStdString();
  EXPECT_EQ(t->x, x) << name;
  EXPECT_EQ(t->y, y) << name;
  if (!face.isNull()) {
    EXPECT_EQ(t->face, face) << name;
  }
}

constexpr auto kThick = FrameLine::Stroke::Thick;
constexpr auto kPen = FrameLine::Stroke::Pen;

// ---- Base front page: x0 15, fold line x1 70, outer right line x2 540.

TEST(SuFrontFrame, IsTheFrameOpenAtTheFoldWithTheFoldStripLeftOfIt) {
  const PageFrame f = SuFrontFrame(Values(), Page(true));
  ExpectLine(f, "fold line", {70, 39}, {70, 790}, kThick);
  ExpectLine(f, "inner fold line", {78, 37}, {78, 792}, kPen);
  ExpectLine(f, "inner right line", {532, 37}, {532, 792}, kPen);
  ExpectLine(f, "outer right line", {540, 29}, {540, 800}, kThick);
  ExpectLine(f, "top outer rule", {15, 29}, {540, 29}, kThick);
  ExpectLine(f, "top inner rule", {15, 37}, {532, 37}, kPen);
  ExpectLine(f, "header rule", {78, 85}, {532, 85}, kPen);
  ExpectLine(f, "bottom outer rule", {15, 800}, {540, 800}, kThick);
  ExpectLine(f, "bottom inner rule", {15, 792}, {532, 792}, kPen);
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("fold line"))->width, 25);
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("inner fold line"))->width, 15);

  // The caption hangs on the first member column (frontTextRight 475).
  ExpectText(f, "top caption", 465, 45);
  ExpectText(f, "address", 545, 80);
  // Fold-strip texts end 5 points left of the fold line, in their faces.
  ExpectText(f, "book title", 65, 60, "隶书");
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("book title"))->glyphsBack, 1);
  // The volume begins where the fish tail's long side ends (300 + 28),
  // clear of its point.
  ExpectText(f, "volume", 65, 328, "黑体");
  // The date follows the volume: 2 glyphs of 60 x 1.5 x 1.5 device units.
  ExpectText(f, "date", 65, 300 + 2 * (135 * 72 / 600) + 28, "黑体");
  ExpectText(f, "hall name", 65, 600, "魏碑");
  const FrameFill* tail = f.Get<FrameFill>(FrameElementName("upper fish tail"));
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->points.size(), 4u);
  EXPECT_EQ(tail->points[2].x, 70);
  EXPECT_EQ(tail->points[2].y, 328);
  EXPECT_EQ(tail->points[3].y, 315);
}

TEST(SuFrontFrame, DrawsInTheOrderOfThePage) {
  const PageFrame f = SuFrontFrame(Values(), Page(true));
  const QStringList names = f.Names();
  const QStringList order = {"fold line",   "outer right line", "top caption", "top outer rule", "bottom inner rule",
                             "label box 1", "address",          "book title",  "upper fish tail", "volume",
                             "date",        "hall name"};
  int last = -1;
  for (const QString& name : order) {
    const int at = int(names.indexOf(name));
    EXPECT_GT(at, last) << name.toStdString() << "\n" << names.join(", ").toStdString();
    last = at;
  }
}

TEST(SuFrontFrame, LabelBoxesSitInTheFiveBandsLeftOfTheRightLines) {
  const PageFrame f = SuFrontFrame(Values(), Page(true));
  // Band step ((800 - 8) - (100 - 15)) / 5 = 141; anchors 120, 261, ...
  const FrameBox* fill = f.Get<FrameBox>(FrameElementName("label box fill 2"));
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->form, FrameBox::Form::RoundFilled);
  EXPECT_EQ(fill->rect.left, 500);
  EXPECT_EQ(fill->rect.right, 525);
  EXPECT_EQ(fill->rect.top, 261 - 10);
  EXPECT_EQ(fill->rect.bottom, 261 + 95 - 10 + 5);
  const FrameBox* outline = f.Get<FrameBox>(FrameElementName("label box 5"));
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->rect.left, 497);
  EXPECT_EQ(outline->rect.top, 684 - 3 - 10);
  // The label "二世" is centred in its box: 2 glyphs of 50 x 2.3 x 72 / 600.
  const FrameText* label = f.Get<FrameText>(FrameElementName("label 1"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->form, FrameText::Form::Cell);
  EXPECT_EQ(label->x, 500);
  EXPECT_EQ(label->y, 120 - 10 + (5 + 95 - 27) / 2);
  EXPECT_EQ(label->cellWidth, 25);
  // White labels on black boxes, black again after them.
  EXPECT_EQ(f.Get<FrameTextColour>(FrameElementName("label colour"))->colour, QColor(255, 255, 255));
  EXPECT_EQ(f.Get<FrameTextColour>(FrameElementName("label colour end"))->colour, QColor(0, 0, 0));
}

TEST(SuFrontFrame, PageSettingsChangeItsElements) {
  struct Case {
    const char* what;
    std::function<void(SuFrameValues&, SuFramePage&)> change;
    QStringList present;
    QStringList absent;
  };
  const Case cases[] = {
      {"Arabic page number under the frame", [](SuFrameValues&, SuFramePage&) {}, {"foot page number"},
       {"fold page number", "lower fish tail"}},
      {"Chinese page number in the fold strip", [](SuFrameValues& v, SuFramePage&) { v.chineseDigits = true; },
       {"fold page number"}, {"foot page number"}},
      {"no page number", [](SuFrameValues& v, SuFramePage&) { v.noPageNumber = true; }, {"date"},
       {"foot page number", "fold page number"}},
      {"two fish tails", [](SuFrameValues& v, SuFramePage&) { v.doubleFish = true; },
       {"lower fish tail", "lower fish tail stroke 2"}, {}},
      {"a page the page-full handling opened", [](SuFrameValues&, SuFramePage& p) {
         p.captionMode = 0;
         p.labelled = false;
       }, {"header rule"}, {"top caption", "label box 1", "label 1", "label colour"}},
      {"nothing carried", [](SuFrameValues&, SuFramePage& p) { p.nothingCarried = true; }, {"label box 1"},
       {"top caption"}},
      {"hollow label boxes", [](SuFrameValues& v, SuFramePage&) { v.plainLabels = true; }, {"label box 1", "label 1"},
       {"label box fill 1", "label colour"}},
      {"hidden generations", [](SuFrameValues& v, SuFramePage&) { v.hideGenerations = true; },
       {"label box fill 1", "label box 5"}, {"label 1", "label 5"}},
  };
  for (const Case& c : cases) {
    SuFrameValues v = Values();
    SuFramePage p = Page(true);
    c.change(v, p);
    const QStringList names = SuFrontFrame(v, p).Names();
    for (const QString& name : c.present) EXPECT_TRUE(names.contains(name)) << c.what << ": " << name.toStdString();
    for (const QString& name : c.absent) EXPECT_FALSE(names.contains(name)) << c.what << ": " << name.toStdString();
  }
}

TEST(SuFrontFrame, FoldPageNumberStandsHigherAboveASecondFishTail) {
  SuFrameValues v = Values();
  v.chineseDigits = true;
  EXPECT_EQ(SuFrontFrame(v, Page(true)).Get<FrameText>(FrameElementName("fold page number"))->y, 600);
  v.doubleFish = true;
  EXPECT_EQ(SuFrontFrame(v, Page(true)).Get<FrameText>(FrameElementName("fold page number"))->y, 564);
}

TEST(SuFrontFrame, CaptionPlaces) {
  struct Case {
    int captionMode;
    bool topRank;
    int layoutChoice;
    int captionX;
    bool second;
  } cases[] = {
      {1, false, 1, 465, false},
      {2, false, 1, 40 + 480 + 2 - 25, false},  // one member spacing left
      {1, true, 1, 465, false},                 // split only with choice 0
      {2, true, 0, 465, true},                  // split, whatever the mode
  };
  for (const Case& c : cases) {
    SuFrameValues v = Values();
    v.topRank = c.topRank;
    v.layoutChoice = c.layoutChoice;
    SuFramePage p = Page(true);
    p.captionMode = c.captionMode;
    p.secondCaption = "长子";
    const PageFrame f = SuFrontFrame(v, p);
    ASSERT_NE(f.Get<FrameText>(FrameElementName("top caption")), nullptr);
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("top caption"))->x, c.captionX) << c.captionMode << c.topRank << c.layoutChoice;
    EXPECT_EQ(f.Has(FrameElementName("second caption")), c.second);
    if (c.second) {
      EXPECT_EQ(f.Get<FrameText>(FrameElementName("second caption"))->x, 455);
      EXPECT_EQ(f.Get<FrameText>(FrameElementName("second caption"))->w, 48);
    }
  }
}

// Where members step by the member spacing with a caption of his own over
// each first-band member (资料分支, 世代, and 取消世系, which joins its captions
// so), the page's own caption over its first column keeps within that step
// as theirs do: at 族人间距 1 on 取消世系 its two columns, at full size,
// reached over the caption of the member left of it.
TEST(SuFrontFrame, ThePageCaptionKeepsWithinTheMembersStep) {
  struct Face {
    const char* what;
    std::function<PageFrame(const SuFrameValues&)> frame;
  };
  const Face faces[] = {
      {"printer front", [](const SuFrameValues& v) { return SuFrontFrame(v, Page(true)); }},
      {"PDF front", [](const SuFrameValues& v) { return SuPdfFrontFrame(v, Page(true), SuPdfBody::Base); }},
      {"PDF back", [](const SuFrameValues& v) { return SuPdfBackFrame(v, Page(false), SuPdfBody::Base); }},
  };
  for (const Face& face : faces)
    for (const int layout : {1, 2, 6}) {
      SCOPED_TRACE(std::string(face.what) + ", layout " + std::to_string(layout));
      SuFrameValues v = Values();
      v.layoutChoice = layout;
      v.laidMemberSpacing = 20;
      const PageFrame f = face.frame(v);
      const FrameText* caption = f.Get<FrameText>(FrameElementName("top caption"));
      ASSERT_NE(caption, nullptr);
      // Two columns a glyph cell (two sizes of the printer's units) apart.
      const double cell = 2.0 * caption->w * 72 / CPrintRX::kPrinterResolution;
      const int step =
          SuSpacedMemberStep(v.laidMemberSpacing, v.columnStep, SuNameGlyphPoints(v.nameGlyph, v.dpi, v.pdf));
      EXPECT_LE(2 * cell, step - 1) << "caption size " << caption->w;
    }
}

// A caption's columns ("林振远", "長子") stay whole whatever 竖行显示字数: a
// count below a column's glyphs would spread it glyph by glyph a column
// step apart over the next columns. Its size is fitted to the header strip
// by those whole columns. On both faces, front and back, the caption with
// the rank after it or the rank set apart, with every PDF body.
TEST(SuFrontFrame, ACaptionKeepsItsColumnsWhateverTheColumnCount) {
  struct Face {
    const char* what;
    PageFrame (*frame)(const SuFrameValues&, const SuFramePage&);
  };
  const Face faces[] = {
      {"printer front", SuFrontFrame},
      {"printer back", SuBackFrame},
      {"PDF front", [](const SuFrameValues& v, const SuFramePage& p) { return SuPdfFrontFrame(v, p, SuPdfBody::Base); }},
      {"PDF back", [](const SuFrameValues& v, const SuFramePage& p) { return SuPdfBackFrame(v, p, SuPdfBody::Base); }},
      {"PDF front, 世代", [](const SuFrameValues& v, const SuFramePage& p) { return SuPdfFrontFrame(v, p, SuPdfBody::Style); }},
      {"PDF back, 资料分支 first",
       [](const SuFrameValues& v, const SuFramePage& p) { return SuPdfBackFrame(v, p, SuPdfBody::First); }},
  };
  for (const Face& face : faces)
    for (const bool split : {false, true})
      for (const int count : {1, 2, 3, 6}) {
        SCOPED_TRACE(std::string(face.what) + (split ? ", rank apart" : "") + ", 竖行显示字数 " + std::to_string(count));
        SuFrameValues v = Values();
        v.charsPerColumn = count;
        v.topRank = split;
        v.layoutChoice = split ? 0 : 1;
        SuFramePage p = Page(true);
        p.caption = split ? QStringLiteral("林振远") : QStringLiteral("林振远T長子");
        if (split) p.secondCaption = QStringLiteral("長子");
        const PageFrame f = face.frame(v, p);
        const FrameText* caption = f.Get<FrameText>(FrameElementName("top caption"));
        ASSERT_NE(caption, nullptr);
        EXPECT_GE(caption->count, std::max(count, 4));
        // Fitted to its whole column of three, as at the preset's count.
        SuFrameValues preset = v;
        preset.charsPerColumn = 6;
        EXPECT_EQ(caption->w, face.frame(preset, p).Get<FrameText>(FrameElementName("top caption"))->w);
        const FrameText* second = f.Get<FrameText>(FrameElementName("second caption"));
        if (split && second) {
          EXPECT_GE(second->count, std::max(count, 3));
        }
      }
}

// ---- Base back page: x0 50, xr 550, xi 520.

TEST(SuBackFrame, IsTheFrameClosedAtTheMarginWithTheFoldBandRightOfIt) {
  const PageFrame f = SuBackFrame(Values(), Page(false));
  ExpectLine(f, "outer left line", {50, 29}, {50, 800}, kThick);
  ExpectLine(f, "inner left line", {58, 37}, {58, 792}, kPen);
  ExpectLine(f, "fold line", {520, 39}, {520, 790}, kThick);
  ExpectLine(f, "inner fold line", {512, 37}, {512, 792}, kPen);
  ExpectLine(f, "top outer rule", {50, 29}, {575, 29}, kThick);
  ExpectLine(f, "top inner rule", {58, 37}, {575, 37}, kPen);
  ExpectLine(f, "header rule", {58, 85}, {512, 85}, kPen);
  ExpectLine(f, "bottom outer rule", {50, 800}, {575, 800}, kThick);
  ExpectLine(f, "bottom inner rule", {58, 792}, {575, 792}, kPen);
  // xc = 50 + 480 - 75.
  ExpectText(f, "top caption", 445, 45);
  ExpectText(f, "book title", 525, 60, "隶书");
  ExpectText(f, "volume", 525, 328, "黑体");
  ExpectText(f, "hall name", 525, 600, "魏碑");
  ExpectText(f, "foot page number", 50, 810);
  // The address stands left of the frame, one glyph of its size from it.
  ExpectText(f, "address", 45, 80);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("address"))->glyphsBack, 1);
  const FrameFill* tail = f.Get<FrameFill>(FrameElementName("upper fish tail"));
  ASSERT_NE(tail, nullptr);
  EXPECT_EQ(tail->points[1].x, 575);
  EXPECT_EQ(tail->points[2].y, 315);
  EXPECT_EQ(tail->points[3].y, 328);
  const FrameBox* box = f.Get<FrameBox>(FrameElementName("label box fill 1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->rect.left, 480);
  EXPECT_EQ(box->rect.right, 505);
}

TEST(SuBackFrame, LeftPageNumberAlignsRightAtTheFoldLine) {
  SuFrameValues v = Values();
  v.pageNumberLeft = true;
  const PageFrame frame = SuBackFrame(v, Page(false));
  const FrameText* t = frame.Get<FrameText>(FrameElementName("foot page number"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->form, FrameText::Form::LineRight);
  EXPECT_EQ(t->x, 520);
}

TEST(SuFrames, DrawnOnAPrinterPageInTheirOrder) {
  const PrinterChoice office{QStringLiteral("Office"), 1, QSizeF(595, 842)};
  FakeSpooler spooler{office};
  RecordedSurface rs{0};
  rs.surface.SetMainFontName(QStringLiteral("宋体"));
  ASSERT_EQ(rs.surface.OpenPrinter(), 0);
  ASSERT_EQ(rs.surface.StartDoc(), 0);
  ASSERT_EQ(rs.surface.StartPage(), 0);
  rs.Clear();
  DrawPageFrame(rs.surface, SuFrontFrame(Values(), Page(true)), MemberFlowServices());
  const std::vector<RecordedCall> lines = rs.Calls("line");
  ASSERT_GE(lines.size(), 9u);
  // Fold line first, from (70, 39) to (70, 790) in device units.
  EXPECT_EQ(lines[0].points, Pts({{583, 325}, {583, 6583}}));
  EXPECT_EQ(lines[0].pen->width, 25);
  // The fish tail's quadrilateral is filled black.
  bool blackQuad = false;
  for (const RecordedCall& c : rs.Calls("polygon")) blackQuad |= c.points.size() == 4 && c.fill == QColor(Qt::black);
  EXPECT_TRUE(blackQuad);
  EXPECT_EQ(rs.surface.mainFontName, "宋体");
}

// ---- Variants.

QStringList Added(const PageFrame& base, const PageFrame& variant) {
  QStringList added;
  for (const FrameElement& e : variant.Elements())
    if (!base.Has(e.name)) added << e.name.Text();
  return added;
}

QStringList Removed(const PageFrame& base, const PageFrame& variant) { return Added(variant, base); }

TEST(SuFrameVariants, LineagePagesCarryLabelsOnEveryPageAndEndInTheFormsFace) {
  SuFrameValues v = Values();
  SuFramePage p = Page(true);
  p.labelled = false;
  p.captionMode = 2;
  for (bool front : {true, false}) {
    p.front = front;
    const PageFrame f = SuLineageFrame(v, p);
    EXPECT_TRUE(f.Has(FrameElementName("label box 3"))) << front;
    EXPECT_FALSE(f.Has(FrameElementName("top caption"))) << front;  // only on a page opened first
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("address"))->face, "黑体") << front;
    EXPECT_EQ(f.Elements().back().name.Text(), "main face");
    EXPECT_EQ(std::get<FrameFace>(f.Elements().back().shape).face, "宋体");
  }
  p.captionMode = 1;
  p.front = true;
  EXPECT_EQ(SuLineageFrame(v, p).Get<FrameText>(FrameElementName("top caption"))->face, "楷体");
  p.front = false;
  EXPECT_EQ(SuLineageFrame(v, p).Get<FrameText>(FrameElementName("hall name"))->form, FrameText::Form::VerticalGdi);
}

TEST(SuFrameVariants, BriefLineagePutsThePageNumberIntoTheDateLine) {
  SuFrameValues v = Values();
  const SuFramePage front = Page(true);
  const PageFrame base = SuFrontFrame(v, front);
  const PageFrame f = SuBriefLineageFrame(v, front);
  EXPECT_EQ(Removed(base, f), QStringList({"top caption", "header rule", "foot page number"}));
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("date"))->text, "甲子年 三");
  EXPECT_EQ(f.Get<FrameBox>(FrameElementName("label box 1"))->form, FrameBox::Form::OctagonWhite);
  EXPECT_EQ(f.Get<FrameBox>(FrameElementName("label box fill 1"))->form, FrameBox::Form::OctagonBlack);
  // Bands counted from the top inner rule: step (792 - 37) / 5 = 151.
  EXPECT_EQ(f.Get<FrameBox>(FrameElementName("label box fill 2"))->rect.top, 100 - 28 + 151 - 10);
  v.noPageNumber = true;
  EXPECT_EQ(SuBriefLineageFrame(v, Page(false)).Get<FrameText>(FrameElementName("date"))->text, "乙丑年");
  EXPECT_FALSE(SuBriefLineageFrame(v, Page(false)).Has(FrameElementName("label box 1")));
}

TEST(SuFrameVariants, BoxedPagesAreClosedFramesWithLabelsAndAddressOnly) {
  const PageFrame front = SuBoxedFrame(Values(), Page(true));
  ExpectLine(front, "top outer rule", {70, 29}, {540, 29}, kThick);
  ExpectLine(front, "fold line", {70, 29}, {70, 800}, kThick);
  EXPECT_FALSE(front.Has(FrameElementName("header rule")));
  EXPECT_FALSE(front.Has(FrameElementName("book title")));
  EXPECT_TRUE(front.Has(FrameElementName("label 5")));
  const PageFrame back = SuBoxedFrame(Values(), Page(false));
  ExpectLine(back, "fold line", {520, 29}, {520, 800}, kThick);
  ExpectLine(back, "top inner rule", {58, 37}, {512, 37}, kPen);
  EXPECT_TRUE(back.Has(FrameElementName("address")));
  EXPECT_FALSE(back.Has(FrameElementName("hall name")));
}

TEST(SuFrameVariants, DataPages) {
  SuFrameValues v = Values();
  SuFramePage p = Page(true);
  p.captionMode = 2;
  p.labelled = false;
  const PageFrame base = SuFrontFrame(v, p);
  const PageFrame ou = SuDataFrame(v, p, SuFrameKind::OuData);
  // The caption at the first column's place whatever the opening.
  EXPECT_EQ(ou.Get<FrameText>(FrameElementName("top caption"))->x, 465);
  EXPECT_EQ(ou.Get<FrameText>(FrameElementName("top caption"))->face, "楷体");
  EXPECT_FALSE(ou.Has(FrameElementName("label box 1")));
  v.doubleFish = true;
  EXPECT_EQ(SuDataFrame(v, p, SuFrameKind::OuData).Get<FrameLine>(FrameElementName("lower fish tail stroke 2"))->to.y, 575);

  const PageFrame simple = SuDataFrame(v, p, SuFrameKind::DataSimple);
  EXPECT_EQ(simple.Get<FrameLine>(FrameElementName("top outer rule"))->stroke, kPen);
  EXPECT_EQ(simple.Get<FrameLine>(FrameElementName("fold line"))->stroke, kThick);
  // Band rules at 85 + k x 141 from the inner fold line to the inner right line.
  ExpectLine(simple, "band rule 1", {78, 226}, {532, 226}, kPen);
  ExpectLine(simple, "band rule 4", {78, 649}, {532, 649}, kPen);

  // The lineage twin draws the rules among the labels.
  const QStringList names = SuDataFrame(v, p, SuFrameKind::DataSimpleLineage).Names();
  EXPECT_LT(names.indexOf("label 1"), names.indexOf("band rule 1"));
  EXPECT_LT(names.indexOf("band rule 1"), names.indexOf("label box fill 2"));

  const PageFrame back = SuDataFrame(Values(), Page(false), SuFrameKind::OuData);
  EXPECT_EQ(back.Get<FrameLine>(FrameElementName("bottom outer rule"))->stroke, kPen);
  EXPECT_EQ(back.Get<FrameLine>(FrameElementName("top outer rule"))->stroke, kThick);
  ExpectLine(SuDataFrame(Values(), Page(false), SuFrameKind::DataSimple), "band rule 2", {58, 367}, {512, 367},
             kPen);
}

TEST(SuFrameVariants, FirstPagesOfAGenerationRunMakeRoomForTheAddress) {
  const SuFrameValues v = Values();
  const SuFramePage p = Page(true);
  const PageFrame later = SuStyleFrame(v, p, SuFrameKind::DataBranch);
  EXPECT_FALSE(later.Has(FrameElementName("address")));
  ExpectLine(later, "band rule 1", {78, 226}, {532, 226}, kPen);
  const PageFrame first = SuStyleFrame(v, p, SuFrameKind::DataBranchFirst);
  ExpectLine(first, "address strip rule", {482, 37}, {482, 792}, kPen);
  ExpectLine(first, "header rule", {78, 85}, {482, 85}, kPen);
  ExpectLine(first, "band rule 1", {78, 226}, {482, 226}, kPen);
  EXPECT_EQ(first.Get<FrameText>(FrameElementName("top caption"))->x, 415);
  EXPECT_EQ(first.Get<FrameBox>(FrameElementName("label box fill 1"))->rect.left, 450);
  EXPECT_EQ(first.Get<FrameBox>(FrameElementName("label box 1"))->rect.left, 447);
  EXPECT_EQ(first.Get<FrameText>(FrameElementName("label 1"))->x, 450);
  const FrameText* address = first.Get<FrameText>(FrameElementName("address"));
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->x, 482);
  EXPECT_EQ(address->centreSpan, 50);
  EXPECT_EQ(address->y, 60);
  const QStringList names = first.Names();
  EXPECT_EQ(names.indexOf("address"), names.indexOf("book title") + 1);
  EXPECT_FALSE(SuStyleFrame(v, p, SuFrameKind::Generation).Has(FrameElementName("band rule 1")));

  const PageFrame back = SuStyleFrame(v, Page(false), SuFrameKind::GenerationFirst);
  ExpectLine(back, "address strip rule", {462, 37}, {462, 792}, kPen);
  EXPECT_EQ(back.Get<FrameBox>(FrameElementName("label box fill 1"))->rect.left, 430);
  EXPECT_EQ(back.Get<FrameText>(FrameElementName("top caption"))->x, 395);
  // A first page opened one member spacing left has no caption.
  SuFramePage shifted = Page(false);
  shifted.captionMode = 2;
  EXPECT_FALSE(SuStyleFrame(v, shifted, SuFrameKind::GenerationFirst).Has(FrameElementName("top caption")));
}

TEST(SuFrameVariants, LineageIndexPagesHaveABoxedFoldStrip) {
  SuFrameValues v = Values();
  const PageFrame front = SuFrontLineageIndexFrame(v, Page(true));
  ExpectLine(front, "top outer rule", {70, 32}, {540, 32}, kThick);
  EXPECT_EQ(front.Get<FrameLine>(FrameElementName("inner fold line"))->width, 15);
  EXPECT_EQ(front.Get<FrameFill>(FrameElementName("title banner top"))->points.size(), 6u);
  EXPECT_EQ(front.Get<FrameLine>(FrameElementName("hall banner top stroke 1"))->stroke, FrameLine::Stroke::Erase);
  EXPECT_FALSE(front.Has(FrameElementName("fold page number")));
  EXPECT_TRUE(front.Has(FrameElementName("foot page number")));
  const PageFrame back = SuBackLineageIndexFrame(v, Page(false));
  const FrameBox* strip = back.Get<FrameBox>(FrameElementName("strip box"));
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->rect.left, 520);
  EXPECT_EQ(strip->rect.right, 575);
  v.doubleFish = true;
  EXPECT_FALSE(SuBackLineageIndexFrame(v, Page(false)).Has(FrameElementName("strip box")));
  EXPECT_FALSE(SuBackLineageIndexFrame(v, Page(false)).Has(FrameElementName("book title")));
}

// Every glyph of a generation label, drawn on the printer face, stands
// inside its filled box: a short label or one of four or five glyphs, at the
// configured size or at the large size a preset writes under PRINT_ADOBE,
// on each kind of page that draws the boxes, front and back.
TEST(SuFrameVariants, LabelGlyphsStayInsideTheirBoxes) {
  const struct {
    const char* kind;
    PageFrame (*frame)(const SuFrameValues&, SuFramePage);
  } kinds[] = {
      {"lineage index front", [](const SuFrameValues& v, SuFramePage p) { return SuFrontLineageIndexFrame(v, p); }},
      {"lineage index back", [](const SuFrameValues& v, SuFramePage p) { return SuBackLineageIndexFrame(v, p); }},
      {"lineage", SuLineageFrame},
      {"boxed", SuBoxedFrame},
  };
  const struct {
    const char* what;
    int geneFontWidth;
    std::array<QString, 5> labels;
  } cases[] = {
      {"configured size", 50, {"二世", "十九世", "二十一世", "一百零一世", "十八世"}},
      {"large size", 145, {"二世", "十九世", "二十一世", "一百零一世", "十八世"}},
      {"large size, generation names after the numbers", 145,
       {"十八世文", "十九世德远", "二十世家", "一百零一世振", "二十一世声明"}},
  };
  const PrinterChoice office{QStringLiteral("Office"), 1, QSizeF(595, 842)};
  FakeSpooler spooler{office};
  RecordedSurface rs{0};
  ASSERT_EQ(rs.surface.OpenPrinter(), 0);
  ASSERT_EQ(rs.surface.StartDoc(), 0);
  ASSERT_EQ(rs.surface.StartPage(), 0);
  for (const auto& c : cases) {
    SuFrameValues v = Values();
    v.cancelLineage = false;
    v.geneFontWidth = c.geneFontWidth;
    for (const auto& kind : kinds) {
      for (const bool front : {true, false}) {
        SuFramePage page = Page(front);
        page.labels = c.labels;
        const PageFrame f = kind.frame(v, page);
        for (int k = 1; k <= 5; ++k) {
          const std::string where = std::string(c.what) + ", " + kind.kind + (front ? ", front" : ", back") +
                                    ", label " + std::to_string(k);
          const FrameBox* box = f.Get<FrameBox>(frame_element::Numbered(frame_element::kLabelBoxFill, k));
          const FrameText* label = f.Get<FrameText>(frame_element::Numbered(frame_element::kLabel, k));
          ASSERT_NE(box, nullptr) << where;
          ASSERT_NE(label, nullptr) << where;
          PageFrame alone;
          alone.Add(frame_element::Numbered(frame_element::kLabel, k), *label);
          rs.Clear();
          DrawPageFrame(rs.surface, alone, MemberFlowServices());
          const std::vector<RecordedCall> glyphs = rs.Calls("text");
          QString drawn;
          for (const RecordedCall& g : glyphs) {
            drawn += g.text;
            const double k72 = 72 / g.units.perInch;
            const double top = g.points[0].y() * k72, left = g.points[0].x() * k72;
            const double height = g.font.emSize * k72, width = g.font.emSize * g.font.horizontalScale * k72;
            EXPECT_GE(top, box->rect.top) << where << ": " << g.Describe().toStdString();
            EXPECT_LE(top + height, box->rect.bottom) << where << ": " << g.Describe().toStdString();
            EXPECT_GE(left, box->rect.left) << where << ": " << g.Describe().toStdString();
            EXPECT_LE(left + width, box->rect.right) << where << ": " << g.Describe().toStdString();
          }
          EXPECT_EQ(drawn, c.labels[size_t(k - 1)]) << where;
        }
      }
    }
  }
}

TEST(SuFrameVariants, SimpleFramePages) {
  const SuFrameValues v = Values();
  SuFramePage later = Page(false);
  later.labelled = false;
  const PageFrame back = SuBackSimpleFrame(v, later, false);
  // x0 50, xi 520; bands from 29, step (800 - 29) / 5 = 154.
  ExpectLine(back, "left frame line", {50, 26}, {50, 800}, kThick);
  ExpectLine(back, "band rule 1", {50, 183}, {520, 183}, kPen);
  EXPECT_FALSE(back.Has(FrameElementName("label column rule")));
  const FrameWave* waves = back.Get<FrameWave>(FrameElementName("top waves"));
  ASSERT_NE(waves, nullptr);
  EXPECT_EQ(waves->span, 470);
  EXPECT_EQ(waves->y, 19);
  // Hall box one glyph taller than the name (3 + 1 glyphs of 96 / 4).
  const FrameBox* hall = back.Get<FrameBox>(FrameElementName("hall box"));
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->rect.top, 100 + 600 - 71);
  EXPECT_EQ(hall->rect.bottom - hall->rect.top, 4 * 24);
  const PageFrame first = SuBackSimpleFrame(v, later, true);
  EXPECT_TRUE(first.Has(FrameElementName("label 1")));
  EXPECT_EQ(first.Get<FrameText>(FrameElementName("label 1"))->x, 434);
  EXPECT_EQ(first.Get<FrameBox>(FrameElementName("hall box"))->rect.bottom - first.Get<FrameBox>(FrameElementName("hall box"))->rect.top, 3 * 24);
  SuFrameValues noHall = v;
  noHall.hallNameTyped.clear();
  EXPECT_FALSE(SuBackSimpleFrame(noHall, later, false).Has(FrameElementName("hall colour")));
}

// The simple frame's book name starts at its stored place (家谱名称位置 below
// TOP - 40), but its first glyph no higher than the top wave row's cells,
// the reach the top-margin check keeps on the sheet (TOP - 82): a PDF
// column hangs that glyph its ascent (21 points at glyph size 116) above
// its y. TOP is 100 here; the back page's name keeps under its column's
// head (TOP - 65) too.
TEST(SuFrameVariants, SimpleFrameBookNameStandsNoHigherThanItsWaves) {
  const struct {
    bool pdf;
    int offset;  // 家谱名称位置, points
    int frontY, backY;
  } cases[] = {{false, 0, 60, 60},   {false, -60, 18, 35}, {false, -42, 18, 35},
               {true, 0, 60, 60},    {true, -22, 39, 39},  {true, -60, 39, 39}};
  for (const auto& c : cases) {
    SuFrameValues v = Values();
    v.pdf = c.pdf;
    v.bookNameOffset = c.offset;
    SuFramePage page = Page(true);
    page.labelled = false;
    const PageFrame frontFrame = SuFrontSimpleFrame(v, page, false);
    page.front = false;
    const PageFrame backFrame = SuBackSimpleFrame(v, page, false);
    const FrameText* front = frontFrame.Get<FrameText>(FrameElementName("book title"));
    const FrameText* back = backFrame.Get<FrameText>(FrameElementName("book title"));
    ASSERT_NE(front, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(front->y, c.frontY) << (c.pdf ? "PDF" : "printer") << ", 家谱名称位置 " << c.offset;
    EXPECT_EQ(back->y, c.backY) << (c.pdf ? "PDF" : "printer") << ", 家谱名称位置 " << c.offset;
  }
}

// The simple frame's labels are set at the name size, in a cell 43 points
// wide centred in their band. A name size whose glyphs are wider than the
// cell, or a label taller than its band (a short page, a long label), sets
// the label smaller, inside its cell and clear of the band's rules; the
// preset's size is kept. The cells set a glyph 2 x size device units of the
// printer square, on either face.
TEST(SuFrameVariants, SimpleFrameLabelsKeepToTheirCellAndBand) {
  struct LabelCase {
    const char* what;
    int nameGlyph;    // half device units at 600 dpi
    int frameBottom;  // the bands run from 29 to it, five to the frame
    const char* label;
    int size;  // the size the label is set at
  };
  const LabelCase cases[] = {
      {"the preset's 18 points", 75, 800, "二十二世", 75},
      {"54 points: glyphs wider than the cell", 225, 800, "二世", 162},
      {"40 points, four glyphs in a band 50 high", 167, 279, "二十二世", 37},
  };
  for (const LabelCase& c : cases) {
    SuFrameValues v = Values();
    v.nameGlyph = c.nameGlyph;
    v.geometry.frameBottom = c.frameBottom;
    SuFramePage page = Page(true);
    page.labels.fill(QString::fromUtf8(c.label));
    for (const bool first : {true, false}) {
      const PageFrame f = SuFrontSimpleFrame(v, page, first);
      const int step = (c.frameBottom - 29) / 5;
      for (int k = 0; k < 5; ++k) {
        const FrameText* label = f.Get<FrameText>(frame_element::Numbered(frame_element::kLabel, k + 1));
        ASSERT_NE(label, nullptr) << c.what;
        EXPECT_EQ(label->nameSize, c.size) << c.what;
        const double glyph = label->nameSize * 2 * 72 / 600.0;
        EXPECT_LE(glyph, label->cellWidth) << c.what;
        EXPECT_GE(label->y, 29 + k * step) << c.what << ", band " << k;
        EXPECT_LE(label->y + glyph * double(GlyphCount(label->text)), 29 + (k + 1) * step) << c.what << ", band " << k;
      }
    }
  }
}

// The fold column of the simple frame spaces its texts by characters: a
// heading with a character outside the basic plane (two UTF-16 units)
// takes one glyph's room, as a heading of as many plain characters does.
TEST(SuFrameVariants, SimpleFrameFoldColumnCountsCharacters) {
  struct Case {
    const char* what;
    QString SuFrameValues::*field;
    QString plain;
    QString extB;
  };
  const Case cases[] = {
      {"book name", &SuFrameValues::bookTitle, QStringLiteral("西河林氏族谱"), QStringLiteral("西河𠀋氏族谱")},
      {"front date", &SuFrameValues::frontDateTyped, QStringLiteral("公元2024年续修"), QStringLiteral("公元2024年𡈽修")},
      {"back date", &SuFrameValues::backDateTyped, QStringLiteral("甲辰年续修"), QStringLiteral("甲辰年𣎴修")},
      {"volume", &SuFrameValues::volume, QStringLiteral("卷一"), QStringLiteral("卷𠀋")},
      {"hall name", &SuFrameValues::hallNameTyped, QStringLiteral("西河堂"), QStringLiteral("西𡈽堂")},
  };
  const char* placed[] = {"date", "volume", "hall box", "hall name"};
  for (const Case& c : cases) {
    for (const bool front : {true, false}) {
      for (const bool first : {true, false}) {
        SCOPED_TRACE(std::string(c.what) + (front ? ", front" : ", back") + (first ? ", first page" : ""));
        SuFrameValues plain = Values();
        plain.layoutChoice = 8;
        // Stored places at the column's head: each text follows the end
        // of the one above it.
        plain.fishTailY = 0;
        plain.hallNameY = 0;
        plain.*c.field = c.plain;
        SuFrameValues extB = plain;
        extB.*c.field = c.extB;
        SuFramePage page = Page(front);
        page.labelled = false;
        const PageFrame a = front ? SuFrontSimpleFrame(plain, page, first) : SuBackSimpleFrame(plain, page, first);
        const PageFrame b = front ? SuFrontSimpleFrame(extB, page, first) : SuBackSimpleFrame(extB, page, first);
        for (const char* name : placed) {
          SCOPED_TRACE(name);
          if (const FrameText* t = a.Get<FrameText>(FrameElementName(name))) {
            const FrameText* u = b.Get<FrameText>(FrameElementName(name));
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->y, t->y);
          }
          if (const FrameBox* box = a.Get<FrameBox>(FrameElementName(name))) {
            const FrameBox* other = b.Get<FrameBox>(FrameElementName(name));
            ASSERT_NE(other, nullptr);
            EXPECT_EQ(other->rect.top, box->rect.top);
            EXPECT_EQ(other->rect.bottom, box->rect.bottom);
          }
        }
      }
    }
  }
}

TEST(SuFrameVariants, HorizontalPageNumberChangesSideWithTheCounter) {
  SuFramePage p = Page(true);
  p.counter = 5;
  const PageFrame oddFrame = SuHorizontalFrame(Values(), p);
  const FrameText* odd = oddFrame.Get<FrameText>(FrameElementName("foot page number"));
  EXPECT_EQ(odd->text, "5");
  EXPECT_EQ(odd->x, 40);
  EXPECT_EQ(odd->form, FrameText::Form::Line);
  p.counter = 6;
  const PageFrame evenFrame = SuHorizontalFrame(Values(), p);
  const FrameText* even = evenFrame.Get<FrameText>(FrameElementName("foot page number"));
  EXPECT_EQ(even->x, 540);
  EXPECT_EQ(even->form, FrameText::Form::LineRight);
  p.labels[0] = "二世";
  p.labels[4] = "六世";
  EXPECT_EQ(SuHorizontalFrame(Values(), p).Get<FrameText>(FrameElementName("date"))->text, "甲子年二世至六世");
}

// ---- The decision table.

TEST(SuFrameKindOf, EveryLayoutChoiceGetsItsPage) {
  struct Case {
    int choice;
    bool front;
    bool firstOfRun;
    bool cancelLineage;
    int styleCode;
    bool noOuterFrame;
    bool pdf;
    SuFrameKind kind;
  };
  using K = SuFrameKind;
  const Case cases[] = {
      {1, true, false, true, 0, false, false, K::Main},
      {0, false, false, true, 0, false, false, K::Main},
      {3, true, true, true, 0, false, false, K::Main},
      {1, true, false, true, 0, false, true, K::None},
      {1, true, false, false, 0, false, false, K::Lineage},
      {1, false, false, false, 0, false, true, K::None},
      {0, true, false, false, 5, true, false, K::LineageIndex},
      {0, true, false, false, 7, true, false, K::BriefLineage},
      {0, true, false, false, 0, true, false, K::Boxed},
      {0, false, false, false, 9, false, false, K::LineageIndex},  // back pages only
      {0, true, false, false, 9, false, false, K::Lineage},
      {5, true, false, true, 0, false, false, K::OuData},
      {5, false, false, false, 0, false, false, K::OuDataLineage},
      {4, true, false, true, 0, false, false, K::DataSimple},
      {4, false, false, false, 5, true, false, K::DataSimpleLineage},
      {6, true, true, true, 0, false, false, K::GenerationFirst},
      {6, false, false, false, 0, false, false, K::Generation},
      {2, false, true, false, 0, false, false, K::DataBranchFirst},
      {2, true, false, true, 0, false, false, K::DataBranch},
      {2, true, true, true, 0, false, true, K::None},
      {8, true, true, true, 0, false, false, K::SimpleFrameFirst},
      {8, false, false, true, 0, false, true, K::SimpleFrame},  // no PDF body
      {7, false, false, true, 0, false, true, K::Horizontal},
  };
  for (const Case& c : cases) {
    SuFrameValues v = Values();
    v.layoutChoice = c.choice;
    v.cancelLineage = c.cancelLineage;
    v.styleCode = c.styleCode;
    v.noOuterFrame = c.noOuterFrame;
    v.pdf = c.pdf;
    SuPageHead head;
    head.front = c.front;
    head.firstOfRun = c.firstOfRun;
    EXPECT_EQ(SuFrameKindOf(v, head), c.kind)
        << "choice " << c.choice << " front " << c.front << " first " << c.firstOfRun << " style " << c.styleCode;
  }
}

TEST(SuFrameOf, TheBackRendererOfTheHorizontalLayoutIsTheFrontOne) {
  const SuFrameValues v = Values();
  EXPECT_EQ(SuFrameOf(SuFrameKind::Horizontal, v, Page(false)).Names(),
            SuFrameOf(SuFrameKind::Horizontal, v, Page(true)).Names());
  EXPECT_TRUE(SuFrameOf(SuFrameKind::None, v, Page(true)).IsEmpty());
}


// ---- The page's texts from the genealogy.

class SuFramePageTexts : public ::testing::Test {
 protected:
  SuFramePageTexts() {
    family.Add("陈德文明远", "男", "陈氏");
    family.Add("陈长", "男", "陈德文明远");
    family.Add("陈次", "男", "陈德文明远");
    v.firstGeneration = 1;
    head.front = true;
    head.blockStart = 2;
    head.parentName = "陈德文明远";
    head.rootName = "陈次";
    head.pageStartKind = 1;
    head.full = true;
    head.printedPage = 7;
  }
  MiniGenealogy family;
  SuFrameValues v = Values();
  SuPageHead head;
};

TEST_F(SuFramePageTexts, CaptionNamesTheHeadAndTheRank) {
  const CTreeListData& tree = family.tree;
  const QString rank = SuFramePageOf(tree, v, head).caption.section(u'T', -1);
  ASSERT_FALSE(rank.isEmpty());
  struct Case {
    const char* what;
    SuFrameKind kind;
    bool front;
    bool topRank;
    int choice;
    QString caption;
    QString second;
  };
  const Case cases[] = {
      // The head broken after TITLE_COUNT (4) characters, the rank in the next column.
      {"main", SuFrameKind::Main, true, false, 1, "陈德文明T远T" + rank, ""},
      {"main, rank apart", SuFrameKind::Main, true, true, 0, "陈德文明T远", rank},
      {"rank apart only with choice 0", SuFrameKind::Main, true, true, 1, "陈德文明T远T" + rank, ""},
      // The front lineage page breaks the head after three.
      {"lineage front", SuFrameKind::Lineage, true, false, 1, "陈德文T明远T" + rank, ""},
      {"lineage back", SuFrameKind::Lineage, false, false, 1, "陈德文明T远T" + rank, ""},
      {"data pages never split", SuFrameKind::OuData, true, true, 0, "陈德文明T远T" + rank, ""},
      {"no caption on brief lineage", SuFrameKind::BriefLineage, true, false, 1, "", ""},
  };
  for (const Case& c : cases) {
    SuFrameValues values = v;
    values.topRank = c.topRank;
    values.layoutChoice = c.choice;
    SuPageHead h = head;
    h.front = c.front;
    const SuFramePage page = SuFramePageOf(tree, values, h, c.kind);
    EXPECT_EQ(page.caption, c.caption) << c.what;
    EXPECT_EQ(page.secondCaption, c.second) << c.what;
  }
}

TEST_F(SuFramePageTexts, ABlockAtTheFirstGenerationHasNoCaptionButTheIndexNamesTheFather) {
  head.blockStart = 1;
  head.parentName = "陈氏";
  head.rootName = "陈长";
  EXPECT_TRUE(SuFramePageOf(family.tree, v, head).caption.isEmpty());
  const QString index = SuFramePageOf(family.tree, v, head, SuFrameKind::LineageIndex).caption;
  EXPECT_TRUE(index.startsWith("陈德文明T远T")) << index.toStdString();
}

TEST_F(SuFramePageTexts, PageNumbersAndLabels) {
  v.startPage = 5;
  v.frontFirst = false;
  head.printedPage = 12;
  const SuFramePage page = SuFramePageOf(family.tree, v, head);
  EXPECT_EQ(page.counter, 12 - 5 + 2);
  EXPECT_EQ(page.pageNumberChinese, "一二");
  // The simple frame counts counter + 起始页码 - 1 whatever the side began.
  EXPECT_EQ(page.pageNumberNumerals, "十三");
  EXPECT_EQ(page.labels.size(), 5u);
  for (const QString& label : page.labels) EXPECT_EQ(label, label.trimmed());
  EXPECT_TRUE(page.labelled);
  EXPECT_EQ(page.captionMode, 1);
}

// 起始页码 may be 0 or below, so a page may print 0 or a negative number:
// Arabic digits keep the sign, Chinese digits write the digits alone.
TEST_F(SuFramePageTexts, PageNumbersAtAndBelowZero) {
  struct Case {
    const char* digits;
    int printed;
    const char* number;
    const char* chinese;
  } const cases[] = {
      {"0", 0, "0", "〇"}, {"0", -2, "-2", "二"}, {"0", -13, "-13", "一三"},
      {"1", 0, "〇", "〇"}, {"1", -2, "二", "二"}, {"1", 3, "三", "三"},
  };
  for (const Case& c : cases) {
    family.tree.Config().m_strPageNumerals = QString::fromUtf8(c.digits);
    head.printedPage = c.printed;
    const SuFramePage page = SuFramePageOf(family.tree, v, head);
    EXPECT_EQ(page.pageNumber, QString::fromUtf8(c.number)) << c.digits << ' ' << c.printed;
    EXPECT_EQ(page.pageNumberChinese, QString::fromUtf8(c.chinese)) << c.digits << ' ' << c.printed;
  }
}

// Each element a Su frame edits by name is one the frame it edits has, in
// one page setting or another: an edit of a name no frame makes (a misspelt
// or a wrong element) would change nothing and leave the base page's
// element as it stands.
TEST(SuFrameVariants, EveryEditFindsItsElement) {
  FrameEditRecord record;
  for (const bool front : {true, false})
    for (const bool doubleFish : {false, true})
      for (const bool chineseDigits : {false, true})
        for (const int captionMode : {0, 1, 2}) {
          SuFrameValues v = Values();
          v.doubleFish = doubleFish;
          v.chineseDigits = chineseDigits;
          // The rank in a column of its own and the head's page number.
          v.layoutChoice = captionMode == 2 ? 1 : 0;
          v.topRank = true;
          v.topPageNumber = true;
          SuFramePage p = Page(front);
          p.captionMode = captionMode;
          p.secondCaption = "长子";
          p.topPageNumber = "5";
          for (int k = int(SuFrameKind::Main); k <= int(SuFrameKind::Horizontal); ++k)
            SuFrameOf(SuFrameKind(k), v, p);
          for (const SuPdfBody body : {SuPdfBody::Base, SuPdfBody::DataSimple, SuPdfBody::Style, SuPdfBody::First})
            front ? SuPdfFrontFrame(v, p, body) : SuPdfBackFrame(v, p, body);
          front ? SuFrameOnlyFrontFrame(v, p) : SuFrameOnlyBackFrame(v, p);
          front ? SuPdfFrameOnlyFrontFrame(v, p) : SuPdfFrameOnlyBackFrame(v, p);
        }
  ASSERT_GT(record.Found().size(), 20u);
  for (const auto& [name, found] : record.Found()) EXPECT_TRUE(found) << name.toStdString();
}

// The PDF label boxes end above their bands' feet (the next band's rule, the
// frame's inner foot rule for the last): on a frame too low for the bands to
// hold their boxes (a page height of 137 mm) each is set shorter, not over
// the next box and past the frame's foot; a tall frame keeps them as long as
// the form sets them.
TEST(SuPdfFrames, LabelBoxesEndAboveTheirBandsFeet) {
  for (const int frameBottom : {388, 765}) {
    SuFrameValues v = Values();
    v.geometry.topMargin = 99;
    v.geometry.frameBottom = frameBottom;
    v.cancelLineage = true;
    const int step = v.BandStep();
    for (const bool front : {true, false})
      for (const SuPdfBody body : {SuPdfBody::Base, SuPdfBody::DataSimple, SuPdfBody::Style}) {
        const PageFrame f = front ? SuPdfFrontFrame(v, Page(front), body) : SuPdfBackFrame(v, Page(front), body);
        for (int k = 1; k <= 5; ++k) {
          const auto* box = f.Get<FrameLabelBox>(frame_element::Numbered(frame_element::kLabelBox, k));
          ASSERT_NE(box, nullptr) << frameBottom << " " << k;
          const int top = box->points[0].y;
          int bottom = top;
          for (const POINT& at : box->points) bottom = std::max(bottom, int(at.y));
          EXPECT_LE(bottom, v.geometry.topMargin - 15 + k * step) << frameBottom << " " << k;
          EXPECT_LE(bottom, frameBottom - 8) << frameBottom << " " << k;
          // The tall frame's boxes as the form sets them: 65 points and
          // the generation height.
          if (frameBottom == 765) {
            EXPECT_EQ(bottom - top, 65 + v.geneHeight) << k;
          }
        }
      }
  }
}

// The printer's label boxes, on a page of any height the form takes: each
// box and its outline inside its own band, clear of the next band's rule
// (a low page's bands would otherwise take them over one another and the
// last below the frame's foot); a tall page's as the form sets them.
TEST(SuFrames, PrinterLabelBoxesStayInsideTheirBands) {
  struct Kind {
    SuFrameKind kind;
    int styleCode;
    bool cancelLineage;
  };
  const Kind kinds[] = {{SuFrameKind::Main, 0, true},         {SuFrameKind::Lineage, 0, false},
                        {SuFrameKind::LineageIndex, 5, false}, {SuFrameKind::Boxed, 0, false},
                        {SuFrameKind::BriefLineage, 7, false}};
  for (const int frameBottom : {300, 388, 520, 765})
    for (const Kind& kind : kinds)
      for (const bool front : {true, false}) {
        SCOPED_TRACE(testing::Message() << "foot " << frameBottom << ", kind " << int(kind.kind)
                                        << (front ? ", front" : ", back"));
        SuFrameValues v = Values();
        v.geometry.topMargin = 99;
        v.geometry.frameBottom = frameBottom;
        v.styleCode = kind.styleCode;
        v.cancelLineage = kind.cancelLineage;
        const bool brief = v.BriefLineage();
        const int step = brief ? v.BriefLineageBandStep() : v.BandStep();
        const int firstBandTop = brief ? v.geometry.topMargin - 15 - SuColumnGeometry::kBriefLineageRaise
                                       : v.geometry.topMargin - 15;
        const PageFrame f = SuFrameOf(kind.kind, v, Page(front));
        int boxes = 0;
        for (int k = 1; k <= 5; ++k) {
          const FrameBox* outline = f.Get<FrameBox>(frame_element::Numbered(frame_element::kLabelBox, k));
          if (!outline) continue;
          ++boxes;
          const int bandTop = firstBandTop + (k - 1) * step;
          EXPECT_GE(outline->rect.top, bandTop) << k;
          EXPECT_LT(outline->rect.bottom, bandTop + step) << k;
          EXPECT_LT(outline->rect.top, outline->rect.bottom) << k;
          if (frameBottom == 765 && !brief) {
            EXPECT_EQ(outline->rect.bottom - outline->rect.top, 101 + v.geneHeight) << k;
          }
        }
        EXPECT_TRUE(boxes == 0 || boxes == 5) << boxes;
      }
}

}  // namespace

namespace {

// The printer's label boxes end above their bands' feet as the PDF's do: on
// a frame too low for the bands to hold them (a page height of 137 mm) each
// is set shorter, its label smaller, not over the next box and past the
// frame's foot; a tall frame keeps them as long as the form sets them.
TEST(SuFrames, PrinterLabelBoxesEndAboveTheirBandsFeet) {
  for (const int frameBottom : {388, 765}) {
    SuFrameValues v = Values();
    v.geometry.topMargin = 99;
    v.geometry.frameBottom = frameBottom;
    const int step = v.BandStep();
    for (const bool front : {true, false}) {
      const PageFrame f = front ? SuFrontFrame(v, Page(front)) : SuBackFrame(v, Page(front));
      for (int k = 1; k <= 5; ++k) {
        const auto* box = f.Get<FrameBox>(frame_element::Numbered(frame_element::kLabelBox, k));
        ASSERT_NE(box, nullptr) << frameBottom << " " << k;
        EXPECT_LE(box->rect.bottom, v.geometry.topMargin - 15 + k * step) << frameBottom << " " << k;
        EXPECT_LE(box->rect.bottom, frameBottom - 8) << frameBottom << " " << k;
        const auto* label = f.Get<FrameText>(frame_element::Numbered(frame_element::kLabel, k));
        ASSERT_NE(label, nullptr) << frameBottom << " " << k;
        EXPECT_GE(label->y, box->rect.top) << frameBottom << " " << k;
        // The tall frame's boxes as the form sets them: 101 points and the
        // generation height.
        if (frameBottom == 765) {
          EXPECT_EQ(box->rect.bottom - box->rect.top, 101 + v.geneHeight) << k;
        }
      }
    }
  }
}

}  // namespace
