/*
 * Checks what CPrintRX sends to a printer device at 600 dpi. The fixture opens a surface on a fake
 * printer, starts a document and a page, and empties the log; each test then draws and inspects
 * the recorded calls. Most coordinates go in as points and come out as device units, multiplied by
 * 600 / 72 and truncated, so 10 becomes 83. The device context keeps its selected brush between
 * calls, so the order of drawing calls matters in the fill tests.
 */
#include <gtest/gtest.h>

#include "PrintTestSupport.h"

namespace {

const PrinterChoice kOfficePrinter{QStringLiteral("Office"), 2, QSizeF(595, 842)};

// A surface opened on a printer whose pages go to a recording device.
class PrinterFace : public ::testing::Test {
 protected:
  void SetUp() override {
    rs.surface.SetMainFontName(QStringLiteral("宋体*2"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartDoc(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    // Drops whatever opening the document logged, so that Only counts just the test's own calls.
    rs.Clear();
  }
  CPrintRX& surface() { return rs.surface; }
  RecordedCall Only(const QString& op) const { return rs.Only(op); }

  // Declared before rs so that the fake spooler is installed before the surface opens and is
  // removed after the surface is gone.
  FakeSpooler spooler{kOfficePrinter};
  RecordedSurface rs{0};
};

}  // namespace

TEST_F(PrinterFace, OpenTakesResolutionPaperFontSlotAndReferenceWidths) {
  EXPECT_EQ(surface().dpi, 600);
  // Integer division truncates: 4958 units wide here and 7016 high below.
  EXPECT_EQ(surface().deviceWidth, 595 * 600 / 72);
  EXPECT_EQ(surface().deviceHeight, 842 * 600 / 72);
  EXPECT_EQ(surface().copies, 2);
  EXPECT_EQ(surface().fontSlotCount, 1);
  // In a Windows LOGFONT a negative height is the em height, not the cell height.
  EXPECT_EQ(surface().fontSlots[0][0].lfHeight, -108);
  EXPECT_EQ(surface().fontSlots[0][0].lfFaceName, QStringLiteral("Arial"));
  EXPECT_EQ(surface().fontSlots[0][0].lfPitchAndFamily, 1);
  // 孙 is full-width: 2 x the font's width.
  EXPECT_EQ(surface().wideRefWidth, 150);
  EXPECT_EQ(surface().refGlyphWidth, 100);
  EXPECT_EQ(surface().GlyphSize(50), 12);
}

TEST_F(PrinterFace, LinesConvertPointsAt600Dpi) {
  const CPen pen(3, Qt::black);
  surface().DrawLine(100, 200, 300, 200, &pen);
  RecordedCall line = Only(QStringLiteral("line"));
  EXPECT_EQ(line.units, (DeviceUnits{600, false}));
  // Each coordinate is truncated by itself: 100 gives 833.3 and so 833, 200 gives 1666.7 and so
  // 1666.
  EXPECT_EQ(line.points, Pts({{833, 1666}, {2500, 1666}}));
  // Pen widths are already device units: 3 stays 3, as 12 does for the thick line below, while the
  // end points are converted.
  EXPECT_EQ(line.pen->width, 3);
  EXPECT_EQ(line.pen->cap, LineCap::Round);

  rs.Clear();
  surface().DrawThickLine(10, 10, 20, 10, 12);
  line = Only(QStringLiteral("line"));
  EXPECT_EQ(line.points, Pts({{83, 83}, {166, 83}}));
  EXPECT_EQ(line.pen->width, 12);
  EXPECT_EQ(line.pen->cap, LineCap::Square);
  EXPECT_EQ(line.pen->join, LineJoin::Bevel);
  EXPECT_EQ(line.pen->colour, QColor(Qt::black));

  rs.Clear();
  surface().EraseThickLine(10, 10, 20, 10, 12);
  EXPECT_EQ(Only(QStringLiteral("line")).pen->colour, QColor(Qt::white));

  rs.Clear();
  // The last argument, 99, does not reach the pen.
  surface().DrawLineCurrentPen(10, 10, 20, 10, 99);
  EXPECT_EQ(Only(QStringLiteral("line")).pen->width, 0) << "the device context's pen";
}

TEST_F(PrinterFace, SingleLineTextFonts) {
  surface().DrawTextLine(10, 20, 10, 10, QStringLiteral("孙氏"));
  RecordedCall text = Only(QStringLiteral("text"));
  EXPECT_EQ(text.points, Pts({{83, 166}}));
  EXPECT_EQ(text.anchor, TextAnchor::CellTopLeft);
  EXPECT_EQ(text.font.face, QStringLiteral("宋体")) << "the face without its *2";
  EXPECT_EQ(text.font.emSize, 124);  // 83 x 1.5 = 124.5, truncated
  // The scale stretches the em to two font widths, the advance of a full-width glyph: 124 x 166 /
  // 124 = 166 units.
  EXPECT_DOUBLE_EQ(text.font.horizontalScale, 2.0 * 83 / 124);
  EXPECT_EQ(text.font.weight, 100);
  // The device context starts opaque: the text cells are painted white first.
  const RecordedCall cells = Only(QStringLiteral("rect"));
  // Two glyphs of 166 units make the cell 332 wide, from 83 to 415, and one em high, from 166 to
  // 290.
  EXPECT_EQ(cells.points, Pts({{83, 166}, {83 + 2 * 166, 166 + 124}}));
  EXPECT_EQ(cells.fill, QColor(Qt::white));

  struct Case {
    void (CPrintRX::*draw)(int, int, int, int, QString);
    double em;
    double width;
    int weight;
  };
  // The point of truncation shows in the numbers. For DrawTextLineRed, 10 x 3 x 600 / 72 is 250
  // and 10 x 1.5 x 600 / 72 is 125, whereas starting from the truncated 83 would give 249 and 124.
  // DrawTextLineLarge does start from 83.
  const Case cases[] = {
      {&CPrintRX::DrawTextLineHeavy, 208, 83, 1000},  // 10 x 2.5 x 600 / 72 = 208.3
      {&CPrintRX::DrawTextLineRed, 250, 125, 300},
      {&CPrintRX::DrawTextLineBold, 166, 83, 1000},
      {&CPrintRX::DrawTextLineLarge, 186, 83, 300},  // 83 x 1.5 x 1.5 = 186.75
      {&CPrintRX::DrawTextLineFixed, 37, 15, 700},    // device units given: 10 x 1.5 x 2.5
      {&CPrintRX::DrawTextLinePlain, 83, 83, 1000},
      {&CPrintRX::DrawTextLineMetric, 208, 83, 100},
      {&CPrintRX::DrawTextLineLight, 124, 83, 300},
  };
  for (const Case& c : cases) {
    rs.Clear();
    (surface().*c.draw)(10, 20, 10, 10, QStringLiteral("孙"));
    text = Only(QStringLiteral("text"));
    EXPECT_EQ(text.font.emSize, c.em) << text.Describe().toStdString();
    // Scale times em is the advance of a full-width glyph, so this checks the font width
    // independently of the em height.
    EXPECT_DOUBLE_EQ(text.font.horizontalScale * text.font.emSize, 2 * c.width);
    EXPECT_EQ(text.font.weight, c.weight);
  }
}

TEST_F(PrinterFace, RedTextThenBlackAndMetricWeight) {
  surface().DrawTextLineRed(10, 20, 10, 10, QStringLiteral("孙"));
  EXPECT_EQ(Only(QStringLiteral("text")).colour, QColor(255, 0, 0));
  // Red must last for the one call only; text drawn afterwards relies on the context being black
  // again.
  EXPECT_EQ(surface().GetDC()->textColor(), QColor(0, 0, 0));

  rs.Clear();
  FontMetricsMap metrics;
  // The second field is the one expected back as the weight. Without SetFontMetrics the same call
  // gives 100, as the table in SingleLineTextFonts shows. The key keeps the *2 that the face name
  // loses.
  metrics[QStringLiteral("宋体*2")] = struWord{2.5f, 700, 2.25f, 300};
  surface().SetFontMetrics(metrics);
  surface().DrawTextLineMetric(10, 20, 10, 10, QStringLiteral("孙"));
  EXPECT_EQ(Only(QStringLiteral("text")).font.weight, 700) << "looked up under the whole name";
}

TEST_F(PrinterFace, RightAlignedTextEndsAtX) {
  surface().DrawTextRight(500, 20, 10, 10, QStringLiteral("12"));
  // A digit is half of a full-width glyph: 83 units; 500 points are 4166.
  EXPECT_EQ(Only(QStringLiteral("text")).points, Pts({{4166 - 2 * 83, 166}}));
}

TEST_F(PrinterFace, NoFontOfNoSize) {
  surface().DrawTextLine(10, 20, 0, 0, QStringLiteral("孙"));
  surface().DrawTextLineFixed(10, 20, 0, 0, QStringLiteral("孙"));
  // A size of zero must log no text call at all, whether the size is in points or in device units.
  EXPECT_TRUE(rs.Calls(QStringLiteral("text")).empty()) << rs.Dump().toStdString();
}

TEST_F(PrinterFace, FramesAndFills) {
  const RECT r{10, 20, 110, 70};
  surface().FillRect(&r, 0, 0);
  RecordedCall rect = Only(QStringLiteral("rect"));
  EXPECT_EQ(rect.points, Pts({{83, 166}, {916, 583}}));
  EXPECT_EQ(rect.fill, QColor(Qt::black));
  EXPECT_EQ(rect.pen->width, 1);

  rs.Clear();
  const RECT box{0, 0, 12, 6};  // 100 x 50 units
  surface().DrawOctagon(&box, 0, 0, 1);
  const RecordedCall octagon = Only(QStringLiteral("polygon"));
  // The corners are cut by 20 units across and 5 down, here a fifth of the width and a tenth of
  // the height. The points run clockwise from the left end of the top edge.
  EXPECT_EQ(octagon.points, Pts({{20, 0}, {80, 0}, {100, 5}, {100, 45}, {80, 50}, {20, 50},
                                 {0, 45}, {0, 5}}));
  EXPECT_EQ(octagon.fill, QColor(Qt::white));

  rs.Clear();
  surface().FillRectNoOutline(10, 10, 20, 20);
  rect = Only(QStringLiteral("rect"));
  // These arguments are taken as device units, with no conversion from points, and the top edge
  // moves up by 3, from 10 to 7.
  EXPECT_EQ(rect.points, Pts({{10, 7}, {20, 20}}));
  EXPECT_FALSE(rect.pen.has_value());

  // A frame after a rounded frame is hollow; after a filled rounded box it
  // takes the brush selected before.
  rs.Clear();
  surface().FillRoundRect(&r, 40, 40);
  surface().FrameRect(&r, 5);
  surface().FrameRoundRect(&r, 40, 40);
  surface().FrameRect(&r, 5);
  const auto rects = rs.Calls(QStringLiteral("rect"));
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(rects[0].fill, QColor(Qt::black));
  // The corner size is not converted either: 40 points would have been 333 units.
  EXPECT_EQ(rects[0].size, QSizeF(40, 40));
  EXPECT_EQ(rects[1].fill, QColor(Qt::white));
  EXPECT_EQ(rects[1].pen->width, 5);
  EXPECT_EQ(rects[2].pen->width, 10);
  EXPECT_FALSE(rects[2].fill.has_value());
  // The same FrameRect call was white at index 1. FrameRoundRect in between left its hollow brush
  // selected, so this one has no fill.
  EXPECT_FALSE(rects[3].fill.has_value());
}

TEST_F(PrinterFace, EllipseBrushes) {
  const CPen pen(2, Qt::black);
  // The last argument picks the brush: 1 fills red, 2 fills black in the DrawEllipseGdi call
  // below, and 0 uses whatever brush the context has selected.
  surface().DrawEllipse(RECT{12, 12, 24, 36}, &pen, 1);
  surface().DrawEllipse(RECT{12, 12, 24, 36}, &pen, 0);
  surface().DrawEllipseGdi(RECT{12, 12, 24, 36}, &pen, 0);
  const RECT r{0, 0, 10, 10};
  surface().FrameRoundRect(&r, 0, 0);  // leaves the hollow brush selected
  surface().DrawEllipse(RECT{12, 12, 24, 36}, &pen, 0);
  surface().DrawEllipseGdi(RECT{12, 12, 24, 36}, &pen, 2);
  const auto ellipses = rs.Calls(QStringLiteral("ellipse"));
  ASSERT_EQ(ellipses.size(), 5u);
  // The rectangle converts to 100..200 across and 100..300 down, so the point is the centre (150,
  // 200) and the size holds the radii 50 and 100.
  EXPECT_EQ(ellipses[0].points, Pts({{150, 200}}));
  EXPECT_EQ(ellipses[0].size, QSizeF(50, 100));
  EXPECT_EQ(ellipses[0].fill, QColor(255, 0, 0));
  EXPECT_EQ(ellipses[1].fill, QColor(Qt::white)) << "the context's own brush";
  EXPECT_EQ(ellipses[2].fill, QColor(Qt::white));
  EXPECT_FALSE(ellipses[3].fill.has_value());
  EXPECT_EQ(ellipses[4].fill, QColor(Qt::black));
  EXPECT_TRUE(surface().GetDC()->brush().hollow()) << "the brush selected before is back";
}

TEST_F(PrinterFace, GlyphMeasures) {
  EXPECT_EQ(surface().GlyphWidth(50), 12);   // 100 units
  EXPECT_EQ(surface().GlyphHeight(50), 12);  // one em of 100 units
  // 599 x 72 / 600 is 71.88, truncated to 71.
  EXPECT_EQ(surface().DeviceToPoints(599), 71);
  EXPECT_EQ(surface().GlyphAdvancePoints(25, 40), 7);
  // The context starts opaque, so measuring has a side effect that outlasts it: the background
  // mode is now transparent.
  EXPECT_EQ(surface().GetDC()->bkMode(), CDC::kTransparent);
}

TEST(PrinterOpen, UnknownNameOrCancelledDialogRefuses) {
  FakeSpooler spooler{kOfficePrinter};
  RecordedSurface rs{0};
  EXPECT_EQ(rs.surface.OpenPrinter(QStringLiteral("Nowhere"), 1), -1);
  EXPECT_EQ(rs.surface.lastError, 8);
  // The same surface can be opened after a refused attempt. The copies come from the argument, 3,
  // and not from the printer's own 2.
  EXPECT_EQ(rs.surface.OpenPrinter(QStringLiteral("Office"), 3), 0);
  EXPECT_EQ(rs.surface.copies, 3);

  // Takes over from the first fake. Locals are destroyed in reverse order, so this one hands the
  // spooler back before the first one does.
  FakeSpooler cancelling{std::nullopt};
  RecordedSurface other{0};
  EXPECT_EQ(other.surface.OpenPrinter(), -1);
  EXPECT_EQ(other.surface.device(), nullptr);
  // With the dialog cancelled there is no device, so starting a page must fail with its own error
  // code instead of drawing.
  EXPECT_EQ(other.surface.StartPage(), -1);
  EXPECT_EQ(other.surface.lastError, 7);
}
