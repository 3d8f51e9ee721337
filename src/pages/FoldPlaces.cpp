#include "pages/FoldPlaces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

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
    const int between = m.underTail + m.gap + m.hallBelowPlace;
    if (places.hallNameY - places.fishTailY < between) {
      // The hall name goes down as far as it can still end at the foot, then
      // the fish tail up as far as the book name leaves it: a fish tail
      // stored low for a short volume and date would otherwise have them
      // cut where the strip above holds them whole.
      places.hallNameY = std::min(places.fishTailY + between, needed.hallNameY);
      if (m.tailRises)
        places.fishTailY = std::max(places.hallNameY - between, titleGlyphs > 0 ? needed.fishTailY : m.titleTop);
    }
  }
  if (m.tailHeight > 0 && hallGlyphs > 0) {
    const int clear = places.fishTailY + m.tailHeight + m.gap;
    if (places.hallNameY < clear && needed.hallNameY >= clear) {
      places.hallNameY = clear;
    } else if (places.hallNameY < clear) {
      // The hall name would begin on the tail, or run past the foot below
      // it: left out whole, never set black on black nor cut. The fish tail
      // stands as it would with no hall name.
      places.fishTailY = KeepFoldTextsClear(stored, FoldPlacesNeeded(m, titleGlyphs, 0)).fishTailY;
      places.hallNameY =
          std::min(std::max(stored.hallNameY, places.fishTailY + m.tailHeight + m.gap), m.foot - m.gap);
      places.hallLeftOut = true;
    }
  }
  return places;
}

namespace {

int Up(double v) { return int(std::ceil(v)); }

// The places at one size, or none when the pieces cannot stand apart or
// a glyph is wider than the strip.
std::optional<FoldPlaces> PlaceStrip(FoldPlaces stored, int foot, int gap, const FoldStripExtents& e) {
  if (e.pastEdge > 0) return std::nullopt;
  const int fishLowest = Up(e.titleEnd) + gap;
  const int hallHighest = foot - Up(e.hallLength);
  const int between = Up(e.belowTail + e.aboveHall) + gap;
  if (hallHighest - fishLowest < between) return std::nullopt;
  FoldPlaces p{std::max(stored.fishTailY, fishLowest), std::min(stored.hallNameY, hallHighest)};
  if (p.hallNameY - p.fishTailY < between) {
    // The hall name goes down as far as it can still end by the foot, then
    // the fish tail up as far as the book name leaves it.
    p.hallNameY = std::min(hallHighest, p.fishTailY + between);
    p.fishTailY = std::max(fishLowest, p.hallNameY - between);
  }
  return p;
}

}  // namespace

FoldStripFit FitFoldStrip(FoldPlaces stored, int foot, int gap,
                          const std::function<FoldStripExtents(double scale)>& at) {
  // Below the smallest share the texts are too small to read; the strip's
  // pieces are then set at that share from the top down.
  constexpr int kSmallestPercent = kSmallestStripPercent;
  for (int percent = 100; percent >= kSmallestPercent; percent -= 2) {
    const double scale = percent / 100.0;
    if (const std::optional<FoldPlaces> p = PlaceStrip(stored, foot, gap, at(scale))) return {*p, scale};
  }
  const double scale = kSmallestPercent / 100.0;
  const FoldStripExtents e = at(scale);
  const int between = Up(e.belowTail + e.aboveHall) + gap;
  if (e.titleFirstEnd >= 0) {
    // A fish tail at the book name's very top would leave its cut above the
    // name's start, which draws the name whole across the tail.
    const int hall = foot - Up(e.hallLength);
    return {{std::max(Up(e.titleFirstEnd), hall - between), hall}, scale, false};
  }
  const int fish = Up(e.titleEnd) + gap;
  return {{fish, std::max(fish + between, foot - Up(e.hallLength))}, scale, false};
}

FoldStripExtents FoldExtentsOfMeasure(const FoldColumnMeasure& m, int titleGlyphs, int hallGlyphs) {
  FoldStripExtents e;
  e.titleEnd = m.titleTop + titleGlyphs * m.titleAdvance;
  // The hall name's first glyph stands `hallBelowPlace` below its place,
  // and the fish tail and hall name stand `underTail` and that apart, as
  // FoldPlacesForMeasure keeps them.
  e.hallLength = hallGlyphs > 0 ? std::max(0.0, m.hallBelowPlace + hallGlyphs * m.hallAdvance - kSlack) : 0;
  e.belowTail = m.underTail;
  e.aboveHall = m.hallBelowPlace;
  return e;
}

int ScaledStripGlyph(int size, double scale) { return size > 0 ? std::max(1, int(size * scale)) : size; }
