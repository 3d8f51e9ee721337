#include "platform/PictureFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "platform/DatabaseFileIdentity.h"

bool IsDecodablePicture(const QByteArray& bytes) {
  if (bytes.isEmpty()) return false;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  return !reader.read().isNull();
}

std::optional<QByteArray> ReadDecodablePicture(const QString& path) {
  std::optional<QByteArray> bytes = ReadFileOtherThanDatabase(path);
  if (!bytes || !IsDecodablePicture(*bytes)) return std::nullopt;
  return bytes;
}

namespace {

// `format` empty: as the bytes say.
QImage DecodeAs(const QByteArray& bytes, const QByteArray& format) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  return reader.read();
}

}  // namespace

QImage ReadPictureFile(const QString& path) {
  const std::optional<QByteArray> bytes = ReadFileOtherThanDatabase(path);
  if (!bytes) return {};
  // The name's format first: some formats (TGA) cannot be told by their bytes.
  const QImage named = DecodeAs(*bytes, QFileInfo(path).suffix().toLower().toLatin1());
  return named.isNull() ? DecodeAs(*bytes, {}) : named;
}
