/*
 * Decodes the picture in full, passes JPEG, PNG, GIF and BMP bytes through untouched and
 * re-encodes other formats as PNG, then works out the size in EMU, capped at the given width.
 */
#include "word/DocxPicture.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

constexpr long long kEmuPerPixel = 9525;  // 914400 EMU per inch / 96 dpi

}  // namespace

std::optional<DocxPicture> ReadDocxPicture(const QByteArray& bytes, long long maxWidthEmu) {
  if (bytes.isEmpty()) return std::nullopt;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  DocxPicture picture;
  QImage image;
  // Reading the whole picture tells a damaged file from a good one.
  if (!reader.read(&image) || image.isNull()) return std::nullopt;
  if (format == "jpeg" || format == "jpg") {
    picture.bytes = bytes;
    picture.extension = "jpeg";
  } else if (format == "png" || format == "gif" || format == "bmp") {
    picture.bytes = bytes;
    picture.extension = format.toStdString();
  } else {
    QBuffer png(&picture.bytes);
    png.open(QIODevice::WriteOnly);
    if (!image.save(&png, "PNG")) return std::nullopt;
    picture.extension = "png";
  }
  picture.widthEmu = std::max(1LL, (long long)image.width() * kEmuPerPixel);
  picture.heightEmu = std::max(1LL, (long long)image.height() * kEmuPerPixel);
  if (maxWidthEmu > 0 && picture.widthEmu > maxWidthEmu) {
    // The height goes first because it needs the old width: 1000 x 500 pixels are 9525000 x
    // 4762500 EMU, and a limit of 4762500 gives a height of 2381250. A limit of 0 or less leaves
    // the size alone.
    picture.heightEmu = std::max(1LL, picture.heightEmu * maxWidthEmu / picture.widthEmu);
    picture.widthEmu = maxWidthEmu;
  }
  return picture;
}
