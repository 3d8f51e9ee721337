#pragma once

// A centre-fold band placed by the caller: a flow stops with code 1 before a
// column whose x, in points, lies in (left, left + width].
struct FoldBand {
  int left = 0;
  int width = 0;
  bool Holds(int x) const { return left < x && x <= left + width; }
};

// `band` widened to hold every x at which a column drawn from its x to the
// right, `cell` points wide, would meet the fold strip `half` points either
// side of `middle` or the rules along its edges, `clear` points clear.
inline FoldBand FoldBandOverStrip(const FoldBand& band, int middle, int half, int cell, int clear = 2) {
  const int left = band.left < middle - half - clear - cell - 1 ? band.left : middle - half - clear - cell - 1;
  const int right = band.left + band.width > middle + half + clear ? band.left + band.width : middle + half + clear;
  return {left, right - left};
}
