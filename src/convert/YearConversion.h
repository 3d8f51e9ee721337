#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

class CEraTable;

// The years the Western-year query accepts.
inline constexpr int kFirstQueryYear = 25;
inline constexpr int kLastQueryYear = 2050;

// "公元<year>年----><cycle>年(<reign><n>年)": one answer of the Western-year query.
QString WesternYearLine(int year, const QString& reign, int yearOfReign);

// The answer of the Western-year query for `year`: the eras of the table for
// 25 to 1911, 民国 for 1912 to 1949, 共和国 (counted from 1950) for 1950 to
// 2050. Returns false, and leaves `lines` alone, for a year out of range.
bool QueryWesternYear(const CEraTable& table, int year, QStringList& lines);

// What the 查询 button does with the typed text: reads the year the way atoi
// does ("1644年" is 1644, text without digits is 0), shows the range message
// when it is refused, and otherwise replaces `lines` with the answer.
bool RunWesternYearQuery(const CEraTable& table, const QString& yearText, QStringList& lines);

// The years of one era: "<cycle>年(<era><n>年)---->公元<year>年" for each of
// its `span` listed years from firstYear; n counts from firstNumber (above 1
// for an era a dynasty took over while it ran).
QStringList EraYearLines(const QString& eraName, int firstYear, int span, int firstNumber = 1);

// One row of the era list of a dynasty, as the window shows it.
struct EraRow {
  QString name;
  QString firstYear;
  QString span;
  int firstNumber = 1;  // the era's count of firstYear
};
QVector<EraRow> DynastyEraRows(const CEraTable& table, int dynastyIndex);
