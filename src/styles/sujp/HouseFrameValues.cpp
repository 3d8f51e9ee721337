#include "styles/sujp/HouseFrameValues.h"

HouseSheet HouseSheetOf(const HouseFrameValues& v) {
  HouseSheet g;
  g.xl = v.geometry.frontMargin;
  g.xr = v.geometry.frontMargin + v.geometry.frameWidth + 20;
  g.yt = v.geometry.topMargin;
  g.yb = v.geometry.frameBottom;
  g.xc = g.xl + (v.geometry.frameWidth + 4) / 2 + 8;
  g.f = v.fishWidth;
  // A header column is as wide as three member columns, two when they are
  // wide.
  g.s = v.columnSpacing * (v.columnSpacing > 20 ? 2 : 3);
  g.bandH = (g.yb - g.yt + 2) / 5;
  return g;
}
