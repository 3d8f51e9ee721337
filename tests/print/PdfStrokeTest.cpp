#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>

#include "PrintTestSupport.h"
#include "TestSupport.h"

// What a written PDF holds, read back through pdftocairo -svg: the recording
// device logs the widths the callers give, so only the file shows what a
// viewer or a printer is handed.

namespace {

// The y of a stroked path's first point, rounded to whole points.
int StartY(const SvgStroke& stroke) {
  static const QRegularExpression start(QStringLiteral("^M [-0-9.]+ ([-0-9.]+)"));
  const QRegularExpressionMatch m = start.match(stroke.path);
  return m.hasMatch() ? int(std::lround(m.captured(1).toDouble())) : -1;
}

}  // namespace

TEST(PdfStroke, WidthsAsWrittenToTheFile) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("strokes.pdf"));
  struct Case {
    const char* what;
    int y;  // points from the page top; one line per case
    std::function<void(CPrintRX&, int y)> draw;
    double width;  // points in the file
  };
  const Case cases[] = {
      {"PDF line of width 0", 100,
       [](CPrintRX& s, int y) { s.DrawLineCurrentPen(70, y, 300, y, 0); }, 0.1},
      {"PDF line below the divisor (5 / 6)", 120,
       [](CPrintRX& s, int y) { s.DrawThickLine(70, y, 300, y, 5); }, 0.1},
      {"PDF polyline below the divisor (4 / 5)", 140,
       [](CPrintRX& s, int y) {
         const POINT points[2] = {{70, y}, {300, y}};
         s.PdfPolyline(points, 4, 2);
       },
       0.1},
      {"PDF line with a caller's pen: 1 point", 160,
       [](CPrintRX& s, int y) {
         const CPen pen(0, Qt::black);
         s.DrawLine(70, y, 300, y, &pen);
       },
       1},
      {"PDF thick line 12 / 6", 180,
       [](CPrintRX& s, int y) { s.DrawThickLine(70, y, 300, y, 12); }, 2},
      {"printer pen of width 0 on the PDF page", 200,
       [](CPrintRX& s, int y) {
         const CPen previous = s.GetDC()->SelectPen(CPen(0, Qt::black));
         s.DrawLinePlain(70, y, 300, y);
         s.GetDC()->SelectPen(previous);
       },
       0.1},
      {"printer pen of 1 unit (1/600 inch)", 220,
       [](CPrintRX& s, int y) {
         const CPen previous = s.GetDC()->SelectPen(CPen(1, Qt::black));
         s.DrawLinePlain(70, y, 300, y);
         s.GetDC()->SelectPen(previous);
       },
       0.12},
  };
  ASSERT_TRUE(WritePdfPage(pdf, [&](CPrintRX& surface) {
    for (const Case& c : cases) c.draw(surface, c.y);
  }));
  const std::vector<SvgStroke> strokes = StrokesOf(pdf);
  for (const Case& c : cases) {
    const auto found = std::find_if(strokes.begin(), strokes.end(),
                                    [&](const SvgStroke& s) { return StartY(s) == c.y; });
    ASSERT_NE(found, strokes.end()) << c.what;
    EXPECT_NEAR(found->width, c.width, 0.005) << c.what << ": " << found->path.toStdString();
  }
}

TEST(PdfStroke, CirclesAreClosedFigures) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("circles.pdf"));
  ASSERT_TRUE(WritePdfPage(pdf, [](CPrintRX& surface) {
    surface.DrawThickLine(10, 10, 20, 10, 60);  // the PDF circle strokes 10 points wide
    const CPen pen(40, Qt::black);
    surface.DrawEllipse(RECT{100, 200, 160, 260}, &pen, 1);  // PDF form: a red ring
    surface.DrawEllipseGdi(RECT{300, 200, 360, 260}, &pen, 0);  // printer form on the page
  }));
  int rings = 0;
  for (const SvgStroke& stroke : StrokesOf(pdf)) {
    if (!stroke.path.contains(u'C')) continue;  // the rule drawn first
    ++rings;
    EXPECT_TRUE(stroke.path.contains(u'Z'))
        << "an open ring shows a notch where it starts: " << stroke.path.toStdString();
  }
  EXPECT_EQ(rings, 2);
}
