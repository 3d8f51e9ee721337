// The reference glyph width the book layouts measure their left limits by.
#include <gtest/gtest.h>

#include "pages/GlyphWidthPoints.h"

namespace {

TEST(ReferenceGlyphWidth, IsTenOnPdfPagesAndScaledOnPrinterPages) {
  EXPECT_EQ(ReferenceGlyphWidthPoints(200, 600, 50, true), 10);
  EXPECT_EQ(ReferenceGlyphWidthPoints(200, 600, 50, false), 24);
  EXPECT_EQ(ReferenceGlyphWidthPoints(200, 600, 75, false), 36);
}

TEST(ReferenceGlyphWidth, IsZeroBeforeAPrinterIsOpen) { EXPECT_EQ(ReferenceGlyphWidthPoints(200, 0, 50, false), 0); }

}  // namespace
