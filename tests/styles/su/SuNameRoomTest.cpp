// The room a member's name has down its column in the Su-style books: a
// name whose longest column would run past its band's floor is set smaller
// to end above it, on either face, never below the smallest legible size.
#include <gtest/gtest.h>

#include <algorithm>

#include "pages/LegibleTextSize.h"
#include "vertical/SuColumnGeometry.h"

namespace {

TEST(SuNameRoom, ANameColumnPastItsFloorIsSetToEndAboveIt) {
  struct Case {
    const char* what;
    int size;  // half device units
    int glyphs;
    double spacing;  // the name spacing
    int room;        // floor less top, points
    bool pdf;
    bool smaller;  // set smaller (else kept)
  };
  const Case cases[] = {
      // 名称字号 54 on a PDF page: three glyphs of 45 points in 127.
      {"PDF, 54, three glyphs", 225, 3, 2.25, 127, true, true},
      {"PDF, 54, two glyphs", 225, 2, 2.25, 127, true, false},
      {"PDF, 18, four glyphs", 75, 4, 2.25, 127, true, false},
      // The printer steps a name by 2.25 half sizes: three glyphs of 40
      // points take 130 in a room of 104.
      {"printer, 40, three glyphs", 166, 3, 2.25, 104, false, true},
      {"printer, 24, three glyphs", 100, 3, 2.25, 104, false, false},
      // Fitting would set it below the smallest legible size: kept, and
      // wrapped into a further column.
      {"printer, 40, in 10 points", 166, 3, 2.25, 10, false, false},
      {"PDF, 40, in 10 points", 166, 3, 2.25, 10, true, false},
  };
  constexpr int kDpi = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double step = SuNameStepPerWidth(c.spacing, c.pdf);
    const int top = 100;
    const int size = SuNameSizeInRoom(c.size, c.glyphs, step, top, top + c.room, kDpi, c.pdf);
    EXPECT_LE(size, c.size);
    EXPECT_EQ(size < c.size, c.smaller) << size;
    if (!c.smaller) continue;
    const double glyph = SuNameGlyphPoints(size, kDpi, c.pdf);
    EXPECT_LE(glyph * (1 + (c.glyphs - 1) * std::max(step, 1.0)), c.room);
    EXPECT_FALSE(PointsBelowLegibleSize(glyph));
    // As large as fits: one size more would not.
    const double larger = SuNameGlyphPoints(SuNameSizeForPoints(int(glyph) + 1, kDpi, c.pdf), kDpi, c.pdf);
    EXPECT_GT(larger * (1 + (c.glyphs - 1) * std::max(step, 1.0)), c.room);
  }
}

TEST(SuNameRoom, TheLongestColumnOfTheBracketedNameCounts) {
  EXPECT_EQ(SuNameColumnGlyphs(QStringLiteral("[王开基]T生于")), 3);
  EXPECT_EQ(SuNameColumnGlyphs(QStringLiteral("[林𠀋]T")), 2);
  EXPECT_EQ(SuNameColumnGlyphs(QStringLiteral("[欧阳世家T文明]T")), 4);
  EXPECT_EQ(SuNameColumnGlyphs(QStringLiteral("生于")), 0);
}

}  // namespace
