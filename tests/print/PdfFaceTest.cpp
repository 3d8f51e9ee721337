/*
 * Drives the drawing surface in PDF mode against a recorder and checks the page, pen, font and
 * text calls that come out. The fixture's Open starts a document and a page and then empties the
 * log, so a test that uses it sees just its own calls; tests about opening call the surface
 * directly. Callers give y downwards from the page's top, while the PDF routines record it
 * upwards, as page height less y, so the height taken when a page opens matters to later drawing.
 * Pen width, colours and font are state of the surface that outlasts a call, and several tests
 * check what a routine leaves behind.
 */
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "TestSupport.h"

namespace {

// Expected both when a document cannot begin and when it cannot end, so a change to the wording
// has to suit both cases.
const char* const kOutputFailure = "无法创建输出文件，请关闭正在使用它的程序后重试！";

// A PDF-mode surface whose documents go to recording devices.
class PdfFace : public ::testing::Test {
 protected:
  // Sets paperIndex before StartPage, which takes the page size from it. A failed ASSERT in here
  // returns from Open, not from the test that called it.
  void Open(int paperIndex = 0) {
    rs.surface.paperIndex = paperIndex;
    rs.surface.SetMainFontName(QStringLiteral("宋体*1"));
    ASSERT_EQ(rs.surface.OpenPrinter(), 0);
    ASSERT_EQ(rs.surface.StartPage(), 0);
    rs.Clear();
  }
  CPrintRX& surface() { return rs.surface; }
  RecordedCall Only(const QString& op) const { return rs.Only(op); }

  // Declared before rs, so it is built first and still exists while rs is being destroyed.
  ScriptedMessages messages;
  RecordedSurface rs{1};
};

}  // namespace

TEST_F(PdfFace, OpenStartsADocumentAt720DpiWithoutAPrinter) {
  // Zeroed so that the 720 below can come from nowhere but OpenPrinter. Open is not used here
  // because it would clear the begin-document entry this test reads.
  rs.surface.dpi = 0;
  ASSERT_EQ(surface().OpenPrinter(), 0);
  EXPECT_EQ(surface().dpi, 720);
  EXPECT_EQ(surface().refGlyphWidth, 0) << "no printer, no reference widths";
  EXPECT_EQ(rs.log->front().op, QStringLiteral("begin-document"));
  EXPECT_EQ(rs.log->front().text, QStringLiteral("app"));
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PdfFace, PageSizesByPaperIndex) {
  const std::pair<int, QSizeF> cases[] = {
      {0, {595, 842}}, {1, {1190, 842}}, {2, {1684, 1190}}, {7, {1684, 1190}}};
  // Each round closes its page, since StartPage would otherwise keep the open one and ignore the
  // new index. Index 7 gets the same sheet as index 2.
  for (const auto& [index, size] : cases) {
    surface().paperIndex = index;
    ASSERT_EQ(surface().StartPage(), 0);
    EXPECT_EQ(surface().pdfPageHeight, size.height());
    EXPECT_EQ(surface().EndPage(), 0);
  }
  const auto pages = rs.Calls(QStringLiteral("begin-page"));
  ASSERT_EQ(pages.size(), 4u);
  for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(pages[i].size, cases[i].second);
}

TEST_F(PdfFace, PageSizeIsTakenOnlyWhenAPageOpens) {
  Open(0);
  surface().paperIndex = 2;
  // With a page already open StartPage still returns 0, but it neither begins a page nor takes the
  // new size. Were the height to become 1190 here, later drawing would be flipped against a sheet
  // that is 842 high.
  EXPECT_EQ(surface().StartPage(), 0);
  EXPECT_TRUE(rs.Calls(QStringLiteral("begin-page")).empty());
  EXPECT_EQ(surface().pdfPageHeight, 842) << "the flips keep to the open page";
  // A second EndPage also returns 0 without recording anything, so callers may close twice.
  EXPECT_EQ(surface().EndPage(), 0);
  EXPECT_EQ(surface().EndPage(), 0);
  EXPECT_EQ(rs.Calls(QStringLiteral("end-page")).size(), 1u);
}

