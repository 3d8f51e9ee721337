#include "styles/sujp/HouseFrameValues.h"

HouseSheet HouseSheetOf(const HouseFrameValues& v) {
  HouseSheet g;
  g.xl = v.pageLeft;
  g.xr = v.pageLeft + v.pageWidth + 20;
  g.yt = v.pageTop;
  g.yb = v.pageBottom;
  g.xc = g.xl + (v.pageWidth + 4) / 2 + 8;
  g.f = v.fishWidth;
  // A header column is as wide as three member columns, two when they are
  // wide.
  g.s = v.columnSpacing * (v.columnSpacing > 20 ? 2 : 3);
  g.bandH = (g.yb - g.yt + 2) / 5;
  return g;
}
