// The columns of the picture-frame pages, on the page of OuColumnPage.
#include <gtest/gtest.h>

#include "OuColumnPage.h"
#include "styles/ou/OuPictureFrameColumns.h"

namespace {

class OuPictureFrameColumns : public OuColumnPage {};

TEST_F(OuPictureFrameColumns, TabooColumnSetsTitleMarkNameAndText) {
  const OuColumnContext c = Context();
  OuColumnSlot slot{300, true, false, {}};
  DrawMemberNameColumnTaboo(c, QStringLiteral("司马文"), QStringLiteral("生于甲子年。"), slot);
  ASSERT_EQ(drawn.size(), 4u) << Places().toStdString();
  EXPECT_EQ(drawn[0].routine, QStringLiteral("faceOu"));
  EXPECT_EQ(drawn[0].text, QStringLiteral("司马德一T长子"));
  EXPECT_EQ(drawn[0].x, 300 - 25);
  // The taboo mark is the glyph itself (drawn red), not braces around it,
  // under the title and over the name; the name under the mark, the text
  // under the name, never from the top margin over it.
  EXPECT_EQ(drawn[1].text, QStringLiteral("讳"));
  EXPECT_EQ(drawn[1].x, 280 - 15);
  EXPECT_GE(drawn[1].y, 110 + 10);
  EXPECT_EQ(drawn[1].w, 36);
  EXPECT_EQ(drawn[2].text, QStringLiteral("司马文"));
  EXPECT_EQ(drawn[2].x, 280 - 15);
  EXPECT_GT(drawn[2].y, drawn[1].y + rs.surface.GlyphHeight(36));
  EXPECT_EQ(drawn[2].w, 90);
  EXPECT_EQ(drawn[3].routine, QStringLiteral("ouFixedFont"));
  EXPECT_EQ(drawn[3].x, 280 - 11);
  EXPECT_GT(drawn[3].y, drawn[2].y + 3 * rs.surface.GlyphHeight(90));
  EXPECT_EQ(drawn[3].limit, 72);
  EXPECT_EQ(slot.x, 269 - 100);
}

TEST_F(OuPictureFrameColumns, LabelColumnPutsTheAddressBeforeTheRunsFirstGeneration) {
  values.address = QStringLiteral("福建莆田");
  const OuColumnContext c = Context();
  OuColumnSlot slot{0, true, false, {}};
  DrawGenerationLabelColumn(c, slot, 1);
  OuColumnSlot next{300, false, false, {}};
  DrawGenerationLabelColumn(c, next, 2);
  // The address in a column of its own, right of the label, a glyph and a
  // gap apart: the label, where the members' columns reckon it, never over
  // the address or the first member's name.
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].x, 465 + 16);
  EXPECT_EQ(drawn[0].text, QStringLiteral("福建莆田"));
  EXPECT_EQ(drawn[1].text, QStringLiteral("一世"));
  EXPECT_LE(drawn[1].x, 481 - rs.surface.GlyphWidth(drawn[0].w) - 2);
  EXPECT_EQ(slot.x, drawn[1].x);
  EXPECT_EQ(drawn[2].x, 260);
  EXPECT_EQ(drawn[2].text, QStringLiteral("二世"));
  EXPECT_EQ(next.x, 260);
}

}  // namespace
