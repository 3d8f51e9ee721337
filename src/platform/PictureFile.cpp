#include "platform/PictureFile.h"

#include <QBuffer>
#include <QFile>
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
  // The database is no picture, and must not be opened beside its connection.
  if (IsDatabaseFileOrCompanion(path)) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError || !IsDecodablePicture(bytes)) return std::nullopt;
  return bytes;
}
