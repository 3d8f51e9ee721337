#include "vertical/SuColumnGeometry.h"

#include <cmath>
#include <algorithm>
#include <utility>

#include "pages/BookFrame.h"
#include "pages/ColumnRoom.h"
#include "pages/LayoutRefusal.h"
#include "pages/LegibleTextSize.h"
#include "print/GlyphWalk.h"
#include "print/PageDevice.h"
#include "print/PrintRX.h"

namespace {

// How many column steps a name glyph is wide.
int NameGlyphSteps(int columnStep, int nameGlyphSize, int dpi) {
  const int namePoints = dpi > 0 ? (nameGlyphSize * 144 + dpi - 1) / dpi : 0;
  return (namePoints + columnStep - 1) / columnStep;
}

}  // namespace

int SuLaidMemberSpacing(int typedSpacing, int columnStep, int nameGlyphSize, int dpi) {
  if (columnStep <= 0) return typedSpacing;
  return std::max({typedSpacing / columnStep, NameGlyphSteps(columnStep, nameGlyphSize, dpi), 1}) * columnStep - 10;
}

QString SuLaidMemberSpacingField(int typedSpacing, int columnStep, int nameGlyphSize, int dpi) {
  if (columnStep <= 0 || typedSpacing / columnStep >= std::max(NameGlyphSteps(columnStep, nameGlyphSize, dpi), 1))
    return QStringLiteral("族人间距");
  return NameGlyphSteps(columnStep, nameGlyphSize, dpi) > 1 ? QStringLiteral("名称字号") : QStringLiteral("竖行文字间距");
}

int SuNameGlyphPoints(int nameGlyphSize, int dpi, bool pdf) {
  if (pdf) return book_frame::PdfGlyphWidth(nameGlyphSize);
  return dpi > 0 ? nameGlyphSize * 2 * 72 / dpi : 0;
}

double SuNameColumnReach(int size, int columnGlyphs, double stepPerWidth, int dpi, bool pdf, double cellPerWidth,
                         std::optional<int> pdfBaselineBelow) {
  if (columnGlyphs <= 0 || (!pdf && dpi <= 0)) return 0;
  // The column's height in glyph widths: the last glyph's cell (on paper
  // the name font's, taller than the glyph in some faces), the others a
  // step each. The glyph's width is taken unrounded: a width rounded down
  // to whole points, times the widths, lets a column a point or two past
  // the floor pass, and the flow wraps its last glyph into a further column.
  // The printer steps whole device units (the step truncated, as the flow
  // sets it).
  const double lastCell = pdf ? 1.0 : std::max(cellPerWidth, 1.0);
  if (pdf) {
    const double extent = book_frame::PdfGlyphExtent(size);
    const double steps = (columnGlyphs - 1) * std::max(stepPerWidth, 1.0);
    // A flow that sets its first baseline a fixed drop below its y puts the
    // cell's top kCellAscent of the glyph above it: a small glyph stands
    // lower than its column's top. A large one is still given the room of
    // its cells from the top, as the bands were laid out for it.
    const double cells = extent * (lastCell + steps);
    if (pdfBaselineBelow) return std::max(cells, *pdfBaselineBelow + extent * (steps + 1 - kCellAscent));
    return cells;
  }
  const double glyph = 2.0 * size;
  const double step = stepPerWidth > 1.0 ? std::floor(glyph * stepPerWidth) : glyph;
  return ((columnGlyphs - 1) * step + lastCell * glyph) * 72 / dpi;
}

int SuNameSizeInRoom(int nameGlyphSize, int columnGlyphs, double stepPerWidth, int top, int floor, int dpi,
                     bool pdf, double cellPerWidth) {
  if (columnGlyphs <= 0 || floor <= top || (!pdf && dpi <= 0)) return nameGlyphSize;
  return LargestLegibleSizeThatFits(nameGlyphSize, dpi, [&](int size) {
    return top + SuNameColumnReach(size, columnGlyphs, stepPerWidth, dpi, pdf, cellPerWidth, std::nullopt) <= floor;
  });
}

int SuPdfNameColumnFoot(int y, int glyphs, int nameGlyphSize) {
  if (glyphs <= 0) return y;
  return int(std::ceil(y + 12 + (glyphs - 0.88) * book_frame::PdfGlyphExtent(nameGlyphSize)));
}

double SuNameStepPerWidth(double nameSpacing, bool pdf) { return pdf ? 1.0 : nameSpacing / 2; }

SuNameSizeScope::SuNameSizeScope(CPrintRX& rx, int size) : rx_(rx), before_(std::exchange(rx.nameFontSize, size)) {}
SuNameSizeScope::~SuNameSizeScope() { rx_.nameFontSize = before_; }

int SuNameColumnGlyphs(const QString& text) {
  const qsizetype open = text.indexOf(u'[');
  const qsizetype close = text.indexOf(u']', open + 1);
  if (open < 0 || close < 0) return 0;
  qsizetype longest = 0;
  for (const QString& column : text.mid(open + 1, close - open - 1).split(u'T'))
    longest = std::max(longest, GlyphCount(column));
  return static_cast<int>(longest);
}

QString SuLayoutProblem(const SuLayoutMeasures& m) {
  if (m.columnSpacing <= 0) return QStringLiteral("竖行文字间距");
  if (m.textWidth && *m.textWidth < 0) return QStringLiteral("页面宽度");
  if (m.typedMemberSpacing && *m.typedMemberSpacing < 0) return QStringLiteral("族人间距");
  if (m.charsPerColumn < kFewestColumnGlyphs) return QStringLiteral("竖行显示字数");
  // The columns step from right to left by the column spacing: a body glyph
  // wider than it sets each column on the next.
  if (GlyphWiderThanColumnStep(m.bodyGlyphSize, m.dpi, m.columnSpacing)) return QStringLiteral("正文字号");
  return {};
}

QString SuLayoutProblemMessage(const SuLayoutMeasures& m) {
  if (m.columnSpacing == 0) return QStringLiteral(" 竖行文字间距不能为0！ ");
  return LayoutRefusalOf(SuLayoutProblem(m));
}

SuLayoutMeasures SuMeasuresOf(const SuColumnGeometry& g) {
  return {g.textDiffer, g.textCount, g.page.frameWidth, std::nullopt};
}

QString SuGeometryProblem(const SuColumnGeometry& g) { return SuLayoutProblem(SuMeasuresOf(g)); }

QString SuGeometryRefusal(const SuColumnGeometry& g) { return SuLayoutProblemMessage(SuMeasuresOf(g)); }
