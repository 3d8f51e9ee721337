#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "print/ImageDevice.h"
#include "print/PrintRX.h"

namespace {

// Counts the pixels of a region darker than mid-grey.
int DarkPixels(const QImage& image, const QRect& region) {
  int dark = 0;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  return dark;
}

}  // namespace

TEST(ImageDevice, PrinterFaceDrawsAPreviewImage) {
  ImageDevice device(72);  // one pixel per point
  CPrintRX surface;
  surface.AttachDC(&device);
  ASSERT_TRUE(device.BeginPage(QSizeF(200, 100)));
  const RECT bar{10, 10, 60, 20};
  surface.FillRect(&bar, 0, 0);
  surface.SetMainFontName(QStringLiteral("黑体"));
  surface.DrawTextLine(100, 40, 20, 20, QStringLiteral("孙"));
  ASSERT_TRUE(device.EndPage());

  const QImage page = device.Page(0);
  ASSERT_EQ(page.size(), QSize(200, 100));
  EXPECT_EQ(page.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(DarkPixels(page, QRect(15, 12, 40, 6)), 40 * 6) << "the bar is solid black";
  EXPECT_EQ(DarkPixels(page, QRect(0, 60, 90, 40)), 0) << "nothing else below the bar";
  // 孙 in a font 20 points high and 2 x 20 points wide, from (100, 40).
  EXPECT_GT(DarkPixels(page, QRect(100, 40, 40, 30)), 100);
  EXPECT_EQ(DarkPixels(page, QRect(150, 40, 50, 60)), 0);

  QTemporaryDir dir;
  ASSERT_TRUE(device.Save(0, dir.filePath(QStringLiteral("p.png"))));
  ASSERT_TRUE(device.Save(0, dir.filePath(QStringLiteral("p.bmp"))));
  for (const char* name : {"p.png", "p.bmp"}) {
    const QImage back(dir.filePath(QString::fromLatin1(name)));
    ASSERT_EQ(back.size(), QSize(200, 100)) << name;
    EXPECT_EQ(qGray(back.pixel(30, 15)), 0) << name;
    EXPECT_EQ(qGray(back.pixel(30, 80)), 255) << name;
  }
}

TEST(ImageDevice, PagesScaleWithResolution) {
  ImageDevice device(144);
  ASSERT_TRUE(device.BeginDocument(DocumentInfo()));
  ASSERT_TRUE(device.BeginPage(QSizeF(595, 842)));
  device.SetUnits(DeviceUnits{72, true});
  device.DrawRect(QPointF(0, 0), QPointF(10, 10), QSizeF(), std::nullopt, QColor(Qt::black));
  ASSERT_TRUE(device.EndDocument());
  const QImage page = device.Page(0);
  ASSERT_EQ(page.size(), QSize(1190, 1684));
  EXPECT_EQ(qGray(page.pixel(5, 1680)), 0) << "y up from the bottom-left corner";
  EXPECT_EQ(qGray(page.pixel(5, 5)), 255);
}

TEST(ImageDevice, TurnedTextRunsDownFromItsCellCorner) {
  ImageDevice device(72);
  ASSERT_TRUE(device.BeginPage(QSizeF(120, 120)));
  FontStyle font;
  font.face = QStringLiteral("黑体");
  font.emSize = 20;
  font.rotation = 270;  // an escapement of 2700
  device.DrawText(QPointF(60, 10), TextAnchor::CellTopLeft, font, QStringLiteral("孙孙孙"),
                  QColor(Qt::black));
  ASSERT_TRUE(device.EndPage());
  const QImage page = device.Page(0);
  EXPECT_GT(DarkPixels(page, QRect(40, 10, 21, 60)), 150);
  EXPECT_EQ(DarkPixels(page, QRect(62, 0, 58, 120)), 0) << "the cells lie left of the anchor";
  EXPECT_EQ(DarkPixels(page, QRect(0, 72, 120, 48)), 0) << "three cells down, no further";
}

TEST(ImageDevice, PictureCairoCannotHoldIsLeftOut) {
  ImageDevice device(72);
  device.SetUnits(DeviceUnits{72, false});
  ASSERT_TRUE(device.BeginPage(QSizeF(100, 100)));
  QImage tooWide(40000, 1, QImage::Format_ARGB32);  // wider than a cairo image may be
  tooWide.fill(Qt::black);
  device.DrawImage(tooWide, QPointF(0, 0), QPointF(100, 100));
  QImage small(4, 4, QImage::Format_ARGB32);
  small.fill(Qt::black);
  device.DrawImage(small, QPointF(50, 50), QPointF(60, 60));
  ASSERT_TRUE(device.EndPage()) << "the page is still good";
  const QImage page = device.Page(0);
  EXPECT_EQ(DarkPixels(page, QRect(0, 0, 100, 45)), 0);
  EXPECT_EQ(DarkPixels(page, QRect(51, 51, 8, 8)), 64) << "later pictures are drawn";
}

// Upright text is held back and shown in one go: what is drawn after it
// still paints over it, a change of colour or face starts a new run, and a
// page read while open already shows it.
TEST(ImageDevice, HeldTextKeepsThePaintingOrder) {
  ImageDevice device(72);
  ASSERT_TRUE(device.BeginPage(QSizeF(200, 100)));
  FontStyle font;
  font.face = QStringLiteral("黑体");
  font.emSize = 20;
  const auto glyph = [&](double x, const QColor& colour, const QString& text = QStringLiteral("孙")) {
    device.DrawText(QPointF(x, 10), TextAnchor::CellTopLeft, font, text, colour);
  };
  glyph(10, Qt::black);
  glyph(40, Qt::black);
  // White paper over the second glyph: drawn after it, so it hides it.
  device.DrawRect(QPointF(38, 0), QPointF(70, 50), QSizeF(), std::nullopt, QColor(Qt::white));
  glyph(80, Qt::black);
  glyph(110, QColor(Qt::red));
  // Latin and Han in one call come from two faces.
  glyph(140, Qt::black, QStringLiteral("A孙"));

  const QImage open = device.Page(0);
  EXPECT_GT(DarkPixels(open, QRect(10, 10, 20, 25)), 40) << "a page read while open shows the text held";
  ASSERT_TRUE(device.EndPage());
  const QImage page = device.Page(0);
  EXPECT_GT(DarkPixels(page, QRect(10, 10, 20, 25)), 40);
  EXPECT_EQ(DarkPixels(page, QRect(38, 0, 32, 50)), 0) << "the rectangle drawn later covers the glyph";
  EXPECT_GT(DarkPixels(page, QRect(80, 10, 20, 25)), 40);
  int red = 0;
  for (int y = 10; y < 35; ++y)
    for (int x = 110; x < 130; ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80) ++red;
    }
  EXPECT_GT(red, 40) << "the red glyph keeps its colour";
  EXPECT_GT(DarkPixels(page, QRect(140, 10, 12, 25)), 10) << "A";
  EXPECT_GT(DarkPixels(page, QRect(153, 10, 25, 25)), 40) << "孙 after the A";
}