TEST_F(PdfFace, PageStartSetsTheMainFaceAt10PointsWithoutItsSuffix) {
  Open();
  EXPECT_EQ(surface().pdfFont.face, QStringLiteral("宋体"));
  EXPECT_EQ(surface().pdfFont.emSize, 10);
  // PdfSetFont takes its size in fifths of a point and drops the remainder: 12 gives 2, and 4
  // gives 0, which leaves the face and size set before it.
  surface().PdfSetFont(QStringLiteral("黑体*3"), 12);
  EXPECT_EQ(surface().pdfFont.face, QStringLiteral("黑体"));
  EXPECT_EQ(surface().pdfFont.emSize, 2);
  surface().PdfSetFont(QStringLiteral("楷体"), 4);  // 0 points: no font is made
  EXPECT_EQ(surface().pdfFont.face, QStringLiteral("黑体"));
  EXPECT_EQ(surface().pdfFont.emSize, 2);
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PdfFace, FaceNotInstalledIsReportedOnceAndDrawnInASubstitute) {
  Open();
  surface().DrawTextLine(50, 100, 12, 12, QStringLiteral("族谱"));
  EXPECT_TRUE(messages.shown().empty()) << "宋体 stands in through the aliases";
  surface().SetMainFontName(QStringLiteral("没有这种字体*2"));
  // Two lines are drawn in the missing face, yet one message is expected. The recorded font keeps
  // the requested name without its suffix; its size is 12 because DrawTextLine takes whole points,
  // unlike PdfSetFont.
  surface().DrawTextLine(50, 120, 12, 12, QStringLiteral("族谱"));
  surface().DrawTextLine(50, 140, 12, 12, QStringLiteral("世系"));
  ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("请选择其他字体文件！")});
  EXPECT_EQ(messages.shown().front().caption, AppTitle());
  const auto texts = rs.Calls(QStringLiteral("text"));
  ASSERT_EQ(texts.size(), 3u) << "no text is lost";
  EXPECT_EQ(texts[1].font.face, QStringLiteral("没有这种字体"));
  EXPECT_EQ(texts[1].font.emSize, 12);
  EXPECT_EQ(texts[2].font.face, QStringLiteral("没有这种字体"));
}

TEST_F(PdfFace, LineWidthsInSixths) {
  Open();
  const CPen pen(40, Qt::black);
  surface().DrawLine(100, 200, 300, 200, &pen);
  // Widths are divided by six in whole numbers: 5 gives 0 and 12 gives 2. The last call draws at 3
  // and leaves 3 as the surface's line width.
  surface().DrawThickLine(100, 200, 300, 200, 5);
  surface().DrawThickLine(100, 200, 300, 200, 12);
  surface().DrawLineCurrentPenWide(100, 200, 300, 200);
  const auto lines = rs.Calls(QStringLiteral("line"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].units, (DeviceUnits{72, true}));
  EXPECT_EQ(lines[0].points, Pts({{100, 642}, {300, 642}}));
  EXPECT_EQ(lines[0].pen->width, 1) << "whatever pen the caller passes";
  EXPECT_EQ(lines[1].pen->width, 0);
  EXPECT_EQ(lines[2].pen->width, 2);
  EXPECT_EQ(lines[3].pen->width, 3);
  EXPECT_EQ(surface().PdfLineWidth(), 3);
}

TEST_F(PdfFace, EraseThickLineIsWhite) {
  Open();
  surface().EraseThickLine(100, 200, 300, 200, 30);
  const RecordedCall line = Only(QStringLiteral("line"));
  EXPECT_EQ(line.pen->colour, QColor(Qt::white));
  EXPECT_EQ(line.pen->width, 5);
  // The white of the erasing stroke must not stay behind, or the next line would be drawn white
  // too.
  EXPECT_EQ(surface().PdfStrokeColor(), QColor(Qt::black));
}

TEST_F(PdfFace, EllipseCircleByPageHeight) {
  const CPen pen(1, Qt::black);
  struct Case {
    int paperIndex;
    QPointF centre;
    double radius;
  };
  // The rectangle's centre is (103, 203) from the top. On the 1190-point page that flips to 987
  // with radius 3; on the 842-point pages it would be 639, but the circle is set 4 points lower,
  // at 635, with radius 2.
  const Case cases[] = {{0, {103, 635}, 2}, {1, {103, 635}, 2}, {2, {103, 987}, 3}};
  for (const Case& c : cases) {
    rs.Clear();
    // Closes the page of the round before; otherwise Open would keep that page and its height. In
    // the first round no page is open and the call does nothing that matters.
    surface().EndPdfPage();
    Open(c.paperIndex);
    surface().DrawEllipse(RECT{100, 200, 106, 206}, &pen, 2);
    const RecordedCall circle = Only(QStringLiteral("ellipse"));
    EXPECT_EQ(circle.units, (DeviceUnits{72, true}));
    EXPECT_EQ(circle.points, Pts({c.centre}));
    EXPECT_EQ(circle.size, QSizeF(c.radius, c.radius));
    // The circle is red although the pen passed in is black, and the stroke colour is black again
    // afterwards.
    EXPECT_EQ(circle.pen->colour, QColor(255, 0, 0));
    EXPECT_FALSE(circle.fill.has_value());
    EXPECT_EQ(surface().PdfStrokeColor(), QColor(Qt::black));
  }
}

