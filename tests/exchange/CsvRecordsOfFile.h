#pragma once
#include <QString>
#include <vector>

#include "exchange/CsvFile.h"

// The records of a CSV file, read as the imports read it (ReadCsvFileText),
// for the tests that look at what a file holds: false, with the refusal in
// error, where the imports would refuse it.
inline bool ReadCsvFile(const QString& path, std::vector<CsvRecord>* records, QString* error) {
  records->clear();
  QString text;
  if (!ReadCsvFileText(path, &text, error)) return false;
  *records = ParseCsvText(text);
  return true;
}
