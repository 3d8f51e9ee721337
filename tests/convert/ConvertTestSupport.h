#pragma once
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

// The era data file that ships with the program.
inline QString ShippedEraFile() { return QStringLiteral(CLANBOOK_SOURCE_DIR "/data/cvt.dll"); }

// Text in the Chinese code page, as the data file holds it.
inline QByteArray Gbk(const QString& text) {
  QStringEncoder encoder("GB18030");
  return encoder.encode(text);
}

// Writes `bytes` to a file in a temporary folder and returns its path.
QString WriteTempFile(const QTemporaryDir& dir, const QByteArray& bytes,
                      const QString& name = QStringLiteral("cvt.dll"));