TEST_F(PdfFace, EllipseOnOtherPageHeightsDrawsThePrinterForm) {
  Open();
  ASSERT_EQ(surface().BeginPdfPage(700, 900), 0);  // a page is open: nothing changes
  surface().EndPdfPage();
  ASSERT_EQ(surface().BeginPdfPage(700, 900), 0);
  rs.Clear();
  const CPen pen(1, Qt::black);
  // A page height with no circle form of its own falls back to a filled mark at 600 dpi with y
  // downwards: the centre (18, 24) times 600/72 is (150, 200).
  surface().DrawEllipse(RECT{12, 12, 24, 36}, &pen, 2);
  const RecordedCall mark = Only(QStringLiteral("ellipse"));
  EXPECT_EQ(mark.units, (DeviceUnits{600, false}));
  EXPECT_EQ(mark.points, Pts({{150, 200}}));
  EXPECT_EQ(mark.fill, QColor(Qt::black));
}

TEST_F(PdfFace, TextsAtTheBaseline) {
  Open();
  surface().DrawTextLine(50, 100, 12, 12, QStringLiteral("族谱"));
  RecordedCall text = Only(QStringLiteral("text"));
  EXPECT_EQ(text.anchor, TextAnchor::Baseline);
  // The baseline lies 5 points below the given y, for size 12 here and for size 10 in the cases
  // below.
  EXPECT_EQ(text.points, Pts({{50, 842 - 100 - 5}}));
  EXPECT_EQ(text.font.face, QStringLiteral("宋体"));
  EXPECT_EQ(text.font.emSize, 12);
  EXPECT_EQ(text.colour, QColor(Qt::black));

  struct Case {
    void (CPrintRX::*draw)(int, int, int, int, QString);
    double x;
    double em;
  };
  // The first two routines start 4 points left of the given x, at 496; the others start at 500.
  const Case cases[] = {
      {&CPrintRX::DrawTextRight, 500 - 2 * 10 / 5, 10},
      {&CPrintRX::DrawTextLineLarge, 500 - 2 * 10 / 5, 10},
      {&CPrintRX::DrawTextLineHeavy, 500, 10},
      {&CPrintRX::DrawTextLineFixed, 500, 10},
      {&CPrintRX::DrawTextLineRed, 500, 30},
  };
  // Set once before the loop: every routine must draw in this colour and leave it in place for the
  // next.
  surface().PdfSetColor(1, 0, 0, 0);
  for (const Case& c : cases) {
    rs.Clear();
    (surface().*c.draw)(500, 20, 10, 10, QStringLiteral("12"));
    text = Only(QStringLiteral("text"));
    EXPECT_EQ(text.points, Pts({{c.x, 842 - 20 - 5}})) << text.Describe().toStdString();
    EXPECT_EQ(text.font.emSize, c.em);
    EXPECT_EQ(text.colour, QColor(255, 0, 0)) << "the current PDF colour";
  }
}

TEST_F(PdfFace, PrinterOnlyFormsDrawOnThePdfPage) {
  Open();
  surface().DrawTextLineBold(10, 20, 10, 10, QStringLiteral("孙"));
  const POINT triangle[3] = {{10, 10}, {20, 10}, {20, 20}};
  surface().FillPolygon(triangle, 3);
  surface().DrawLinePlain(10, 10, 20, 10);
  const RecordedCall text = Only(QStringLiteral("text"));
  EXPECT_EQ(text.units, (DeviceUnits{600, false}));
  // These forms keep the printer's units, with y downwards and fractions cut off: 10 points are
  // 83.3 dots, recorded as 83, and 20 points are 166.7, recorded as 166.
  EXPECT_EQ(text.points, Pts({{83, 166}}));
  EXPECT_EQ(text.font.emSize, 166);
  EXPECT_EQ(Only(QStringLiteral("polygon")).points, Pts({{83, 83}, {166, 83}, {166, 166}}));
  EXPECT_EQ(Only(QStringLiteral("line")).points, Pts({{83, 83}, {166, 83}}));
}

