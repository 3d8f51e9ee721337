// The printing-house book's sheet frames: the first and generation sheets,
// their PDF twins and total-generation variants, and which one a sheet gets.
// The sheet: left 30, width 1000 (right edge 1050), top 100, bottom 700
// (bands of 120), fold centre 540, fold band 20 each side.
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "booktext/BookText.h"
#include "flows/MemberFlowServices.h"
#include "styles/sujp/HouseFrames.h"

namespace {

// Checks the house sheet frames as data first and as drawing last. Values() makes one set of
// settings with round measures, the frame functions turn a copy of it into a PageFrame of named
// elements, and the tests look elements up by name through Get, Has, Box and Text and compare
// their coordinates. Expected positions are written as sums from the right edge 1050, so that each
// term can be matched to a column or margin. No test leaves state for another, since each starts
// from a fresh Values() and changes only the keys it is about. The last test passes finished
// frames to a recording surface and looks at the calls made.
HouseFrameValues Values() {
  HouseFrameValues v;
  v.geometry.frontMargin = 30;
  v.geometry.frameWidth = 1000;
  v.geometry.topMargin = 100;
  v.geometry.frameBottom = 700;
  v.fishWidth = 20;
  v.fishPos = 300;
  v.hallPos = 150;
  v.bookNamePos = 60;
  v.columnSpacing = 20;
  v.branchFontSize = 40;
  v.volumeWidth = 60;
  v.volumeHeight = 60;
  v.titleFontSize = 70;
  v.bookName = "陈氏族谱";
  v.hallName = "颍川堂";
  v.branchName = "长房";
  v.foldText = "世系";
  v.volumeText = "卷一";
  v.lineOut = 208;
  v.lineInter = 125;
  v.geneWidth = 10;
  v.geneHeight = 0;
  v.geneFontWidth = 208;
  v.bookNameWidth = 333;
  v.bookNameHeight = 191;
  v.bookNameWordDiffer = 12;
  v.dateWidth = 333;
  v.tangWidth = 333;
  // Padded with a blank on both sides on purpose: the tests expect "3世" in the frames, so the
  // labels must be trimmed on the way in.
  v.generationLabel = [](int n) { return QStringLiteral(" %1世 ").arg(n); };
  // The two numeral functions differ in form, one an ordinary numeral and one digit by digit. The
  // frame picks between them, so both have to be set.
  v.numeralNian = [](int n) { return CBookText::OrdinaryNumeral(n); };
  v.numeralZero = [](int n) { return CBookText::DigitByDigitChinese(n); };
  // Widths reckoned from the size alone (40 gives 4), so that no installed font can move an
  // expected position.
  v.glyphWidth = [](int size) { return size / 10; };
  return v;
}

// Fetches a box that must be there. A missing one fails the test with the list of names the frame
// does have, then yields a static default box, so the caller's next checks still have something
// valid to read. A found box is looked up in f, so keep f alive while using the reference.
const FrameBox& Box(const PageFrame& f, const QString& name) {
  static const FrameBox none{};
  const FrameBox* b = f.Get<FrameBox>(FrameElementName(name));
  EXPECT_NE(b, nullptr) << name.toStdString() << "\n" << f.Names().join(", ").toStdString();
  return b ? *b : none;
}

QString Text(const PageFrame& f, const QString& name) {
  const FrameText* t = f.Get<FrameText>(FrameElementName(name));
  return t ? t->text : QStringLiteral("<none>");
}

// A header column is three member columns wide at spacing 20 (60) and two at 21 (42), so the pair
// 20 and 21 pins the switch. Left edges read as 1050, less 8, less the columns up to and including
// the box's own, plus the centring margin. That margin is 15 in a column of 60 and 6 in one of 42,
// which both leave a box 30 wide. A first sheet has the branch column outermost, hence one column
// more than a generation sheet.
TEST(HouseFrames, HeaderColumnsAreTwoOrThreeMemberColumnsWideAndTheBoxesCentredInThem) {
  struct Case {
    int spacing;
    HouseFrameKind kind;
    int headerWidth;
    int generationBox;  // left edge of the generation label boxes
    int totalBox;       // of the total-generation boxes (0: none)
  };
  const Case cases[] = {
      {20, HouseFrameKind::First, 60, 1050 + 15 - 120 - 8, 0},
      {21, HouseFrameKind::First, 42, 1050 + 6 - 84 - 8, 0},
      {20, HouseFrameKind::Generation, 60, 1050 + 15 - 60 - 8, 0},
      {20, HouseFrameKind::FirstTotal, 120, 1050 + 15 - 180 - 8, 1050 + 15 - 120 - 8},
      {21, HouseFrameKind::FirstTotal, 84, 1050 + 6 - 126 - 8, 1050 + 6 - 84 - 8},
      {20, HouseFrameKind::GenerationTotal, 120, 1050 + 15 - 120 - 8, 1050 + 15 - 60 - 8},
      {20, HouseFrameKind::GenerationPdf, 60, 1050 - 53, 0},
  };
  for (const Case& c : cases) {
    HouseFrameValues v = Values();
    v.columnSpacing = c.spacing;
    const PageFrame f = HouseFrameOf(c.kind, v, 3);
    EXPECT_EQ(HouseHeaderWidth(c.kind, v), c.headerWidth) << int(c.kind);
    EXPECT_EQ(Box(f, "label box fill 1").rect.left, c.generationBox) << int(c.kind);
    // The outline stands 4 points outside the fill.
    EXPECT_EQ(Box(f, "label box 5").rect.left, c.generationBox - 4) << int(c.kind);
    // Only the total frames have the second set of boxes. It stands one column to the right of the
    // generation boxes, which move left to make room.
    EXPECT_EQ(f.Has(FrameElementName("total label box 1")), c.totalBox != 0) << int(c.kind);
    if (c.totalBox != 0) {
      EXPECT_EQ(Box(f, "total label box fill 1").rect.left, c.totalBox) << int(c.kind);
    }
  }
  EXPECT_EQ(HouseHeaderWidth(HouseFrameKind::FirstPdf, Values()), 60);
}

// Bands too low for their label boxes: a box with its outline reaching the
// next band's, or the last one reaching the frame's foot, where the header's
// column rules end 9 points above it. The sheet's bands of 120 hold boxes
// 87 high raised 10; 108 are too low for the last; 30 more of GENE_HEIGHT
// reach the next box. The frame draws the boxes where the rule reckons them.
TEST(HouseFrames, BandsTooLowForTheirLabelBoxesAreTold) {
  const struct {
    int bottom, geneHeight;
    // At 650 the bands are 110 and the last box runs from 550 to 637; with 4 for the outline it
    // ends at 641, just where the rules end (650 - 9), and still passes. At 640 the bands are 108,
    // the box ends at 629 and its outline at 633, past 631. A height of 7 more ends at 688 against
    // 691, while 30 more makes 117, and 125 with both outlines, in a band of 120.
    bool overrun;
  } cases[] = {{700, 0, false}, {650, 0, false}, {640, 0, true}, {406, 0, true}, {700, 30, true}, {700, 7, false}};
  for (const auto& c : cases) {
    HouseFrameValues v = Values();
    v.geometry.frameBottom = c.bottom;
    v.geneHeight = c.geneHeight;
    EXPECT_EQ(HouseLabelBoxesOverrunBands(v), c.overrun) << c.bottom << " " << c.geneHeight;
  }
  const HouseFrameValues v = Values();
  const HouseSheet g = HouseSheetOf(v);
  const PageFrame f = HouseFrameOf(HouseFrameKind::Generation, v, 3);
  // The overrun rule and the drawing must agree on every band, or the warning would speak of boxes
  // that are not where the sheet has them. k counts from 0, the element names from 1.
  for (int k = 0; k < 5; ++k) {
    const FrameBox& box = Box(f, QStringLiteral("label box fill %1").arg(k + 1));
    EXPECT_EQ(box.rect.top, HouseLabelBoxTop(v, g, k)) << k;
    EXPECT_EQ(box.rect.bottom, HouseLabelBoxBottom(v, g, k)) << k;
  }
}

// pdf outranks the total switch, as the first row shows: with both set the plain PDF twin is
// chosen. Only then does the total switch count, and first or generation sheet is settled within
// each.
TEST(HouseFrames, TheVariantIsChosenByPdfThenTotalGenerationThenPrinter) {
  struct Case {
    bool pdf, total, first;
    HouseFrameKind kind;
  };
  const Case cases[] = {
      {true, true, true, HouseFrameKind::FirstPdf},          {true, false, false, HouseFrameKind::GenerationPdf},
      {false, true, true, HouseFrameKind::FirstTotal},       {false, true, false, HouseFrameKind::GenerationTotal},
      {false, false, true, HouseFrameKind::First},           {false, false, false, HouseFrameKind::Generation},
  };
  for (const Case& c : cases) {
    HouseFrameValues v = Values();
    v.pdf = c.pdf;
    v.totalGenerationCheck = c.total;
    EXPECT_EQ(HouseFrameKindOf(v, c.first), c.kind) << c.pdf << c.total << c.first;
  }
}

TEST(HouseFrames, HeaderLinesFollowTheStyleAndTheMode) {
  HouseFrameValues v = Values();
  PageFrame f = HouseFirstFrame(v, 1);
  // The default style draws no rules between the bands; style 1 below does.
  EXPECT_FALSE(f.Has(FrameElementName("band rule right 1")));
  const FrameLine* column = f.Get<FrameLine>(FrameElementName("generation column line"));
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->from.x, 1050 - 120 - 8);
  EXPECT_EQ(column->from.y, 90);
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("branch column line"))->from.x, 1050 - 60 - 8);
  // The top strip stops where the branch column begins on a first sheet; a generation sheet has no
  // such column and its strip runs on to 8 from the edge.
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("top strip right"))->to.x, 1050 - 60 - 8);
  EXPECT_EQ(HouseGenerationFrame(v, 2).Get<FrameLine>(FrameElementName("top strip right"))->to.x, 1050 - 8);

  v.styleChoice = 1;
  // f is replaced here, so column, taken from the earlier frame, must not be read from now on.
  f = HouseFirstFrame(v, 1);
  ASSERT_TRUE(f.Has(FrameElementName("band rule right 4")));
  // Rule 2 lies two bands of 120 down, raised 10 like the label boxes: 330.
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("band rule right 2"))->from.y, 100 + 240 - 10);
  // Band rules end at the line of the generation column, so their right end moves with the number
  // of header columns: 128 in from the edge here, 68 on a generation sheet, 188 with the total
  // column added.
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("band rule right 2"))->to.x, 1050 - 120 - 8);
  EXPECT_EQ(HouseGenerationFrame(v, 2).Get<FrameLine>(FrameElementName("band rule right 1"))->to.x, 1050 - 60 - 8);
  EXPECT_EQ(HouseFirstFrameTotal(v, 1).Get<FrameLine>(FrameElementName("band rule right 1"))->to.x, 1050 - 180 - 8);
  EXPECT_EQ(HouseFirstFramePdf(v, 1).Get<FrameLine>(FrameElementName("band rule right 1"))->to.x, 1050 - 128);

  // The direct-line print leaves out the generation column's line on
  // paper; the PDF and total frames draw it.
  v.mode = 2;
  EXPECT_FALSE(HouseFirstFrame(v, 1).Has(FrameElementName("generation column line")));
  EXPECT_FALSE(HouseGenerationFrame(v, 1).Has(FrameElementName("generation column line")));
  EXPECT_EQ(HouseFirstFramePdf(v, 1).Get<FrameLine>(FrameElementName("generation column line"))->from.x, 1050 - 128);
  EXPECT_EQ(HouseGenerationFramePdf(v, 1).Get<FrameLine>(FrameElementName("generation column line"))->from.x, 1050 - 68);
  const PageFrame total = HouseGenerationFrameTotal(v, 1);
  EXPECT_EQ(total.Get<FrameLine>(FrameElementName("total column line"))->from.x, 1050 - 60 - 8);
  EXPECT_EQ(total.Get<FrameLine>(FrameElementName("generation column line"))->from.x, 1050 - 120 - 8);
}

