// The upward fold flow sets the page numbers of the fold strip: the text ends
// just above the point it is given, whichever output the book goes to. A PDF
// page that set it from that point downwards put the number under the lower
// fish tail the frame draws right after it.
#include <gtest/gtest.h>

#include <QRectF>
#include <map>

#include "FlowTestSupport.h"
#include "flows/FoldFlows.h"

namespace {

// A glyph's cell on the page in points, y down, whatever units it was drawn in.
QRectF CellOnPage(const RecordedCall& call, double pageHeight) {
  const double toPoints = 72.0 / call.units.perInch;
  const double em = call.font.emSize * toPoints;
  const QPointF at = call.points.front() * toPoints;
  double top = call.units.yUp ? pageHeight - at.y() : at.y();
  if (call.anchor == TextAnchor::Baseline) top -= kCellAscent * em;
  return QRectF(at.x(), top, em * call.font.horizontalScale, em);
}

// The arguments the page frames pass: column step 15, 100 glyphs a column,
// limit 0, the frame width as the fold width, last argument 0.
struct UpwardCase {
  const char* what;
  int x, y;   // points
  int glyph;  // glyph width and step
  const char16_t* text;
};

class UpwardFlowModes : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenFlowSurface(printer);
    OpenFlowSurface(pdf);
  }
  // Each glyph's cell (points, y down) as the flow draws it on `page`.
  std::map<QString, QRectF> Cells(RecordedSurface& page, const UpwardCase& c) {
    page.Clear();
    int overflow = -1;
    QString remainder;
    FlowVerticalTextFoldUpward(page.surface, c.x, c.y, 15, 100, QString::fromUtf16(c.text), c.glyph,
                               c.glyph, &overflow, &remainder, nullptr, 0, 480, 0);
    EXPECT_EQ(overflow, 0);
    std::map<QString, QRectF> cells;
    for (const RecordedCall& call : page.Calls(QStringLiteral("text")))
      cells[call.text] = CellOnPage(call, page.surface.pdfPageHeight);
    return cells;
  }

  FakeSpooler spooler{PrinterChoice{QStringLiteral("Office"), 1, QSizeF(595, 842)}};
  ScriptedMessages messages;
  RecordedSurface printer{0};
  RecordedSurface pdf{1};
};

TEST_F(UpwardFlowModes, TheTextEndsJustAboveItsPointInBothOutputs) {
  const UpwardCase cases[] = {
      {"Ou book: 起始页码 12 above the lower fish tail, date glyph 75", 55, 621, 75, u"一二"},
      {"Su simple frame: glyph 55, three digits", 80, 700, 55, u"一二三"},
  };
  for (const UpwardCase& c : cases) {
    SCOPED_TRACE(c.what);
    const QString text = QString::fromUtf16(c.text);
    const std::map<QString, QRectF> onPrinter = Cells(printer, c);
    const std::map<QString, QRectF> onPdf = Cells(pdf, c);
    ASSERT_EQ(onPrinter.size(), size_t(text.size()));
    ASSERT_EQ(onPdf.size(), size_t(text.size()));
    for (const auto* cells : {&onPrinter, &onPdf}) {
      const char* output = cells == &onPrinter ? "printer" : "PDF";
      SCOPED_TRACE(output);
      // The last glyph stands on the point, within a glyph's height of it.
      const QRectF last = cells->at(text.back());
      EXPECT_LE(last.bottom(), c.y);
      EXPECT_GT(last.bottom(), c.y - last.height());
      // It reads top to bottom: each glyph above the next.
      for (qsizetype i = 0; i + 1 < text.size(); ++i)
        EXPECT_LE(cells->at(text[i]).bottom(), cells->at(text[i + 1]).top()) << i;
    }
    // The same glyphs in the same places.
    for (const QChar glyph : text) {
      const QRectF a = onPrinter.at(glyph), b = onPdf.at(glyph);
      EXPECT_NEAR(a.height(), b.height(), 0.01) << QString(glyph).toStdString();
      EXPECT_NEAR(a.top(), b.top(), 0.5) << QString(glyph).toStdString();
      EXPECT_NEAR(a.left(), b.left(), 0.5) << QString(glyph).toStdString();
    }
  }
}

}  // namespace
