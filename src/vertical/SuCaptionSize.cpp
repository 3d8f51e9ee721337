#include "vertical/SuCaptionSize.h"

#include <algorithm>
#include <cmath>

#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"

namespace {

// How far down from its top a column of `glyphs` reaches at `size`: each
// glyph steps two sizes of the printer's device units, and the last one's
// box stands an eighth of a step taller than its step.
double ColumnReach(int glyphs, int size) {
  const double step = 2.0 * size * 72 / CPrintRX::kPrinterResolution;
  return (glyphs + 0.125) * step;
}

}  // namespace

int SuCaptionFittedSize(const QString& caption, int size, int top, int ruleY) {
  const int glyphs = SuCaptionColumnGlyphs(caption);
  // The last glyph's box may reach the rule, not past it.
  const double room = ruleY - top;
  int fitted = size;
  while (fitted > 1 && glyphs > 0 && ColumnReach(glyphs, fitted) > room) --fitted;
  return fitted;
}

int SuCaptionSizeWithinStep(const QString& caption, int size, double step) {
  constexpr int kDpi = CPrintRX::kPrinterResolution;
  const int columns = int(caption.count(u'T')) + 1;
  return LargestLegibleSizeThatFits(size, kDpi, [&](int s) { return columns * 2.0 * s * 72 / kDpi <= step - 1; });
}

int SuSpacingForTwoColumnCaption(int size, int bodyStep) {
  const double cell = 2.0 * size * 72 / CPrintRX::kPrinterResolution;
  const double reach = std::max(10.0, cell) + cell + 1;
  return static_cast<int>(std::ceil(reach)) - bodyStep;
}

int SuCaptionColumnGlyphs(const QString& caption) {
  qsizetype longest = 0;
  for (const QString& column : caption.split(u'T')) longest = std::max(longest, GlyphCount(column));
  return int(longest);
}

int SuCaptionColumnCount(const QString& caption, int charsPerColumn) {
  return TextColumnCount(charsPerColumn, SuCaptionColumnGlyphs(caption));
}
