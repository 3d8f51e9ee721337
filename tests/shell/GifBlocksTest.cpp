// GIF walking: graphic blocks counted and cut out, never past the data.
#include <gtest/gtest.h>

#include "GifBytes.h"
#include "shell/GifBlocks.h"

namespace {

using namespace gifbytes;

// Feeds GIFs assembled from single blocks to the walker and checks that the count and the cut-out
// frames agree, also on truncated or malformed data. A frame comes out as a GIF of its own: the
// header, the blocks leading to its image, the image and a trailer.
TEST(GifBlocks, CountsAndCutsGraphicBlocks) {
  const QByteArray two = Header(2, 2) + Comment("hi") + Control(7, 2) + Comment("x") + Image(0, 0) +
                         Image(1, 1) + kTrailer;
  const GifBlockWalker walker(two);
  EXPECT_TRUE(walker.IsGif());
  // Two colours of three bytes each.
  EXPECT_EQ(walker.GlobalColourTableSize(), 6);
  EXPECT_EQ(walker.LogicalScreenSize(), QSize(2, 2));
  EXPECT_EQ(walker.CountGraphicBlocks(), 2);
  const auto frames = walker.ExtractGraphicBlocks();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].delay, 7u);
  EXPECT_EQ(frames[0].disposal, 2);
  // The comment between control block and image stays with the frame; "hi", ahead of the control
  // block, is left out.
  EXPECT_EQ(frames[0].gif, Header(2, 2) + Control(7, 2) + Comment("x") + Image(0, 0) + kTrailer);
  // An image without a control block has no delay, marked by the largest 32-bit value.
  EXPECT_EQ(frames[1].delay, 0xFFFFFFFFu);
  EXPECT_EQ(frames[1].offset, QPoint(1, 1));
  EXPECT_EQ(frames[1].size, QSize(1, 1));
}

TEST(GifBlocks, NeverWalksPastTheData) {
  const QByteArray whole = Header(2, 2) + Control(5, 0) + Image(0, 0) + Image(1, 1) + kTrailer;
  // Every truncation counts only the blocks that are whole.
  for (int cut = 0; cut < whole.size(); ++cut) {
    const GifBlockWalker walker(whole.left(cut));
    const int count = walker.CountGraphicBlocks();
    EXPECT_LE(count, 2) << cut;
    EXPECT_EQ(static_cast<int>(walker.ExtractGraphicBlocks().size()), count) << cut;
  }
  EXPECT_EQ(GifBlockWalker(Header(2, 2) + QByteArray::fromHex("99") + Image(0, 0)).CountGraphicBlocks(), 0);
  // Two control blocks in a row end the walk.
  EXPECT_EQ(GifBlockWalker(Header(2, 2) + Control(1, 0) + Control(1, 0) + Image(0, 0)).CountGraphicBlocks(), 0);
}

// Delays are multiplied by ten, and those below 5 become 100 ms. The largest value wraps in 32
// bits: 4294967295 * 10 leaves 4294967286.
TEST(GifBlocks, FrameWaits) {
  EXPECT_EQ(FrameWaitMs(0), 100u);
  EXPECT_EQ(FrameWaitMs(4), 100u);
  EXPECT_EQ(FrameWaitMs(5), 50u);
  EXPECT_EQ(FrameWaitMs(100), 1000u);
  EXPECT_EQ(FrameWaitMs(0xFFFFFFFFu), 4294967286u);
}

}  // namespace