// Key "0" draws no upper tail but the fold lines a second time, "1" the upper tail alone, "2"
// neither.
TEST(HouseFrames, FishTailsFollowTheFishKey) {
  struct Case {
    QString fish;
    bool upper;
    bool linesAgain;
  };
  for (const Case& c : {Case{"0", false, true}, Case{"1", true, false}, Case{"2", false, false}}) {
    HouseFrameValues v = Values();
    v.fish = c.fish;
    // Page numbers are on so that their height can be compared with and without the upper tail.
    v.page = "1";
    const PageFrame f = HouseFirstFrame(v, 1);
    EXPECT_EQ(f.Has(FrameElementName("upper fish tail")), c.upper) << c.fish.toStdString();
    EXPECT_EQ(f.Has(FrameElementName("fold lines again")), c.linesAgain) << c.fish.toStdString();
    // Numerals rise from the hall name, 36 points higher over an upper tail.
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("right page number"))->y, c.upper ? 150 - 36 : 150) << c.fish.toStdString();
  }
  const PageFrame printed = HouseFirstFrame(Values(), 1);
  const FrameFill* lower = printed.Get<FrameFill>(FrameElementName("lower fish tail"));
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(lower->points.at(3).y, 323);  // the notch
  // The PDF tail is deeper, its strokes white in the PDF colour.
  const PageFrame pdf = HouseFirstFramePdf(Values(), 1);
  EXPECT_EQ(pdf.Get<FrameFill>(FrameElementName("lower fish tail"))->points.size(), 5u);
  EXPECT_EQ(pdf.Get<FrameFill>(FrameElementName("lower fish tail"))->points.at(2).y, 355);
  EXPECT_TRUE(pdf.Has(FrameElementName("fish tail colour")));
  EXPECT_FALSE(pdf.Has(FrameElementName("fold lines again")));
}

