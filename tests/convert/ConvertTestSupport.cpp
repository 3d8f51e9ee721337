#include "ConvertTestSupport.h"

#include <QFile>

QString WriteTempFile(const QTemporaryDir& dir, const QByteArray& bytes, const QString& name) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return path;
}
