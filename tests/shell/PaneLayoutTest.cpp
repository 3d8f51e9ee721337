// How the main window divides its panes when it is resized.
#include <gtest/gtest.h>

#include "shell/PaneLayout.h"

namespace {

TEST(PaneLayout, CreationRemembersTheLeftColumn) {
  EXPECT_EQ(CreationWidths(1000).leftColumn, 357);  // 1000 / 2.8 = 357.14
  EXPECT_EQ(CreationWidths(1440).leftColumn, 514);
  // Fractions are cut to whole pixels: 1001 / 2 = 500.5 gives 500, and three quarters of 601,
  // 450.75, gives 450. The outer row takes the full height.
  const PaneSizes initial = InitialPaneSizes(1001, 601);
  EXPECT_EQ(initial.leftColumnWidth, 500);
  EXPECT_EQ(initial.treeRowHeight, 450);
  EXPECT_EQ(initial.outerRowHeight, 601);
}

TEST(PaneLayout, RestoredAndMaximisedSizes) {
  const PaneCreationWidths created = CreationWidths(1000);
  // A restored frame keeps the left column at its creation width, 357, though the frame is now
  // 1184 wide. The division by 6 is on integers, 700 / 6 = 116, hence 580 and not 583.
  const auto restored = PaneSizesAfterResize(FrameSizeType::Restored, 1184, 700, true, created);
  ASSERT_TRUE(restored);
  // h = (700 / 6) * 5 = 580
  EXPECT_EQ(restored->outerRowHeight, 552);  // 580 / 1.05
  EXPECT_EQ(restored->treeRowHeight, 504);   // 580 / 1.15
  EXPECT_EQ(restored->leftColumnWidth, 357);
  const auto maximised = PaneSizesAfterResize(FrameSizeType::Maximized, 1920, 1000, true, created);
  ASSERT_TRUE(maximised);
  // The column takes up the frame's growth since creation, less 130: 920 + 357 - 130 = 1147.
  EXPECT_EQ(maximised->leftColumnWidth, 1920 + 357 - 1000 - 130);
  EXPECT_EQ(maximised->treeRowHeight, static_cast<int>(((1000 / 6) * 5) / 1.15));
  const auto small = PaneSizesAfterResize(FrameSizeType::Maximized, 800, 600, true, created);
  // No lower bound is applied: a frame 200 narrower than at creation leaves 27.
  EXPECT_EQ(small->leftColumnWidth, 800 + 357 - 1000 - 130);  // can fall below C0
}

TEST(PaneLayout, NothingChangesWhenMinimisedOrBeforeThePanesExist) {
  const PaneCreationWidths created = CreationWidths(1000);
  EXPECT_FALSE(PaneSizesAfterResize(FrameSizeType::Minimized, 1184, 700, true, created));
  EXPECT_FALSE(PaneSizesAfterResize(FrameSizeType::OtherWindowChanged, 1184, 700, true, created));
  // The flag is false while the panes do not exist. Below, a zero width or a zero height is enough
  // to give no sizes.
  EXPECT_FALSE(PaneSizesAfterResize(FrameSizeType::Restored, 1184, 700, false, created));
  EXPECT_FALSE(PaneSizesAfterResize(FrameSizeType::Restored, 0, 700, true, created));
  EXPECT_FALSE(PaneSizesAfterResize(FrameSizeType::Restored, 1184, 0, true, created));
}

}  // namespace