TEST(HouseFrames, LabelsAreCentredAndFollowTheOutlineAndHideSwitches) {
  HouseFrameValues v = Values();
  PageFrame f = HouseFirstFrame(v, 3);
  EXPECT_EQ(Text(f, "label 1"), "3世");
  EXPECT_EQ(Text(f, "label 5"), "7世");
  // 208 x 216 / 600 = 74 a glyph: two glyphs 148 high in an 87-point box.
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("label 1"))->y, 100 + 20 - 10 + (87 - 148) / 2);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("label 1"))->form, FrameText::Form::CellHei);
  EXPECT_TRUE(f.Has(FrameElementName("label colour")));

  // printGene keeps the outlines and drops the fills together with the label colour.
  v.printGene = true;
  f = HouseFirstFrame(v, 3);
  EXPECT_FALSE(f.Has(FrameElementName("label box fill 1")));
  EXPECT_FALSE(f.Has(FrameElementName("label colour")));
  EXPECT_TRUE(f.Has(FrameElementName("label box 1")));

  // Hiding generations takes only the texts from the printed sheet, where the empty boxes stay.
  // The first sheet's PDF twin drops the boxes as well.
  v.hideGenerations = true;
  f = HouseFirstFrame(v, 3);
  EXPECT_TRUE(f.Has(FrameElementName("label box 5")));
  EXPECT_FALSE(f.Has(FrameElementName("label 1")));
  EXPECT_FALSE(HouseFirstFramePdf(v, 3).Has(FrameElementName("label box 1")));
  // The generation sheet's PDF twin fills every box whatever the switch.
  EXPECT_TRUE(HouseGenerationFramePdf(v, 3).Has(FrameElementName("label box fill 1")));
}

