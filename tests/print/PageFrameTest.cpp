#include <gtest/gtest.h>

#include <map>

#include "PrintTestSupport.h"
#include "TestSupport.h"
#include "print/PageFrame.h"

namespace {

const PrinterChoice kOffice{QStringLiteral("Office"), 1, QSizeF(595, 842)};

// A printer page whose calls are recorded.
class FramePage : public ::testing::Test {
 protected:
  void SetUp() override {
    rs.surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
  }
  // Every glyph the text calls drew, joined.
  QString DrawnText() const {
    QString all;
    for (const RecordedCall& c : rs.Calls(QStringLiteral("text"))) all += c.text;
    return all;
  }

  FakeSpooler spooler{kOffice};
  RecordedSurface rs{0};
};

FrameText Column(const QString& text, int x, int y, int size) {
  FrameText t;
  t.text = text;
  t.x = x;
  t.y = y;
  t.w = size;
  t.h = int(size * 1.5);
  return t;
}

TEST_F(FramePage, DrawsElementsInListOrderWithTheirStrokes) {
  PageFrame f;
  f.Add(FrameElementName("rule"), FrameLine{{10, 20}, {110, 20}, FrameLine::Stroke::Thick, 25})
      .Add(FrameElementName("thin"), FrameLine{{10, 30}, {110, 30}, FrameLine::Stroke::Pen, 15})
      .Add(FrameElementName("tail"), FrameFill{{{0, 100}, {50, 100}, {50, 128}, {0, 115}}})
      .Add(FrameElementName("tail stroke"), FrameLine{{0, 103}, {49, 103}, FrameLine::Stroke::White, 10});
  DrawPageFrame(rs.surface, f, FlowServices{});

  const std::vector<RecordedCall> lines = rs.Calls("line");
  ASSERT_EQ(lines.size(), 3u) << rs.Dump().toStdString();
  EXPECT_EQ(lines[0].points, Pts({{83, 166}, {916, 166}}));
  EXPECT_EQ(lines[0].pen->width, 25);
  EXPECT_EQ(lines[1].pen->width, 15);
  EXPECT_EQ(lines[1].pen->colour, QColor(Qt::black));
  EXPECT_EQ(lines[2].pen->colour, QColor(Qt::white));
  const RecordedCall quad = rs.Only("polygon");
  EXPECT_EQ(quad.points.size(), 4u);
  EXPECT_EQ(quad.fill, QColor(Qt::black));
  // The white stroke comes after the quadrilateral it cuts into.
  QStringList order;
  for (const RecordedCall& c : *rs.log)
    if (c.op == "line" || c.op == "polygon") order << c.op;
  EXPECT_EQ(order, QStringList({"line", "line", "polygon", "line"}));
}

TEST_F(FramePage, VariantsChangeElementsByNameAndKeepTheOrder) {
  const FrameElementName a(QStringLiteral("a")), b(QStringLiteral("b")), label(QStringLiteral("label "));
  const FrameElementName between(QStringLiteral("between")), last(QStringLiteral("last"));
  const FrameElementName missing(QStringLiteral("missing")), nothing(QStringLiteral("nothing"));
  FrameEditRecord record;
  PageFrame f;
  f.Add(a, FrameFace{"A"}).Add(label.With("1"), FrameFace{"1"});
  f.Add(b, FrameFace{"B"}).Add(label.With("2"), FrameFace{"2"});
  EXPECT_EQ(f.RemoveGroup(label), 2);
  EXPECT_EQ(f.Names(), QStringList({"a", "b"}));
  f.InsertBefore(b, between, FrameFace{"X"});
  f.InsertBefore(missing, last, FrameFace{"Z"});
  EXPECT_EQ(f.Names(), QStringList({"a", "between", "b", "last"}));
  EXPECT_TRUE(f.Replace(b, FrameTextColour{Qt::white}));
  EXPECT_NE(f.Get<FrameTextColour>(b), nullptr);
  EXPECT_EQ(f.Get<FrameFace>(b), nullptr);
  EXPECT_FALSE(f.Replace(nothing, FrameFace{}));
  EXPECT_TRUE(f.Remove(a));
  EXPECT_FALSE(f.Remove(a));
  EXPECT_EQ(f.Names(), QStringList({"between", "b", "last"}));
  // The record holds each name an edit looked for, found when any edit of
  // it found an element; adding is no edit.
  const std::map<QString, bool> found = {{"a", true}, {"b", true}, {"label ", true}, {"missing", false},
                                         {"nothing", false}};
  EXPECT_EQ(record.Found(), found);
}

TEST_F(FramePage, TextInItsOwnFaceLeavesTheFaceAsItWas) {
  PageFrame f;
  FrameText t = Column("谱", 100, 100, 28);
  t.face = "黑体";
  f.Add(FrameElementName("title"), t);
  DrawPageFrame(rs.surface, f, FlowServices{});
  EXPECT_EQ(rs.Only("text").font.face, "黑体");
  EXPECT_EQ(rs.surface.mainFontName, "宋体");
}

TEST_F(FramePage, GlyphsBackPutsTheRightEdgeAtX) {
  const int g = rs.surface.GlyphWidth(28);
  ASSERT_GT(g, 0);
  FrameText moved = Column("谱", 100, 100, 28);
  moved.glyphsBack = 1;
  moved.measureSize = 28;
  FrameText plain = Column("谱", 100 - g, 100, 28);
  DrawPageFrame(rs.surface, PageFrame().Add(FrameElementName("moved"), moved), FlowServices{});
  const QPointF movedAt = rs.Only("text").points.at(0);
  rs.Clear();
  DrawPageFrame(rs.surface, PageFrame().Add(FrameElementName("plain"), plain), FlowServices{});
  EXPECT_EQ(rs.Only("text").points.at(0), movedAt);
}

// What the frame hands the fold flow, kept by a stand-in for the flow.
struct FoldFlowCall {
  int x = 0, y = 0, step = 0, count = 0, width = 0, height = 0, foldWidth = 0;
  QString text;
};
FoldFlowCall foldFlowCall;
int KeepFoldFlowCall(CPrintRX&, int x, int y, int step, int count, QString text, int width, int height, int*,
                     QString*, void*, int, int foldWidth, int) {
  foldFlowCall = {x, y, step, count, width, height, foldWidth, text};
  return x;
}

// A centre-fold text goes to the fold flow with its place, sizes and the
// fold width; without that flow it is still drawn, as a plain column.
TEST_F(FramePage, AFoldTextGoesToTheFoldFlowOrIsDrawnAsAColumn) {
  FrameText t = Column(QStringLiteral("甲子年续修"), 300, 400, 28);
  t.form = FrameText::Form::FoldFlow;
  t.h = 28;
  t.bottom = 990;
  FlowServices flows;
  flows.foldMetrics = &KeepFoldFlowCall;
  foldFlowCall = {};
  DrawPageFrame(rs.surface, PageFrame().Add(FrameElementName("fold"), t), flows);
  EXPECT_EQ(foldFlowCall.text, QStringLiteral("甲子年续修"));
  EXPECT_EQ(foldFlowCall.x, 300);
  EXPECT_EQ(foldFlowCall.y, 400);
  EXPECT_EQ(foldFlowCall.step, 15);
  EXPECT_EQ(foldFlowCall.count, 100);
  EXPECT_EQ(foldFlowCall.width, 28);
  EXPECT_EQ(foldFlowCall.height, 28);
  EXPECT_EQ(foldFlowCall.foldWidth, 990);
  EXPECT_EQ(DrawnText(), QString());
  DrawPageFrame(rs.surface, PageFrame().Add(FrameElementName("fold"), t), FlowServices{});
  EXPECT_EQ(DrawnText(), QStringLiteral("甲子年续修"));
}

// The x the frame hands the upward flow, kept by a stand-in for the flow.
int upwardX = 0;
int KeepUpwardX(CPrintRX&, int x, int, int, int, QString, int, int, int*, QString*, void*, int, int,
                int) {
  upwardX = x;
  return x;
}

// The upward flow draws its printer form on a PDF page too, so a page number
// measured back from its strip's edge is measured as the printer draws it:
// measured at the PDF resolution the glyph came out narrower, and the number
// stood that much further right on a PDF page than on paper.
TEST(UpwardFrameText, GlyphsBackMeasuresThePrinterFormInEitherOutput) {
  FakeSpooler spooler{kOffice};
  ScriptedMessages messages;
  std::map<int, int> handedX;  // by output mode
  for (const int mode : {0, 1}) {
    RecordedSurface rs{mode};
    rs.surface.SetMainFontName(QStringLiteral("宋体"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    if (mode == 0) {
      ASSERT_EQ(rs.surface.StartDoc(), 0);
    }
    ASSERT_EQ(rs.surface.StartPage(), 0);
    FrameText number = Column(QStringLiteral("一二"), 80, 621, 75);
    number.form = FrameText::Form::Upward;
    number.glyphsBack = 1;
    number.measureSize = 75;
    FlowServices flows;
    flows.upward = &KeepUpwardX;
    upwardX = 0;
    DrawPageFrame(rs.surface, PageFrame().Add(FrameElementName("page number"), number), flows);
    handedX[mode] = upwardX;
  }
  // 75 half units: a glyph 18 points wide on the printer.
  EXPECT_EQ(handedX[0], 80 - 18);
  EXPECT_EQ(handedX[1], handedX[0]);
}

TEST_F(FramePage, ATextPastItsStripIsCutAtAWholeGlyph) {
  // Rare name characters outside the BMP are two UTF-16 units each.
  const QString rare = QString::fromUtf8("𠀋𠀌𠀍𠀎");
  const int advance = FrameGlyphAdvance(rs.surface, 28);
  ASSERT_GT(advance, 0);
  FrameText t = Column(rare, 100, 100, 28);
  t.limitY = 100 + 2 * advance + advance / 2;
  DrawPageFrame(rs.surface, PageFrame().Add(FrameElementName("title"), t), FlowServices{});
  EXPECT_EQ(DrawnText(), rare.left(4));
  for (const QChar c : DrawnText()) EXPECT_TRUE(c.isSurrogate());
}

// A printer steps a size-66 glyph 148 dots, 17.76 points: eight of them
// need 142.08, so with 140 to its limit the text keeps seven (17 points a
// glyph would have let all eight run past it).
TEST_F(FramePage, AStepOfPartPointsCutsTheGlyphThatWouldPassTheLimit) {
  FrameText t = Column("颍川世德堂敦本河", 100, 100, 66);
  t.limitY = 240;
  DrawPageFrame(rs.surface, PageFrame().Add(FrameElementName("hall"), t), FlowServices{});
  EXPECT_EQ(DrawnText(), "颍川世德堂敦本");
}

TEST_F(FramePage, ALimitAboveTheTextDrawsItWhole) {
  FrameText t = Column("族谱", 100, 300, 28);
  t.limitY = 200;
  DrawPageFrame(rs.surface, PageFrame().Add(FrameElementName("title"), t), FlowServices{});
  EXPECT_EQ(DrawnText(), "族谱");
}

// A block of text set as lines: what it draws stands where a FlowTextBlock
// from (x, y) puts it; raised by a glyph height, the block ends on a rule
// whatever the face makes of its glyphs.
TEST_F(FramePage, ABlockRaisedByItsGlyphHeightStandsThatMuchHigher) {
  FrameText block = Column(QStringLiteral("甲子年"), 100, 200, 40);
  block.form = FrameText::Form::Block;
  block.h = 40;
  block.cellWidth = 40;
  block.count = 100;
  block.bottom = 800;
  PageFrame plain;
  plain.Add(FrameElementName("date"), block);
  DrawPageFrame(rs.surface, plain, {});
  const std::vector<RecordedCall> low = rs.Calls(QStringLiteral("text"));
  ASSERT_FALSE(low.empty());
  EXPECT_EQ(DrawnText(), QStringLiteral("甲子年"));
  rs.Clear();
  block.raiseByGlyphHeight = 40;
  PageFrame raised;
  raised.Add(FrameElementName("date"), block);
  DrawPageFrame(rs.surface, raised, {});
  const std::vector<RecordedCall> high = rs.Calls(QStringLiteral("text"));
  ASSERT_EQ(high.size(), low.size());
  const int lift = rs.surface.GlyphHeight(40);
  ASSERT_GT(lift, 0);
  // Recorded in printer device units: 600 dpi.
  EXPECT_NEAR(low[0].points[0].y() - high[0].points[0].y(), lift * 600.0 / 72, 600.0 / 72);
}

// A raised block (a date line ending over the frame) whose glyphs would
// stand above the sheet's top, as a small top margin leaves them, is set
// smaller, its glyphs as tall as the room above its line's end and on the
// sheet; with no room even at the smallest size it may take, it is set at
// that size from the sheet's top. With room to spare, or no smallest size
// given, it keeps its size.
TEST_F(FramePage, ARaisedBlockWithoutRoomAboveIsSetSmallerOnTheSheet) {
  const int size = 40, smallest = 10;
  const int tall = rs.surface.GlyphHeight(size);
  ASSERT_GT(tall, 4);
  const auto drawn = [&](int y, int raise, int glyph, int least) {
    FrameText block = Column(QStringLiteral("甲子年"), 100, y, glyph);
    block.form = FrameText::Form::Block;
    block.h = block.cellWidth = glyph;
    block.count = 100;
    block.bottom = 800;
    block.raiseByGlyphHeight = raise;
    block.raiseSmallest = least;
    rs.Clear();
    DrawPageFrame(rs.surface, PageFrame().Add(FrameElementName("date"), block), {});
    const std::vector<RecordedCall> calls = rs.Calls(QStringLiteral("text"));
    EXPECT_FALSE(calls.empty());
    return calls.empty() ? RecordedCall() : calls.front();
  };
  const struct Case {
    const char* what;
    int y;      // the line's end, points from the sheet's top
    int least;  // raiseSmallest
    bool smaller;
  } cases[] = {{"room to spare", tall + 20, smallest, false},
               {"room for the glyph exactly", tall, smallest, false},
               {"half the room", tall / 2, smallest, true},
               {"no room", 1, smallest, true},
               {"no smallest size given", tall / 2, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RecordedCall raised = drawn(c.y, size, size, c.least);
    const RecordedCall full = drawn(c.y, size, size, 0);
    EXPECT_EQ(raised.font.emSize < full.font.emSize, c.smaller);
    if (!c.smaller) {
      EXPECT_EQ(raised.points[0], full.points[0]);
      continue;
    }
    // Where the block stands drawn unraised from its own top: at the size it
    // took, from y less that size's glyph height, or from the sheet's top.
    int s = size;
    while (s > smallest && rs.surface.GlyphHeight(s) > c.y) --s;
    const RecordedCall from = drawn(std::max(c.y - rs.surface.GlyphHeight(s), 0), 0, s, 0);
    EXPECT_EQ(raised.font.emSize, from.font.emSize);
    EXPECT_EQ(raised.points[0], from.points[0]);
    EXPECT_EQ(s == smallest, c.y < rs.surface.GlyphHeight(smallest)) << s;
  }
}

// The fixed-width and bold one-line forms draw exactly as their surface
// routines do: the frame's labels keep their own fonts.
TEST_F(FramePage, FixedAndBoldLinesDrawThroughTheirOwnRoutines) {
  const struct {
    FrameText::Form form;
    void (CPrintRX::*routine)(int, int, int, int, QString);
  } cases[] = {
      {FrameText::Form::LineFixed, &CPrintRX::DrawTextLineFixed},
      {FrameText::Form::LineBold, &CPrintRX::DrawTextLineBold},
  };
  for (const auto& c : cases) {
    rs.Clear();
    PageFrame f;
    f.Add(FrameElementName("label 1"), OneLineText(c.form, QStringLiteral("第五世"), 120, 50, 44, 44));
    DrawPageFrame(rs.surface, f, {});
    const QString framed = rs.Only(QStringLiteral("text")).Describe();
    rs.Clear();
    (rs.surface.*c.routine)(120, 50, 44, 44, QStringLiteral("第五世"));
    EXPECT_EQ(framed, rs.Only(QStringLiteral("text")).Describe());
  }
}

// A pen line keeps its colour; the default stays black.
TEST_F(FramePage, PenLinesDrawInTheirColour) {
  PageFrame f;
  f.Add(FrameElementName("red"), FrameLine{{10, 20}, {110, 20}, FrameLine::Stroke::Pen, 15, QColor(255, 0, 0)});
  f.Add(FrameElementName("black"), FrameLine{{10, 30}, {110, 30}, FrameLine::Stroke::Pen, 15});
  DrawPageFrame(rs.surface, f, {});
  const std::vector<RecordedCall> lines = rs.Calls(QStringLiteral("line"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].pen->colour, QColor(255, 0, 0));
  EXPECT_EQ(lines[1].pen->colour, QColor(0, 0, 0));
}

TEST(FirstGlyphs, CutsBetweenGlyphs) {
  const QString rare = QString::fromUtf8("𠀋");
  const struct {
    QString text;
    int glyphs;
    QString expected;
  } cases[] = {
      {"族谱记", 2, "族谱"},
      {"族谱", 5, "族谱"},
      {"族谱", 0, ""},
      {rare + rare + "谱", 1, rare},
      {"谱" + rare + rare, 2, "谱" + rare},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstGlyphs(c.text, c.glyphs), c.expected) << c.text.toStdString();
}

TEST(WaveSigns, CoverTheSpanAndNeverDivideByZero) {
  const struct {
    int span;
    int glyph;
    int signs;
  } cases[] = {
      {400, 14, 31},  // 28.57 rounds up to 29 glyphs: 29 x 1.5 - 12
      {420, 14, 33},  // exactly 30 glyphs
      {400, 0, 0},    // a glyph without width
      {400, -3, 0},
      {20, 14, 0},    // fewer than the 12 the row gives up: none, not negative
  };
  for (const auto& c : cases) EXPECT_EQ(WaveSignCount(c.span, c.glyph), c.signs) << c.span << " / " << c.glyph;
}

TEST(WaveRow, OnASurfaceWithoutResolutionDrawsNothing) {
  // Nothing opened: the surface measures every glyph 0 points wide.
  RecordedSurface rs{0};
  PageFrame f;
  f.Add(FrameElementName("top waves"), FrameWave{50, 20, 400, 50, 50, 800});
  DrawPageFrame(rs.surface, f, FlowServices{});
  EXPECT_TRUE(rs.Calls("text").empty());
}

// A body whose measure rounds down on a PDF page (9.2 points, 38 half
// units) counts more signs than its row's step sets in the span: the row
// ends inside it all the same, clear of what stands beyond the frame.
TEST(WaveRow, EndsInsideItsSpanAtASmallBodyOnAPdfPage) {
  ScriptedMessages messages;
  RecordedSurface rs{1};
  rs.surface.SetMainFontName(QStringLiteral("黑体"));
  ASSERT_EQ(rs.surface.OpenPrinter(), 0);
  ASSERT_EQ(rs.surface.StartPage(), 0);
  for (const int glyph : {38, 41, 50, 60}) {
    SCOPED_TRACE(glyph);
    rs.Clear();
    PageFrame f;
    f.Add(FrameElementName("bottom waves"), FrameWave{46, 770, 449, glyph, 80, 763});
    DrawPageFrame(rs.surface, f, FlowServices{});
    const std::vector<RecordedCall> signs = rs.Calls("text");
    ASSERT_GT(signs.size(), 20u) << rs.Dump().toStdString();
    const RecordedCall& last = signs.back();
    // The last sign ends within a step of its anchor.
    const double step = last.points[0].x() - signs[signs.size() - 2].points[0].x();
    const double end = (last.points[0].x() + step) * 72 / last.units.perInch;
    EXPECT_LE(end, 46 + 449) << last.Describe().toStdString();
  }
}

// A PDF page's own pieces: the open frame polyline, the reverse-video label
// box and the white strokes between the two colour switches.
TEST(PdfFramePieces, DrawThroughThePdfFaceInListOrder) {
  ScriptedMessages messages;
  RecordedSurface rs{1};
  rs.surface.SetMainFontName(QStringLiteral("宋体"));
  ASSERT_EQ(rs.surface.OpenPrinter(), 0);
  ASSERT_EQ(rs.surface.StartPage(), 0);
  rs.Clear();
  PageFrame f;
  f.Add(FrameElementName("outer frame"), FramePolyline{{{30, 29}, {550, 29}, {550, 800}, {30, 800}}, 20})
      .Add(FrameElementName("label box 1"), FrameLabelBox{{{510, 120}, {530, 120}, {530, 225}, {510, 225}, {510, 120}, {530, 120}},
                                        50, QStringLiteral("一世"), std::nullopt})
      .Add(FrameElementName("tail white"), FramePdfColour{true})
      .Add(FrameElementName("tail stroke"), FrameLine{{28, 303}, {59, 303}, FrameLine::Stroke::Pen, 10})
      .Add(FrameElementName("tail black"), FramePdfColour{false})
      .Add(FrameElementName("rule"), FrameLine{{68, 85}, {542, 85}, FrameLine::Stroke::Pen, 10});
  DrawPageFrame(rs.surface, f, FlowServices{});

  const std::vector<RecordedCall> lines = rs.Calls("polyline");
  ASSERT_FALSE(lines.empty()) << rs.Dump().toStdString();
  // y turns upwards against the 842-point page; 20 units are 4 points.
  EXPECT_EQ(lines[0].points, Pts({{30, 813}, {550, 813}, {550, 42}, {30, 42}}));
  EXPECT_EQ(lines[0].pen->width, 4);
  // The label box: filled black, its label in white.
  EXPECT_EQ(rs.Only("polygon").fill, QColor(Qt::black));
  const std::vector<RecordedCall> label = rs.Calls("text");
  ASSERT_FALSE(label.empty());
  EXPECT_EQ(label[0].colour, QColor(Qt::white));
  const std::vector<RecordedCall> strokes = rs.Calls("line");
  ASSERT_EQ(strokes.size(), 2u);
  EXPECT_EQ(strokes[0].pen->colour, QColor(Qt::white));
  EXPECT_EQ(strokes[1].pen->colour, QColor(Qt::black));
  EXPECT_EQ(strokes[1].pen->width, 1);
}

}  // namespace
