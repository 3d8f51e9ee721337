// The short-line form (短线) of the A3 Ou book at narrow pages and large
// bodies: the form refuses a slot too narrow for the header's box to hold
// a legible glyph (页面宽度) and body glyphs wider than the step of the
// slot's two columns (正文字号); what it accepts is laid out with room: the
// header's glyph set smaller to stand in its box.
#include <gtest/gtest.h>

#include <algorithm>

#include "styles/a3ou/A3OuLayoutValues.h"
#include "styles/a3ou/A3OuShortLine.h"

namespace {

// Millimetres as the form turns them into points.
int Points(double mm) { return int(mm * 72 / 25.4); }
// Points as half device units of a 600-dpi surface.
int HalfUnits(double points) { return int(points * 600 / 72 / 2); }

// The preset's values (普通设置) on a 600-dpi surface.
A3OuLayoutValues PresetValues() {
  A3OuLayoutValues v;
  v.geometry.frontMargin = v.geometry.backMargin = Points(25);
  v.geometry.topMargin = Points(30);
  v.geometry.frameWidth = Points(350);
  v.geometry.frameBottom = Points(250) + v.geometry.topMargin;
  v.nameBandHeight = Points(35);
  v.topBandPos = Points(30);
  v.columnChars = 28;
  v.columnSpacing = Points(25);
  v.memberSpacing = Points(4);
  v.frameTextSize = HalfUnits(30);
  v.topTextSize = HalfUnits(18);
  v.nameTextSize = HalfUnits(22);
  v.bodyTextSize = HalfUnits(18);
  v.surfaceDpi = 600;
  v.shortLine = true;
  return v;
}

TEST(A3OuShortLine, TheFormRefusesASlotTooNarrowForItsHeaderOrItsTwoColumns) {
  const struct Case {
    double widthMm;
    double bodyPoints;
    bool shortLine;
    const char* refused;  // the field named, "" for none
  } cases[] = {
      {350, 18, true, ""},           // the preset
      {259.4, 18, true, ""},         // a slot of 42 points: its box holds an 8-point glyph
      {230, 18, true, "页面宽度"},   // a slot of 37: no legible glyph in its box
      {230, 18, false, ""},          // no short lines, no slots
      {350, 29, true, ""},           // a slot of 58: columns 29 points apart
      {350, 30, true, "正文字号"},   // 30-point glyphs on one another
      {350, 30, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.widthMm << " mm, body " << c.bodyPoints << ", short lines " << c.shortLine);
    A3OuLayoutValues v = PresetValues();
    v.geometry.frameWidth = Points(c.widthMm);
    v.bodyTextSize = HalfUnits(c.bodyPoints);
    v.shortLine = c.shortLine;
    // Columns that fit the frame's height and step clear of each other,
    // whatever the body: only the slot is in question.
    v.columnChars = 10;
    v.columnSpacing = std::max(v.columnSpacing, int(c.bodyPoints * 2));
    // A name band that holds a name somewhat larger than the body.
    v.nameBandHeight = Points(85);
    EXPECT_EQ(A3OuLayoutProblem(v), QString::fromUtf8(c.refused));
  }
}

// The header's label keeps its size where the box holds it (the preset's
// slot of 58 points and the 18-point label of a cell size of 50), and is
// set as large as the box holds where it is narrower.
TEST(A3OuShortLine, TheHeaderLabelIsSetSmallerToStandInANarrowBox) {
  EXPECT_EQ(A3OuShortLineSlot(Points(350)), 58);
  EXPECT_EQ(A3OuShortLineHeaderGlyph(50, 58), 50);
  EXPECT_EQ(A3OuShortLineSlot(Points(259.4)), 42);
  const int fitted = A3OuShortLineHeaderGlyph(50, 42);
  // The box is 42 - 32 = 10 points wide; the glyph (3 x size 600-dpi units)
  // keeps a point clear of either side.
  EXPECT_LE(fitted * 3 * 72 / 600.0, 10 - 2);
  EXPECT_GT((fitted + 1) * 3 * 72 / 600.0, 10 - 2);
}

}  // namespace
