#pragma once
#include "pageindex/PageIndexLayout.h"

// The A4 index frame the column and heading tests lay their pages out in:
// two rows a column, 30 points apart, between a top margin of 99 and a
// frame foot of 700.
inline void SetSmallIndexLayout(PageIndexLayout& layout) {
  layout.geometry.frontMargin = 31;
  layout.geometry.backMargin = 48;
  layout.geometry.frameWidth = 459;
  layout.geometry.topMargin = 99;
  layout.geometry.frameBottom = 700;
  layout.rowsPerColumn = 2;
  layout.rowSpacing = 30;
}
