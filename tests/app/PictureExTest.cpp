// The picture control: still pictures and animations.
#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "../shell/GifBytes.h"
#include "app/PictureEx.h"

namespace {

using namespace gifbytes;

// One graphic control block and one image make a GIF that is held as a GIF but not as an
// animation. Draw() then returns true and starts no timer.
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

// Control() takes its delay in hundredths of a second, as GIF stores it, so 5 becomes a 50 ms
// interval and 7 becomes 70 ms.
TEST(PictureControl, TwoImagesAnimateUntilStopped) {
  CPictureEx picture;
  ASSERT_TRUE(picture.Load(Header(2, 2) + Control(5, 2) + Image(0, 0) + Control(7, 0) + Image(1, 1) +
                           kTrailer));
  EXPECT_TRUE(picture.HoldsAnimation());
  EXPECT_EQ(picture.CountFrames(), 2);
  // False here does not mean failure: an animation returns it while starting to run, so
  // AnimationRunning() has to tell the two apart.
  EXPECT_FALSE(picture.Draw());
  EXPECT_TRUE(picture.AnimationRunning());
  EXPECT_EQ(picture.CurrentFrame(), 0u);
  // Each frame waits its own delay on the frame timer; the frames advance on
  // its timeouts however late a busy machine delivers them.
  const QTimer& timer = picture.FrameTimer();
  // The spy is attached after Draw() has started the timer. Its wait() returns on the next
  // timeout, so 60000 ms is an upper bound and not the time the test takes.
  QSignalSpy timeouts(&timer, &QTimer::timeout);
  struct Step {
    int waitMs;         // the delay the shown frame waits
    unsigned nextFrame;  // the frame shown after it
  };
  // Frame 0 waits 50 ms and gives way to frame 1, which waits 70 ms and wraps round to frame 0.
  // The third step ends on frame 1, which the check after StopAnimation() relies on.
  for (const Step& step : {Step{50, 1}, Step{70, 0}, Step{50, 1}}) {
    SCOPED_TRACE(step.nextFrame);
    ASSERT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), step.waitMs);
    ASSERT_TRUE(timeouts.wait(60000));
    EXPECT_EQ(picture.CurrentFrame(), step.nextFrame);
  }
  picture.StopAnimation();
  EXPECT_FALSE(picture.AnimationRunning());
  EXPECT_FALSE(timer.isActive()) << "a stopped animation still has a frame waiting";
  // Stopping keeps the frame that was showing and does not rewind to frame 0.
  EXPECT_EQ(picture.CurrentFrame(), 1u);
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
  // The picture's size follows its stored resolution: 4 pixels at 96 per inch stay 4 on a 96 dpi
  // widget and become 8 on a 192 dpi one.
  EXPECT_EQ(picture.GetPictureSize().width(), 4 * picture.logicalDpiX() / 96);
  EXPECT_TRUE(picture.Draw());
  EXPECT_EQ(picture.Surface().pixelColor(1, 1), QColor(Qt::red));
  EXPECT_FALSE(picture.Load(QByteArray("GIFxyz")));  // "GIF" and anything: walked as GIF
  // HoldsGif() is true even though the load failed, so it does not show that there is a picture to
  // draw.
  EXPECT_TRUE(picture.HoldsGif());
  EXPECT_FALSE(picture.Load(QByteArray("not a picture")));
}

TEST(PictureControl, BackgroundOnlyAfterALoadAndDrawOnlyAfterALoad) {
  CPictureEx picture;
  // A colour set before a load is dropped, not remembered: the background stays white, and the
  // load below sets it to the palette's button colour instead of blue.
  picture.SetBkColor(Qt::blue);
  EXPECT_EQ(picture.GetBackgroundColor(), QColor(Qt::white));
  EXPECT_FALSE(picture.Draw());
  ASSERT_TRUE(picture.Load(Header(2, 2) + Image(0, 0) + kTrailer));
  EXPECT_EQ(picture.GetBackgroundColor(), picture.palette().color(QPalette::Button));
  picture.SetBkColor(Qt::blue);
  EXPECT_EQ(picture.GetBackgroundColor(), QColor(Qt::blue));
  // The surface shows the new colour although Draw() has not been called since the load, so
  // SetBkColor() repaints it by itself.
  EXPECT_EQ(picture.Surface().pixelColor(0, 0), QColor(Qt::blue));
}

}  // namespace
