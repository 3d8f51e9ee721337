#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

// The file bytes of a picture of one colour in an image format ("PNG",
// "JPG"), as a stored picture or a picture file holds them.
inline QByteArray PictureBytes(const QColor& colour, const char* format, QSize size = QSize(8, 8)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}
