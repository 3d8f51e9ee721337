#include "styles/a3ou/A3OuShortLine.h"

#include <algorithm>
#include <cmath>

#include "pages/ColumnRoom.h"
#include "pages/LegibleTextSize.h"

namespace {

// The header box's inset from each side of its slot, and the air its glyph
// keeps from the box's sides.
constexpr int kHeaderBoxInset = 16;
constexpr int kHeaderGlyphAir = 1;
// A cell glyph of size w is 3 w units of a 600-dpi printer wide.
constexpr double kCellGlyphPoints = 3.0 * 72 / 600;

// The widest glyph the header's box holds, points.
int HeaderGlyphRoom(int slot) { return slot - 2 * kHeaderBoxInset - 2 * kHeaderGlyphAir; }

}  // namespace

int A3OuShortLineSlot(int frameWidth) { return ((frameWidth + 4) / 2 - 30) / 8; }

int A3OuShortLineHeaderGlyph(int glyph, int slot) {
  const int room = HeaderGlyphRoom(slot);
  if (glyph * kCellGlyphPoints <= room) return glyph;
  return std::max(int(room / kCellGlyphPoints), 1);
}

int A3OuShortLineLead(int step, int glyphWidth) {
  constexpr double kMarkReach = 0.26;   // of the measured glyph, past the column
  constexpr double kPenAndAir = 1.5;
  const int markRoom = int(std::ceil(glyphWidth * kMarkReach + kPenAndAir));
  return std::max(step / 2, markRoom);
}

QString A3OuShortLineProblem(int frameWidth, int bodySize, int dpi) {
  const int slot = A3OuShortLineSlot(frameWidth);
  if (HeaderGlyphRoom(slot) < kMinLegibleTextPoints) return QStringLiteral("页面宽度");
  // The slot's two columns step half of it apart.
  if (GlyphWiderThanColumnStep(bodySize, dpi, slot / 2)) return QStringLiteral("正文字号");
  return {};
}