TEST(HouseFrames, PdfTwinsKeepTheirLabelsAndTheBookNameStep) {
  HouseFrameValues v = Values();
  v.pdf = true;
  // The resolution enters the glyph size, so a label's height and starting point change with it.
  v.dpi = 720;
  const PageFrame first = HouseFirstFramePdf(v, 3);
  const FrameLabelBox* box = first.Get<FrameLabelBox>(FrameElementName("label box 1"));
  ASSERT_NE(box, nullptr);
  // The PDF twins write the generation in Chinese numerals, where the printed sheets above have
  // "3世".
  EXPECT_EQ(box->text, "三世");
  // 113 is the column line's 128 less the centring margin of 15, the same place as on the printed
  // first sheet.
  EXPECT_EQ(box->points.at(0).x, 1050 - 113);
  EXPECT_EQ(box->points.at(1).x, 1050 - 113 + 20);
  EXPECT_TRUE(first.Has(FrameElementName("hall name")));
  EXPECT_TRUE(first.Has(FrameElementName("volume")));
  EXPECT_EQ(first.Get<FrameText>(FrameElementName("branch name"))->form, FrameText::Form::CellLight);

  const PageFrame generation = HouseGenerationFramePdf(v, 3);
  EXPECT_EQ(Text(generation, "label 2"), "四世");
  // th at the PDF surface's 720: 208 x 216 / 720 = 62 a glyph.
  EXPECT_EQ(generation.Get<FrameText>(FrameElementName("label 1"))->y, 100 + 20 - 10 + (100 - 124) / 2);
  EXPECT_EQ(Box(generation, "label box fill 1").corner, 65);
  // The book and hall names in one column each, as the first sheet sets
  // them on a PDF page: the printer's cells would run the name past the
  // fish tail.
  EXPECT_EQ(generation.Get<FrameText>(FrameElementName("book title"))->form, FrameText::Form::Vertical);
  EXPECT_EQ(generation.Get<FrameText>(FrameElementName("hall name"))->form, FrameText::Form::Vertical);
  EXPECT_TRUE(generation.Has(FrameElementName("volume")));
  EXPECT_TRUE(generation.Has(FrameElementName("lower fish tail")));
}

