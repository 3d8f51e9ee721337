#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// Writes rows as a UTF-8 CSV file with CR LF line ends, whole or not at all.
// A field holding a comma, a double quote or a line break is put between
// double quotes, its quotes doubled; other fields are written as they are.
// (A small writer of the network download's copy, to be served by the
// shared CSV writer of the exchange once that exists.)
bool WriteCsvRows(const QString& path, const std::vector<QStringList>& rows);
QString CsvField(const QString& value);