TEST_F(PdfFace, FillsAndLabelBoxes) {
  Open();
  const POINT quad[4] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  surface().FillQuad(quad);
  RecordedCall polygon = Only(QStringLiteral("polygon"));
  EXPECT_EQ(polygon.points, Pts({{10, 832}, {20, 832}, {20, 822}, {10, 822}}));
  EXPECT_EQ(polygon.fill, QColor(Qt::black));
  EXPECT_FALSE(polygon.pen.has_value());

  rs.Clear();
  const POINT box[4] = {{100, 100}, {140, 100}, {140, 200}, {100, 200}};
  surface().PdfLabelBox(box, 50, QStringLiteral("世 系"), 4, FlowServices{});
  polygon = Only(QStringLiteral("polygon"));
  EXPECT_EQ(polygon.pen->width, 7);
  EXPECT_EQ(polygon.pen->join, LineJoin::Round);
  EXPECT_EQ(polygon.fill, QColor(Qt::black));
  const RecordedCall inner = Only(QStringLiteral("polyline"));
  EXPECT_EQ(inner.pen->width, 2);
  EXPECT_EQ(inner.pen->colour, QColor(Qt::white));
  EXPECT_EQ(inner.points.size(), 4u) << "left open between the last and the first point";
  const auto glyphs = rs.Calls(QStringLiteral("text"));
  ASSERT_EQ(glyphs.size(), 2u) << "the blank advances without a glyph";
  EXPECT_EQ(glyphs[0].text, QStringLiteral("世"));
  EXPECT_EQ(glyphs[0].colour, QColor(Qt::white));
  EXPECT_EQ(glyphs[0].font.emSize, 10);
  // One upright column, a quarter of the size apart, its first cell as far
  // inside the box as from the left (x + 5): the 7-point outline reaches 3.5
  // points into the box and must not cover the glyph.
  const double firstCellTop = glyphs[0].points[0].y() + 0.88 * 10;
  // The baseline is at 728.2, so the cell's top is at 737, half a point under the 737.5 allowed
  // here.
  EXPECT_LE(firstCellTop, 742 - 3.5 - 1) << "clear of the outline";
  EXPECT_EQ(glyphs[0].points, Pts({{105, 742 - 5 - 0.88 * 10}}));
  // The blank takes a step of 12 as well, so the second glyph stands two steps down, at 704.2.
  EXPECT_EQ(glyphs[1].points, Pts({{105, 742 - 5 - 0.88 * 10 - 2 * 12}}));
  EXPECT_EQ(surface().PdfFillColor(), QColor(Qt::black));

  rs.Clear();
  surface().PdfLabelRect(box, 50, QStringLiteral("谱"), 4, FlowServices{});
  const RecordedCall rect = Only(QStringLiteral("rect"));
  // The corners are recorded lower left first: y 200 from the top becomes 642 and y 100 becomes
  // 742.
  EXPECT_EQ(rect.points, Pts({{100, 642}, {140, 742}}));
  EXPECT_EQ(rect.fill, QColor(Qt::black));
  EXPECT_EQ(Only(QStringLiteral("text")).colour, QColor(Qt::white));
}

TEST_F(PdfFace, EveryPrintCommandWritesANewDocument) {
  Open();
  surface().DrawTextLine(50, 100, 12, 12, QStringLiteral("一"));
  surface().EndPage();
  ASSERT_EQ(surface().EndPdfDocument(), 0);
  // A dialog that opened its surface once prints again.
  ASSERT_EQ(surface().StartPage(), 0);
  surface().EndPage();
  ASSERT_EQ(surface().EndPdfDocument(), 0);
  QStringList ops;
  for (const RecordedCall& call : *rs.log)
    if (call.op != u"text") ops << call.op;
  // Open cleared the first document's beginning from the log, so the list starts at its end. The
  // second begin-document comes from StartPage alone, without another OpenPrinter.
  EXPECT_EQ(ops, (QStringList{"end-page", "end-document", "begin-document", "begin-page",
                              "end-page", "end-document"}));
  EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PdfFace, OutputThatCannotBeCreatedIsReported) {
  rs.failBegin = true;
  EXPECT_EQ(surface().OpenPrinter(), -1);
  ASSERT_EQ(messages.texts(), QStringList{QString::fromUtf8(kOutputFailure)});
  EXPECT_EQ(messages.shown().front().caption, AppTitle());
}

TEST_F(PdfFace, FailedEndClosesThePageAndReportsTheOutput) {
  rs.failEnd = true;
  Open();
  // The page is still open at this point: ending the document has to close it first, and the page
  // stays closed even though the end fails.
  EXPECT_EQ(surface().EndPdfDocument(), -1);
  EXPECT_EQ(surface().pdfPageOpen, 0);
  EXPECT_EQ(rs.Calls(QStringLiteral("end-page")).size(), 1u);
  EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(kOutputFailure)});
}

TEST_F(PdfFace, PdfPrimitivesWithoutAPageDrawNothing) {
  ASSERT_EQ(surface().OpenPrinter(), 0);
  // Drops the begin-document entry, so an empty log at the end means that none of the three calls
  // drew. The document is open here, but no page is.
  rs.Clear();
  surface().DrawLine(1, 2, 3, 4, nullptr);
  surface().DrawTextLine(1, 2, 10, 10, QStringLiteral("孙"));
  surface().DrawEllipse(RECT{1, 2, 3, 4}, nullptr, 1);
  EXPECT_TRUE(rs.log->empty()) << rs.Dump().toStdString();
}
