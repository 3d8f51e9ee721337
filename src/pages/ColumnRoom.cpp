#include "pages/ColumnRoom.h"

#include <algorithm>
#include <cmath>

int GlyphsAColumnHolds(int top, int foot, int glyphSize, double spacing, int dpi) {
  if (dpi <= 0 || glyphSize <= 0 || spacing <= 0 || foot <= top) return 0;
  // The flows step whole device units: the step in points follows from them.
  const double step = std::floor(glyphSize * spacing) * 72.0 / dpi;
  return int((foot - top) / step);
}

bool ColumnRunsPastFoot(int count, int top, int foot, double sheetHeight, int glyphSize, double spacing, int dpi) {
  if (foot > sheetHeight) return false;
  return count > GlyphsAColumnHolds(top, foot, glyphSize, spacing, dpi);
}

bool GlyphWiderThanColumnStep(int glyphSize, int dpi, int step) {
  if (glyphSize <= 0 || dpi <= 0) return false;
  // A glyph of a size in half device units is twice that many units wide.
  return glyphSize * 2.0 * 72 / dpi > step;
}

int TextColumnCount(int columnChars, int ownColumn) { return std::max(columnChars, ownColumn + 1); }

int FlowLimitInsideFrame(int limit, int frameLeft, int stopMargin) {
  constexpr int kInnerRuleClear = 10;
  return std::max(limit, frameLeft + kInnerRuleClear - stopMargin);
}
