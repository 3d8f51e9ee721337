/*
 * Builds the chart's fonts, draws its plain shapes and measures its sample glyph on a print device
 * context. Shapes pass through ToDevice, and the two measuring functions share MeasureGlyph, so
 * they see the same bold font.
 */
#include "chart/ChartShapes.h"

#include "print/DeviceContext.h"
#include "print/ScopedSelection.h"

namespace {

// Multiplying first keeps the fraction until the end: 10 points at 600 units per inch give 6000 /
// 72 = 83, where 600 / 72 first would give 80.
int ToDevice(CDC& dc, int points) { return points * dc.unitsPerInch() / 72; }

}  // namespace

LOGFONT ChartFont(const QString& face, int charset, double weight, double width, double height, int escapement) {
  LOGFONT font;
  font.lfFaceName = face;
  font.lfCharSet = charset;
  font.lfWeight = int(weight);
  font.lfWidth = int(width);
  font.lfHeight = int(height);
  font.lfEscapement = escapement;
  return font;
}

void FillChartQuad(CDC& dc, const int p[8]) {
  const ScopedSelection<CBrush> brush(dc, CBrush(QColor(0, 0, 0)));
  std::vector<POINT> corners;
  for (int i = 0; i < 4; ++i) corners.push_back(POINT{ToDevice(dc, p[2 * i]), ToDevice(dc, p[2 * i + 1])});
  dc.Polygon(corners);
}

namespace {

// The extent of "孙" in the chart face in bold, w wide and 2w high.
QSize MeasureGlyph(CDC& dc, const QString& face, int charset, int w) {
  dc.SetBkMode(CDC::kTransparent);
  const ScopedSelection<LOGFONT> selected(dc, ChartFont(face, charset, 700, w, 2 * w));
  return dc.GetTextExtent(QStringLiteral("孙"));
}

}  // namespace

int MeasureGlyphWidth(CDC& dc, const QString& face, int charset, int w) {
  return MeasureGlyph(dc, face, charset, w).width();
}

int MeasureGlyphHeight(CDC& dc, const QString& face, int charset, int w) {
  // The reverse of ToDevice: 100 device units at 600 per inch give 7200 / 600 = 12 points.
  return MeasureGlyph(dc, face, charset, w).height() * 72 / dc.unitsPerInch();
}

void DrawChartRect(CDC& dc, const RECT& r) {
  dc.Rectangle(ToDevice(dc, r.left), ToDevice(dc, r.top), ToDevice(dc, r.right), ToDevice(dc, r.bottom));
}
