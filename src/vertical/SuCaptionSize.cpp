#include "vertical/SuCaptionSize.h"

#include <algorithm>

#include "print/PrintRX.h"

namespace {

// The glyphs of the caption's longest column.
int LongestColumn(const QString& caption, int charsPerColumn) {
  int longest = 0;
  for (const QString& column : caption.split(u'T')) {
    const int glyphs = int(column.toUcs4().size());
    longest = std::max(longest, charsPerColumn > 0 ? std::min(glyphs, charsPerColumn) : glyphs);
  }
  return longest;
}

// How far down from its top a column of `glyphs` reaches at `size`: each
// glyph steps two sizes of the printer's device units, and the last one's
// box stands an eighth of a step taller than its step.
double ColumnReach(int glyphs, int size) {
  const double step = 2.0 * size * 72 / CPrintRX::kPrinterResolution;
  return (glyphs + 0.125) * step;
}

}  // namespace

int SuCaptionFittedSize(const QString& caption, int size, int top, int ruleY, int charsPerColumn) {
  const int glyphs = LongestColumn(caption, charsPerColumn);
  // The last glyph's box may reach the rule, not past it.
  const double room = ruleY - top;
  int fitted = size;
  while (fitted > 1 && glyphs > 0 && ColumnReach(glyphs, fitted) > room) --fitted;
  return fitted;
}
