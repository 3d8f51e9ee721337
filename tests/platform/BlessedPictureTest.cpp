// The comparison every visual test goes through: what it lets pass, what it
// catches, and what it leaves behind for a look.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

#include "VisualCompare.h"

namespace {

// A small picture with a frame and a diagonal, drawn the same way each time;
// blessed as "comparison-probe".
QImage Probe() {
  QImage image(80, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(4, 4, 71, 51);
  p.drawLine(4, 4, 75, 55);
  return image;
}

const QString kProbe = QStringLiteral("comparison-probe");

// While blessing, the comparison stores instead of comparing: only the probe
// itself is blessed, the changed pictures are not compared.
class BlessedPictureComparison : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("CLANBOOK_BLESS_VISUALS")) return;
    EXPECT_TRUE(MatchesBlessedPicture(Probe(), kProbe));
    GTEST_SKIP() << "blessing";
  }
};

TEST_F(BlessedPictureComparison, LetsSmallShadingPassCatchesChangedLinesAndReportsThem) {
  struct Case {
    const char* change;
    std::function<void(QImage&)> apply;
    bool matches;
  };
  const Case cases[] = {
      {"none", [](QImage&) {}, true},
      {"every pixel a little darker",
       [](QImage& i) {
         for (int y = 0; y < i.height(); ++y)
           for (int x = 0; x < i.width(); ++x) {
             const QRgb c = i.pixel(x, y);
             i.setPixel(x, y, qRgb(qMax(qRed(c) - 30, 0), qMax(qGreen(c) - 30, 0), qMax(qBlue(c) - 30, 0)));
           }
       },
       true},
      {"one stray pixel", [](QImage& i) { i.setPixel(40, 20, qRgb(0, 0, 0)); }, true},
      {"a new line", [](QImage& i) { QPainter(&i).drawLine(4, 30, 75, 30); }, false},
      {"the frame gone", [](QImage& i) { QPainter(&i).fillRect(0, 0, 80, 8, Qt::white); }, false},
  };
  for (const Case& c : cases) {
    QImage image = Probe();
    c.apply(image);
    EXPECT_EQ(bool(MatchesBlessedPicture(image, kProbe)), c.matches) << c.change;
  }

  // A mismatch reports its figures and leaves a diff. In the same test as the
  // cases above: the renders and diffs of one blessed name share their files,
  // so two tests of the probe running at once would remove each other's diff.
  QImage image = Probe();
  QPainter(&image).drawLine(4, 30, 75, 30);
  const ::testing::AssertionResult result = MatchesBlessedPicture(image, kProbe);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("pixels"), std::string::npos) << message;
  EXPECT_NE(message.find("largest difference 255"), std::string::npos) << message;
  EXPECT_TRUE(QFile::exists(QStringLiteral(CLANBOOK_BINARY_DIR "/visual/diff/comparison-probe.png")));

  const ::testing::AssertionResult resized = MatchesBlessedPicture(image.copy(0, 0, 70, 60), kProbe);
  EXPECT_NE(std::string(resized.message()).find("rendered 70x60, blessed 80x60"), std::string::npos)
      << resized.message();
}

TEST_F(BlessedPictureComparison, AMissingBlessedPictureFailsWithTheHint) {
  const ::testing::AssertionResult result = MatchesBlessedPicture(Probe(), QStringLiteral("never-blessed"));
  ASSERT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("scripts/bless-visuals"), std::string::npos)
      << result.message();
}

}  // namespace
