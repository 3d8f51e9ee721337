#include "pages/FoldPlaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A column's length in points; the slack keeps a length that is whole
// points but for the double's last bits from rounding a point away.
constexpr double kSlack = 1e-6;

int CeilPoints(double y) { return int(std::ceil(y - kSlack)); }
int FloorPoints(double y) { return int(std::floor(y + kSlack)); }

}  // namespace

FoldPlaces FoldPlacesNeeded(const FoldColumnMeasure& m, int titleGlyphs, int hallGlyphs) {
  FoldPlaces need{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  if (titleGlyphs > 0) need.fishTailY = CeilPoints(m.titleTop + titleGlyphs * m.titleAdvance + m.gap);
  if (hallGlyphs > 0)
    need.hallNameY = FloorPoints(m.foot - m.gap - hallGlyphs * m.hallAdvance - m.hallBelowPlace);
  return need;
}

FoldPlaces KeepFoldTextsClear(FoldPlaces stored, FoldPlaces needed) {
  return {std::max(stored.fishTailY, needed.fishTailY), std::min(stored.hallNameY, needed.hallNameY)};
}

FoldPlaces FoldPlacesForMeasure(FoldPlaces stored, const FoldColumnMeasure& m, int titleGlyphs, int hallGlyphs) {
  const FoldPlaces needed = FoldPlacesNeeded(m, titleGlyphs, hallGlyphs);
  FoldPlaces places = KeepFoldTextsClear(stored, needed);
  if (m.underTail > 0 && hallGlyphs > 0) {
    const int clear = places.fishTailY + m.underTail + m.gap + m.hallBelowPlace;
    if (places.hallNameY < clear) places.hallNameY = std::min(clear, needed.hallNameY);
  }
  return places;
}
