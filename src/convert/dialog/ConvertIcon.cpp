#include "convert/dialog/ConvertIcon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const qreal inset = size / 16.0;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(178, 34, 34));
  painter.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), size / 6.0,
                          size / 6.0);
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(qRound(size * 0.72));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(255, 248, 230));
  painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("纪"));
  return pixmap;
}

}  // namespace

QIcon ConvertIcon() {
  QIcon icon;
  icon.addPixmap(DrawIcon(32));
  icon.addPixmap(DrawIcon(16));
  return icon;
}
