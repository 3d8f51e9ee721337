#include "pages/FoldPlaces.h"

#include <algorithm>
#include <limits>

FoldPlaces FoldPlacesNeeded(const FoldColumnMeasure& m, int titleGlyphs, int hallGlyphs) {
  FoldPlaces need{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  if (titleGlyphs > 0) need.fishTailY = m.titleTop + titleGlyphs * m.titleAdvance + m.gap;
  if (hallGlyphs > 0) need.hallNameY = m.foot - m.gap - hallGlyphs * m.hallAdvance - m.hallBelowPlace;
  return need;
}

FoldPlaces KeepFoldTextsClear(FoldPlaces stored, FoldPlaces needed) {
  return {std::max(stored.fishTailY, needed.fishTailY), std::min(stored.hallNameY, needed.hallNameY)};
}

FoldPlaces FoldPlacesForMeasure(FoldPlaces stored, const FoldColumnMeasure& m, int titleGlyphs, int hallGlyphs) {
  return KeepFoldTextsClear(stored, FoldPlacesNeeded(m, titleGlyphs, hallGlyphs));
}
