#include "vertical/SuColumnGeometry.h"

#include <algorithm>

#include "pages/BookFrame.h"
#include "pages/ColumnRoom.h"
#include "pages/LayoutRefusal.h"

int SuLaidMemberSpacing(int typedSpacing, int columnStep, int nameGlyphSize, int dpi) {
  if (columnStep <= 0) return typedSpacing;
  const int namePoints = dpi > 0 ? (nameGlyphSize * 144 + dpi - 1) / dpi : 0;
  const int nameSteps = (namePoints + columnStep - 1) / columnStep;
  return std::max({typedSpacing / columnStep, nameSteps, 1}) * columnStep - 10;
}

int SuNameGlyphPoints(int nameGlyphSize, int dpi, bool pdf) {
  if (pdf) return book_frame::PdfGlyphWidth(nameGlyphSize);
  return dpi > 0 ? nameGlyphSize * 2 * 72 / dpi : 0;
}

QString SuLayoutProblem(const SuLayoutMeasures& m) {
  if (m.columnSpacing <= 0) return QStringLiteral("竖行文字间距");
  if (m.textWidth && *m.textWidth < 0) return QStringLiteral("页面宽度");
  if (m.typedMemberSpacing && *m.typedMemberSpacing < 0) return QStringLiteral("族人间距");
  if (m.charsPerColumn <= 0) return QStringLiteral("竖行显示字数");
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
