// The room a member's name has down its column in the Su-style books: a
// name whose longest column would run past its band's floor is set smaller
// to end above it, on either face, never below the smallest legible size.
#include <gtest/gtest.h>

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
    bool fits;  // some legible size fits (else the smallest legible one)
    double cell = 1.0;  // the printer's name cell, in glyph widths
  };
  const Case cases[] = {
      // 名称字号 54 on a PDF page: three glyphs of 45 points in 127.
      {"PDF, 54, three glyphs", 225, 3, 2.25, 127, true, true},
      {"PDF, 54, two glyphs", 225, 2, 2.25, 127, true, true},
      {"PDF, 18, four glyphs", 75, 4, 2.25, 127, true, true},
      // The printer steps a name by 2.25 half sizes: three glyphs of 40
      // points take 130 in a room of 104.
      {"printer, 40, three glyphs", 166, 3, 2.25, 104, false, true},
      {"printer, 24, three glyphs", 100, 3, 2.25, 104, false, true},
      // 名称字号 35.8 on the A3 Su printer face: three glyphs of 32.88 points
      // stepping 36.96 take 106.8 of 104; rounded to 32-point glyphs they
      // seemed to fit, and the last glyph wrapped into a further column.
      {"printer, 32.88 points, three glyphs", 137, 3, 2.25, 104, false, true},
      {"PDF, 26.2 points, four glyphs", 131, 4, 2.25, 104, true, true},
      // 世系苏式 on a 200 mm page: three glyphs of 18.72 points, stepped 21,
      // the name font's cell 21 points tall (a name ratio of 2.25): 63 of
      // 61, where the glyphs alone take 60.8.
      {"printer, 18.72 points in a 21-point cell, three glyphs", 78, 3, 2.25, 61, false, true, 1.125},
      // 名称字号 54 in a band of 99 points: a glyph of 30.96 points, counted
      // as 30, was let run a point and a half past the floor.
      {"printer, 54, three glyphs in 99", 225, 3, 2.25, 99, false, true},
      // No legible size fits: the smallest legible one, wrapped into a
      // further column.
      {"printer, 40, in 10 points", 166, 3, 2.25, 10, false, false},
      {"PDF, 40, in 10 points", 166, 3, 2.25, 10, true, false},
  };
  constexpr int kDpi = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The column as the faces set it: the printer steps a name glyph of
    // `size` half units (2 * size device units wide) by size * spacing
    // device units; a PDF page sets glyphs size / 5 points wide, a glyph
    // apart.
    const auto fits = [&](int size) {
      const double height = c.pdf ? c.glyphs * size / 5.0
                                  : ((c.glyphs - 1) * int(size * c.spacing) + c.cell * 2 * size) * 72.0 / kDpi;
      return height <= c.room;
    };
    const int top = 100;
    const int size = SuNameSizeInRoom(c.size, c.glyphs, SuNameStepPerWidth(c.spacing, c.pdf), top, top + c.room, kDpi,
                                      c.pdf, c.cell);
    EXPECT_LE(size, c.size);
    EXPECT_FALSE(TextBelowLegibleSize(size, kDpi));
    if (!c.fits) {
      EXPECT_TRUE(TextBelowLegibleSize(size - 1, kDpi)) << size;
      continue;
    }
    EXPECT_TRUE(fits(size)) << size;
    EXPECT_EQ(size < c.size, !fits(c.size)) << size;
    // As large as fits: the form's size, or one size more would not.
    if (size < c.size) {
      EXPECT_FALSE(fits(size + 1)) << size;
    }
  }
}

TEST(SuNameRoom, TheLongestColumnOfTheBracketedNameCounts) {
  EXPECT_EQ(SuNameColumnGlyphs(QStringLiteral("[王开基]T生于")), 3);
  EXPECT_EQ(SuNameColumnGlyphs(QStringLiteral("[林𠀋]T")), 2);
  EXPECT_EQ(SuNameColumnGlyphs(QStringLiteral("[欧阳世家T文明]T")), 4);
  EXPECT_EQ(SuNameColumnGlyphs(QStringLiteral("生于")), 0);
}

}  // namespace
