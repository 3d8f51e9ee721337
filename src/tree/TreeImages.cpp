#include "tree/TreeImages.h"

#include <QHash>
#include <QPainter>

#include "store/TreeModel.h"

QPixmap TreeImagePixmap(int image) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  switch (image) {
    case kImageFemale:
      p.setPen(QColor(150, 30, 60));
      p.setBrush(QColor(230, 110, 140));
      p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
      break;
    case kImageSelected:
      p.setPen(QColor(120, 80, 0));
      p.setBrush(QColor(255, 200, 40));
      p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
      break;
    case kImageMarked: {
      p.setPen(QColor(160, 0, 0));
      p.setBrush(QColor(230, 40, 40));
      const QPointF star[] = {{8, 1}, {10, 6}, {15, 6}, {11, 9.5}, {12.5, 15}, {8, 11.5}, {3.5, 15}, {5, 9.5}, {1, 6}, {6, 6}};
      p.drawPolygon(star, 10);
      break;
    }
    default:
      p.setPen(QColor(20, 60, 130));
      p.setBrush(QColor(90, 140, 220));
      p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
      break;
  }
  return pixmap;
}

QIcon TreeItemIcon(int image, int selectedImage) {
  // A tree shows few distinct pictures over many items: each pair is drawn once.
  static QHash<QPair<int, int>, QIcon> icons;
  QIcon& icon = icons[qMakePair(image, selectedImage)];
  if (icon.isNull()) {
    icon = QIcon(TreeImagePixmap(image));
    icon.addPixmap(TreeImagePixmap(selectedImage), QIcon::Selected);
  }
  return icon;
}
