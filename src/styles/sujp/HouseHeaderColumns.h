#pragma once
#include "print/PageFrame.h"
#include "styles/sujp/HouseFrameValues.h"

// The generation header strip the layout drivers draw away from the sheet's
// right edge: five label boxes (one per generation row) between two lines,
// with a second column of total generations when 打印总世代 is checked.
struct HouseHeaderStrip {
  PageFrame frame;
  int headerWidth = 0;  // -1: the strip leaves the caller's header width as it was
  int x = 0;            // where the caller goes on
};

// Against the fold band's left edge (two columns of 60 with 打印总世代).
HouseHeaderStrip HouseGenerationHeaderColumns(const HouseFrameValues& v, int generation);
HouseHeaderStrip HouseGenerationHeaderColumnsTotal(const HouseFrameValues& v, int generation);
// At the caller's running x, moved against the fold band when within 10
// points of it; the returned x is where the caller goes on.
HouseHeaderStrip HouseGenerationHeaderColumnsCompact(const HouseFrameValues& v, int generation, int x);
HouseHeaderStrip HouseGenerationHeaderColumnsCompactTotal(const HouseFrameValues& v, int generation, int x);
// The boxes alone, their left edge at boxX.
HouseHeaderStrip HouseGenerationHeaderColumnsDirect(const HouseFrameValues& v, int generation, int boxX);
