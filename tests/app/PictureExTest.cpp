// The picture control: GIF walking, still pictures and animations.
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "app/GifBlocks.h"
#include "app/PictureEx.h"

namespace {

QByteArray Le16(int v) {
  QByteArray b;
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
  return b;
}

// A GIF of width x height with a two-colour global table (black, white).
QByteArray Header(int width, int height) {
  return QByteArray("GIF89a") + Le16(width) + Le16(height) +
         QByteArray::fromHex("800000" "000000" "ffffff");
}

QByteArray Control(int delay, int disposal) {
  return QByteArray::fromHex("21f904") + QByteArray(1, char(disposal << 2)) + Le16(delay) +
         QByteArray::fromHex("0000");
}

// A 1 x 1 image at (x, y).
QByteArray Image(int x, int y) {
  return QByteArray::fromHex("2c") + Le16(x) + Le16(y) + Le16(1) + Le16(1) +
         QByteArray::fromHex("00" "02" "024401" "00");
}

QByteArray Comment(const QByteArray& text) {
  return QByteArray::fromHex("21fe") + QByteArray(1, char(text.size())) + text + QByteArray(1, '\0');
}

const QByteArray kTrailer = QByteArray::fromHex("3b");

TEST(GifBlocks, CountsAndCutsGraphicBlocks) {
  const QByteArray two = Header(2, 2) + Comment("hi") + Control(7, 2) + Comment("x") + Image(0, 0) +
                         Image(1, 1) + kTrailer;
  const GifBlockWalker walker(two);
  EXPECT_TRUE(walker.IsGif());
  EXPECT_EQ(walker.GlobalColourTableSize(), 6);
  EXPECT_EQ(walker.LogicalScreenSize(), QSize(2, 2));
  EXPECT_EQ(walker.CountGraphicBlocks(), 2);
  const auto frames = walker.ExtractGraphicBlocks();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].delay, 7u);
  EXPECT_EQ(frames[0].disposal, 2);
  EXPECT_EQ(frames[0].gif, Header(2, 2) + Control(7, 2) + Comment("x") + Image(0, 0) + kTrailer);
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

TEST(GifBlocks, FrameWaits) {
  EXPECT_EQ(FrameWaitMs(0), 100u);
  EXPECT_EQ(FrameWaitMs(4), 100u);
  EXPECT_EQ(FrameWaitMs(5), 50u);
  EXPECT_EQ(FrameWaitMs(100), 1000u);
  EXPECT_EQ(FrameWaitMs(0xFFFFFFFFu), 4294967286u);
}

TEST(PictureControl, ASingleImageGifIsAStillPicture) {
  CPictureEx picture;
  ASSERT_TRUE(picture.Load(Header(2, 2) + Control(10, 0) + Image(0, 0) + kTrailer));
  EXPECT_TRUE(picture.HoldsGif());
  EXPECT_FALSE(picture.HoldsAnimation());
  EXPECT_EQ(picture.GetPictureSize(), QSize(2, 2));
  EXPECT_EQ(picture.size(), QSize(2, 2));
  EXPECT_TRUE(picture.Draw());
  EXPECT_FALSE(picture.AnimationRunning());
}

TEST(PictureControl, TwoImagesAnimateUntilStopped) {
  CPictureEx picture;
  ASSERT_TRUE(picture.Load(Header(2, 2) + Control(5, 2) + Image(0, 0) + Control(5, 0) + Image(1, 1) +
                           kTrailer));
  EXPECT_TRUE(picture.HoldsAnimation());
  EXPECT_EQ(picture.CountFrames(), 2);
  EXPECT_FALSE(picture.Draw());
  EXPECT_TRUE(picture.AnimationRunning());
  EXPECT_EQ(picture.CurrentFrame(), 0u);
  QTest::qWait(80);  // 50 ms per frame
  EXPECT_EQ(picture.CurrentFrame(), 1u);
  picture.StopAnimation();
  EXPECT_FALSE(picture.AnimationRunning());
  const unsigned stopped = picture.CurrentFrame();
  QTest::qWait(120);
  EXPECT_EQ(picture.CurrentFrame(), stopped);
  // A new load clears the old picture first.
  ASSERT_TRUE(picture.Load(Header(2, 2) + Image(0, 0) + kTrailer));
  EXPECT_FALSE(picture.HoldsAnimation());
}

TEST(PictureControl, OtherDataGoesToThePictureLoader) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::red);
  image.setDotsPerMeterX(3780);  // 96 per inch
  image.setDotsPerMeterY(3780);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  CPictureEx picture;
  ASSERT_TRUE(picture.Load(png));
  EXPECT_FALSE(picture.HoldsGif());
  EXPECT_EQ(picture.GetPictureSize().width(), 4 * picture.logicalDpiX() / 96);
  EXPECT_TRUE(picture.Draw());
  EXPECT_EQ(picture.Surface().pixelColor(1, 1), QColor(Qt::red));
  EXPECT_FALSE(picture.Load(QByteArray("GIFxyz")));  // "GIF" and anything: walked as GIF
  EXPECT_TRUE(picture.HoldsGif());
  EXPECT_FALSE(picture.Load(QByteArray("not a picture")));
}

TEST(PictureControl, BackgroundOnlyAfterALoadAndDrawOnlyAfterALoad) {
  CPictureEx picture;
  picture.SetBkColor(Qt::blue);
  EXPECT_EQ(picture.GetBackgroundColor(), QColor(Qt::white));
  EXPECT_FALSE(picture.Draw());
  ASSERT_TRUE(picture.Load(Header(2, 2) + Image(0, 0) + kTrailer));
  EXPECT_EQ(picture.GetBackgroundColor(), picture.palette().color(QPalette::Button));
  picture.SetBkColor(Qt::blue);
  EXPECT_EQ(picture.GetBackgroundColor(), QColor(Qt::blue));
  EXPECT_EQ(picture.Surface().pixelColor(0, 0), QColor(Qt::blue));
}

}  // namespace
