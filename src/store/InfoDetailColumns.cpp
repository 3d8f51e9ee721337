/*
 * Keeps one table that pairs column names with record fields, and builds the select list from that
 * same table.
 */
#include "store/InfoDetailColumns.h"

#include <QStringList>

const std::vector<InfoDetailColumn>& InfoDetailColumns() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const std::vector<InfoDetailColumn> columns = {
      {"father", &struInfo::father, false}, {"mother", &struInfo::mother, false},
      {"sename", &struInfo::sename, true},  {"memo", &struInfo::memo, false},
      {"brother", &struInfo::brother, false}, {"sister", &struInfo::sister, false},
      {"son", &struInfo::son, false},       {"ad", &struInfo::ad, true},
      {"ad2", &struInfo::ad2, true},        {"marry", &struInfo::marry, true},
      {"live", &struInfo::live, true},      {"guan", &struInfo::guan, true},
      {"happy", &struInfo::happy, true},    {"love", &struInfo::love, true},
      {"face", &struInfo::face, false},     {"name2", &struInfo::name2, false},
      {"hight", &struInfo::hight, true},    {"weight", &struInfo::weight, false},
      {"study", &struInfo::study, true},
  };
  return columns;
}

QString InfoDetailColumnList() {
  QStringList names;
  // Names come out in table order, so the value at position i of the list belongs to entry i.
  for (const InfoDetailColumn& column : InfoDetailColumns())
    names << QString::fromLatin1(column.name);
  return names.join(u',');
}
