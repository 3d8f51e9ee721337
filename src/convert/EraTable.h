#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

// One reign era of the data file.
struct EraEntry {
  QString name;               // the era's name, without its dynasty
  int firstYear = 0;          // Western year in which the era begins
  int lastYear = 0;           // Western year in which it ends, inclusive
  uint16_t dynastyIndex = 0;  // position of its dynasty line, from 0
  // The era's year 1. A dynasty that took over a running era lists it only
  // from its own founding, yet its years go on counting from the era's start
  // (后汉 947 is 天福12年): the optional fourth field of the line gives that start.
  int countFrom = 0;

  int span() const { return lastYear - firstYear + 1; }
  // The era's count of a year it covers.
  int YearNumber(int year) const { return year - countFrom + 1; }
};

// The dynasties and reign eras of the data file, in file order. Filled once
// when the window opens and read only afterwards.
class CEraTable {
 public:
  // Reads the data file beside the running executable.
  bool Load();
  // Reads `path`. A missing or unreadable file shows the program's message
  // and leaves the table empty; so does a damaged one (binary bytes, text
  // not in the code page, no era at all), with a message of its own.
  // Returns whether the file was read.
  bool ReadDataFile(const QString& path);
  // Whether the last read found the file damaged.
  bool IsDamaged() const { return damaged_; }
  // One line of the file (already decoded): a dynasty line, a comment, an
  // era line, or something malformed that is skipped.
  void ParseLine(const QString& line);

  int DynastyCount() const { return static_cast<int>(dynasties_.size()); }
  QString DynastyName(int index) const { return dynasties_.value(index); }
  int EraCount() const { return static_cast<int>(eras_.size()); }
  const EraEntry& Era(int index) const { return eras_.at(index); }

  // The two-character sexagenary name of a year (4 is 甲子).
  static QString CycleName(int year);
  // Appends one line per era whose span holds `year` (25 to 1911 only).
  void FindEras(int year, QStringList& out) const;

 private:
  QVector<EraEntry> eras_;
  QStringList dynasties_;
  bool damaged_ = false;
};
