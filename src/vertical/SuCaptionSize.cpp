#include "vertical/SuCaptionSize.h"

#include <algorithm>
#include <cmath>

#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"
#include "print/GlyphWalk.h"
#include "print/PrintRX.h"

namespace {

// A caption glyph's cell in points at `size`: two sizes of the printer's
// device units, across a column and down it alike.
double CaptionCell(int size) { return 2.0 * size * 72 / CPrintRX::kPrinterResolution; }

// How far down from its top a column of `glyphs` reaches at `size`: the
// last glyph's box stands an eighth of a cell taller than its step.
double ColumnReach(int glyphs, int size) { return (glyphs + 0.125) * CaptionCell(size); }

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
  const int columns = int(caption.count(u'T')) + 1;
  return LargestLegibleSizeThatFits(size, CPrintRX::kPrinterResolution,
                                    [&](int s) { return columns * CaptionCell(s) <= step - 1; });
}

int SuSpacingForTwoColumnCaption(int size, int bodyStep) {
  const double cell = CaptionCell(size);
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