// A page wider than cairo makes a surface (32767 pixels a side) is no page:
// nothing is begun, rather than a blank image drawn on nothing. A tile of it
// is drawn as the whole page would be, moved to the tile's corner.
TEST(ImageDevice, ATileOfAPageTooWideForOneSurfaceDrawsItsPart) {
  ImageDevice device(72);
  const QSizeF wide(40000, 100);
  EXPECT_FALSE(device.BeginPage(wide));
  EXPECT_FALSE(device.IsPageOpen());
  EXPECT_FALSE(device.BeginTile(wide, QRect(0, 0, 40000, 100)));

  ASSERT_TRUE(device.BeginTile(wide, QRect(32767, 0, 40000 - 32767, 100)));
  device.SetUnits(DeviceUnits{72, false});  // y down from the top
  device.DrawRect(QPointF(39000, 10), QPointF(39010, 20), QSizeF(), std::nullopt, QColor(Qt::black));
  device.DrawRect(QPointF(100, 10), QPointF(110, 20), QSizeF(), std::nullopt, QColor(Qt::black));
  ASSERT_TRUE(device.EndPage());
  const QImage tile = device.Page(0);
  ASSERT_EQ(tile.size(), QSize(40000 - 32767, 100));
  EXPECT_EQ(DarkPixels(tile, QRect(39000 - 32767, 10, 10, 10)), 100);
  EXPECT_EQ(DarkPixels(tile, tile.rect()), 100) << "the rectangle left of the tile is not in it";
}