// On a PDF page the colour of texts is the colour of strokes too: the
// white of the labels ends before the fish tail, whose inlaid strokes are
// white and the fold lines drawn over them black again.
TEST(HouseFrames, PdfStrokesAfterTheWhiteLabelsAreBlack) {
  HouseFrameValues v = Values();
  v.pdf = true;
  for (const PageFrame& f : {HouseGenerationFramePdf(v, 1), HousePlainFrame2Pdf(v, 1), HouseContinuationFramePdf(v)}) {
    // Reduces the frame to its colour changes and the two fold elements, in drawing order, as
    // everything else is irrelevant to which colour is in force.
    QStringList order;
    for (const FrameElement& e : f.Elements()) {
      if (const auto* c = std::get_if<FrameTextColour>(&e.shape))
        order << (c->colour == QColor(Qt::white) ? "text white" : "text black");
      else if (const auto* p = std::get_if<FramePdfColour>(&e.shape))
        order << (p->white ? "pdf white" : "pdf black");
      else if (e.name.Text() == "lower fish tail" || e.name.Text() == "fold lines again")
        order << e.name;
    }
    // Keeps the first occurrence of each entry, so the list now tells when each colour or element
    // first appears. The last four must be the tail, so a white stroke colour set any earlier
    // would break the match.
    order.removeDuplicates();
    const QStringList tail = {"lower fish tail", "pdf white", "pdf black", "fold lines again"};
    ASSERT_GE(order.size(), 4) << order.join(", ").toStdString();
    EXPECT_EQ(order.mid(order.size() - 4, 4), tail) << order.join(", ").toStdString();
    // Frames that never turn the text white have nothing to turn back.
    if (order.contains("text white")) {
      EXPECT_LT(order.indexOf("text black"), order.indexOf("lower fish tail")) << order.join(", ").toStdString();
    }
  }
}

// With page "0" a sheet carries two numbers: counter c gives 2c - 1 and 2c, so 2 gives 3 and 4;
// the side check takes one off both, giving 2 and 3. With page "1" the numbers are Chinese and a
// sheet counts once, on the right only; with the side check counter 2 gives 三 and 四, again 2c - 1
// and 2c.
TEST(HouseFrames, PageNumbersCountOneOrTwoPagesASheet) {
  struct Case {
    QString page;
    bool side;
    int counter;
    bool generationSheet;
    QString right, left;
  };
  const Case cases[] = {
      {"0", false, 1, false, "1", "2"},  {"0", false, 2, true, "3", "4"},   {"0", true, 2, false, "2", "3"},
      {"1", true, 2, true, "三", "四"},  {"1", false, 2, true, "二", ""},   {"1", false, 2, false, "二", ""},
  };
  for (const Case& c : cases) {
    HouseFrameValues v = Values();
    v.page = c.page;
    v.pageSideCheck = c.side;
    v.pageCounter = c.counter;
    const PageFrame f = c.generationSheet ? HouseGenerationFrame(v, 2) : HouseFirstFrame(v, 1);
    const QString what = c.page + " " + QString::number(c.counter);
    EXPECT_EQ(Text(f, "right page number"), c.right) << what.toStdString();
    // An empty expectation means that the element must be absent, not present with an empty text.
    EXPECT_EQ(Text(f, "left page number"), c.left.isEmpty() ? QStringLiteral("<none>") : c.left)
        << what.toStdString();
  }
  HouseFrameValues v = Values();
  v.deletePage = true;
  for (HouseFrameKind kind : {HouseFrameKind::First, HouseFrameKind::FirstPdf, HouseFrameKind::Generation,
                              HouseFrameKind::GenerationPdf, HouseFrameKind::FirstTotal}) {
    const PageFrame f = HouseFrameOf(kind, v, 1);
    EXPECT_FALSE(f.Has(FrameElementName("right page number")) || f.Has(FrameElementName("left page number"))) << int(kind);
  }
}

