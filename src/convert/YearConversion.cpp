#include "convert/YearConversion.h"

#include "convert/ConvertMessages.h"
#include "convert/EraTable.h"
#include "platform/NumberParse.h"

QString WesternYearLine(int year, const QString& reign, int yearOfReign) {
  return QStringLiteral("公元") + QString::number(year) + QStringLiteral("年---->") +
         CEraTable::CycleName(year) + QStringLiteral("年(") + reign +
         QString::number(yearOfReign) + QStringLiteral("年)");
}

bool QueryWesternYear(const CEraTable& table, int year, QStringList& lines) {
  if (year < kFirstQueryYear || year > kLastQueryYear) return false;
  QStringList answer;
  if (year <= 1911)
    table.FindEras(year, answer);
  else if (year <= 1949)
    answer << WesternYearLine(year, QStringLiteral("民国"), year - 1912 + 1);
  else
    answer << WesternYearLine(year, QStringLiteral("共和国"), year - 1950 + 1);
  lines = answer;
  return true;
}

bool RunWesternYearQuery(const CEraTable& table, const QString& yearText, QStringList& lines) {
  if (QueryWesternYear(table, WToI(yearText), lines)) return true;
  ShowConvertMessage(kYearOutOfRangeText);
  return false;
}

QStringList EraYearLines(const QString& eraName, int firstYear, int span, int firstNumber) {
  QStringList lines;
  for (int i = 0; i < span; ++i) {
    const int year = firstYear + i;
    lines << CEraTable::CycleName(year) + QStringLiteral("年(") + eraName +
                 QString::number(firstNumber + i) +
                 QStringLiteral("年)---->公元") + QString::number(year) + QStringLiteral("年");
  }
  return lines;
}

QVector<EraRow> DynastyEraRows(const CEraTable& table, int dynastyIndex) {
  QVector<EraRow> rows;
  for (int i = 0; i < table.EraCount(); ++i) {
    const EraEntry& era = table.Era(i);
    if (era.dynastyIndex != dynastyIndex) continue;
    rows.push_back({era.name, QString::number(era.firstYear), QString::number(era.span()),
                    era.YearNumber(era.firstYear)});
  }
  return rows;
}
