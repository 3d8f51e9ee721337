#include <gtest/gtest.h>

#include "settings/PresetPrintValues.h"

namespace {

// The A3 sheets place the fish tail below the book name and the hall name
// above the frame's foot from the held glyph step 175 and height 191.
struct A3Case {
  const char* book;
  const char* hall;
  int fishTail;
  int hallName;
  int fishTailMm;
  int hallNameMm;
};

TEST(HeadingPlacesTest, A3HeadingsFollowTheirLengths) {
  const A3Case cases[] = {
      {"陈氏宗谱", "颍川堂", 224, 632, 79, 222},
      {"", "", 31, 777, 10, 274},
      {"陈", "堂", 79, 729, 27, 257},
  };
  for (const A3Case& c : cases) {
    SCOPED_TRACE(c.book);
    const HeadingPlaces places =
        PlaceHeadingsA3(QString::fromUtf8(c.book), QString::fromUtf8(c.hall), 175, 191, 793);
    EXPECT_EQ(places.fishTail, c.fishTail);
    EXPECT_EQ(places.hallName, c.hallName);
    EXPECT_EQ(PointsToWholeMillimetres(places.fishTail), c.fishTailMm);
    EXPECT_EQ(PointsToWholeMillimetres(places.hallName), c.hallNameMm);
  }
}

}  // namespace
