#pragma once

// A centre-fold band placed by the caller: a flow stops with code 1 before a
// column whose x, in points, lies in (left, left + width].
struct FoldBand {
  int left = 0;
  int width = 0;
  bool Holds(int x) const { return left < x && x <= left + width; }
};
