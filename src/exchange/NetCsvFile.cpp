/*
 * Turns rows of text into CSV lines, passing each value through the quoting helper before the
 * commas are added.
 */
#include "exchange/NetCsvFile.h"

#include <QSaveFile>

QString CsvField(const QString& value) {
  if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') &&
      !value.contains(u'\r'))
    return value;
  QString quoted = value;
  // Inner quotes are doubled before the outer pair goes on, so a,"b" becomes "a,""b""".
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

bool WriteCsvRows(const QString& path, const std::vector<QStringList>& rows) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const QStringList& row : rows) {
    QStringList fields;
    fields.reserve(row.size());
    for (const QString& value : row) fields << CsvField(value);
    file.write((fields.join(u',') + QStringLiteral("\r\n")).toUtf8());
  }
  return file.commit();
}
