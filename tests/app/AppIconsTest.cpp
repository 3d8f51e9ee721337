// The program's drawn icons: each size is drawn only when a window asks for
// it, and the icon then shows as one made of every size up front would.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "app/AppIcons.h"

namespace {

// The icon as made before its sizes were drawn on demand: every size drawn
// at once into Qt's own icon.
QIcon EveryPixmapIcon(int resourceId) {
  QIcon icon;
  for (int size : {16, 19, 22, 32}) icon.addPixmap(AppIconPixmap(resourceId, size));
  return icon;
}

QImage Image(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

QImage Painted(const QIcon& icon, const QSize& canvas, const QRect& rect, QIcon::Mode mode) {
  QImage image(canvas, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  icon.paint(&painter, rect, Qt::AlignCenter, mode);
  return image;
}

// A glyph tile (新), a pictogram (a couple) and the question mark (a
// gradient with text), asked at the sizes the toolbar, the tabs and the
// menus use, at sizes between and beyond the drawn ones, and in every mode.
TEST(AppIcons, ShowAsAnIconOfEverySizeDrawnUpFront) {
  const QSize requests[] = {{16, 16}, {19, 19}, {20, 20}, {22, 22}, {24, 24}, {32, 32},
                            {48, 48}, {8, 8},   {16, 24}, {40, 20}};
  const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
  for (int id : {141, 190, 191}) {
    const QIcon expected = EveryPixmapIcon(id);
    const QIcon icon = AppIcon(id);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), expected.availableSizes()) << id;
    EXPECT_EQ(icon.availableSizes(QIcon::Disabled), expected.availableSizes(QIcon::Disabled)) << id;
    for (const QSize& size : requests) {
      for (QIcon::Mode mode : modes) {
        SCOPED_TRACE(testing::Message() << "icon " << id << ", " << size.width() << "x" << size.height()
                                        << ", mode " << mode);
        EXPECT_EQ(icon.actualSize(size, mode), expected.actualSize(size, mode));
        const QPixmap shown = icon.pixmap(size, mode);
        const QPixmap made = expected.pixmap(size, mode);
        ASSERT_EQ(shown.size(), made.size());
        EXPECT_TRUE(Image(shown) == Image(made));
        const QRect rect(QPoint(3, 2), size);
        const QSize canvas = size + QSize(6, 4);
        EXPECT_TRUE(Painted(icon, canvas, rect, mode) == Painted(expected, canvas, rect, mode));
      }
    }
  }
}

// Making the toolbar's icons draws nothing; a request draws the one size it
// is shown from, once.
TEST(AppIcons, DrawEachSizeWhenFirstAskedFor) {
  const int before = AppIconPixmapsDrawn();
  QList<QIcon> icons;
  for (int image = 0; image < 18; ++image) icons.append(AppIcon(ToolbarIconId(image)));
  EXPECT_EQ(AppIconPixmapsDrawn(), before);

  const QIcon& icon = icons.first();
  EXPECT_EQ(icon.actualSize(QSize(24, 24)), QSize(24, 24));
  EXPECT_EQ(AppIconPixmapsDrawn(), before);
  icon.pixmap(24, 24);
  EXPECT_EQ(AppIconPixmapsDrawn(), before + 1);  // the 32 scaled down
  icon.pixmap(24, 24, QIcon::Disabled);
  icon.pixmap(32, 32);
  EXPECT_EQ(AppIconPixmapsDrawn(), before + 1);
  icon.pixmap(16, 16);
  EXPECT_EQ(AppIconPixmapsDrawn(), before + 2);
  // A copy shares what was drawn, and draws its own after.
  QIcon copy = icon;
  copy.pixmap(16, 16);
  EXPECT_EQ(AppIconPixmapsDrawn(), before + 2);
}

}  // namespace