TEST(HouseFrames, TotalGenerationLabelsAddTheOffsetAndTheHeading) {
  HouseFrameValues v = Values();
  // Added to the sheet's own generation for the second column: 3 becomes 23, and the first column
  // keeps 3.
  v.totalOffset = 20;
  PageFrame f = HouseGenerationFrameTotal(v, 3);
  EXPECT_EQ(Text(f, "label 1"), "3世");
  EXPECT_EQ(Text(f, "total label 1"), "23世");
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("total label 1"))->w, 208);

  v.totalHeading = "总";
  // The simple form sets the total labels at two thirds of the size, 208 x 2 / 3 cut to 138, in
  // black and without a fill.
  v.totalSimpleCheck = true;
  f = HouseFirstFrameTotal(v, 3);
  EXPECT_EQ(Text(f, "total label 1"), "总23世");
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("total label 1"))->w, 138);
  // 138 x 216 / 600 = 49 a glyph, four glyphs 196 high: the label starts
  // above its box.
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("total label 1"))->y, 110 + (87 - 196) / 2);
  EXPECT_FALSE(f.Has(FrameElementName("total label box fill 1")));
  EXPECT_TRUE(f.Has(FrameElementName("label box fill 1")));  // the generation column keeps its fill
  EXPECT_EQ(std::get<FrameTextColour>(f.Find(FrameElementName("total label colour"))->shape).colour, QColor(Qt::black));
}

TEST(HouseFrames, BranchNameSplitsAtAsterisks) {
  HouseFrameValues v = Values();
  v.branchName = "长房*二支*三";
  const PageFrame f = HouseFirstFrame(v, 1);
  EXPECT_EQ(Text(f, "branch name"), "长房");
  EXPECT_EQ(Text(f, "branch name right"), "二支");
  EXPECT_EQ(Text(f, "branch name left"), "三");
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("branch name left"))->x, 1050 - 60 - 3);
  // Two asterisks in a row make an empty second part. Parts go by position, so the third must not
  // move up into the right-hand place.
  v.branchName = "长房**三";
  // The empty middle part is skipped; the third still stands on the left.
  EXPECT_FALSE(HouseFirstFrame(v, 1).Has(FrameElementName("branch name right")));
  EXPECT_EQ(Text(HouseFirstFrame(v, 1), "branch name left"), "三");
  // Headings of any length go whole to the frame.
  v.bookName = QString(200, QChar(0x8c31));
  EXPECT_EQ(Text(HouseFirstFrame(v, 1), "book title").size(), 200);
}

TEST(HouseFrames, DrawnOnAPrinterAndAPdfPage) {
  {
    const PrinterChoice office{QStringLiteral("Office"), 1, QSizeF(842, 595)};
    // Declared before the surface and so destroyed after it; nothing below refers to it by name.
    FakeSpooler spooler{office};
    RecordedSurface rs{0};
    rs.surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    // Forgets the calls made while opening, so that the counts below are the frame's alone.
    rs.Clear();
    DrawPageFrame(rs.surface, HouseFirstFrame(Values(), 1), MemberFlowServices());
    bool tail = false;
    // Any one black polygon of five or more points will do; the corner count keeps a plain
    // four-cornered fill from passing for the tail.
    for (const RecordedCall& c : rs.Calls("polygon")) tail |= c.points.size() >= 5 && c.fill == QColor(Qt::black);
    EXPECT_TRUE(tail) << rs.Dump().toStdString();
    EXPECT_GE(rs.Calls("rect").size(), 10u);  // five label boxes, five outlines
    // Drawing must leave the surface's main font as it found it, whatever faces the frame's texts
    // used.
    EXPECT_EQ(rs.surface.mainFontName, "宋体");
  }
  {
    // The PDF surface is taken from OpenPrinter straight to StartPage, without the StartDoc of the
    // printer case.
    RecordedSurface rs{1};
    rs.surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
    DrawPageFrame(rs.surface, HouseGenerationFramePdf(Values(), 1), MemberFlowServices());
    bool tail = false;
    // Looser than on the printer: any black polygon counts, whatever its number of points.
    for (const RecordedCall& c : rs.Calls("polygon")) tail |= c.fill == QColor(Qt::black);
    EXPECT_TRUE(tail) << rs.Dump().toStdString();
    EXPECT_FALSE(rs.Calls("text").empty());
  }
}

}  // namespace
