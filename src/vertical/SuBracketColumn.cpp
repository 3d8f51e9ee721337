#include "vertical/SuBracketColumn.h"

#include "print/PrintRX.h"

namespace {

// The older column's page: five generation rows from the top margin down to
// y = 734, whatever the form's page height.
constexpr int kBracketRowsBottom = 734;
constexpr int kBracketRowOffset = 20;
constexpr int kBracketGlyphGrowth = 30;

}  // namespace

SuShortColumn SuShortColumnOfSurface() {
  return [](CPrintRX& rx, int x, int y, int step, int count, const QString& text, int w, int h) {
    return rx.DrawVerticalText(x, y, step, count, text, w, h);
  };
}

int DrawSuBracketColumn(CPrintRX& rx, const SuShortColumn& column, const SuBracketColumnValues& v,
                        const QString& text, int band, int cursor, bool front) {
  const int x = cursor != 0 ? cursor - 10 : v.frontMargin + (front ? 450 : 425);
  const int y = v.topMargin + band * ((kBracketRowsBottom - v.topMargin) / 5) + kBracketRowOffset;
  const int glyph = v.bodyGlyph + kBracketGlyphGrowth;
  return column(rx, x, y, v.columnStep, v.perColumn, QStringLiteral("[%1]").arg(text), glyph, glyph);
}
