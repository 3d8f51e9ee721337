/*
 * Converts between the four font fields and the single comma-separated text they are stored as.
 */
#include "tools/FontMetricsFields.h"

#include <QStringList>

QString ComposeFontMetrics(const FontMetricsFields& fields, FontMetricsUse use) {
  const FontMetricsFields defaults = use == FontMetricsUse::Add
      ? FontMetricsFields{"2.25", "100", "2.25", "300"}
      : FontMetricsFields{"2.25", "700", "2.25", "700"};
  QStringList parts;
  // Defaults are filled in by position, so an empty second field becomes 100 for Add and 700 for
  // Modify.
  for (size_t i = 0; i < fields.size(); ++i)
    parts << (fields[i].isEmpty() ? defaults[i] : fields[i]);
  return parts.join(u',');
}

FontMetricsFields SplitFontMetrics(const QString& text) {
  FontMetricsFields fields;
  if (!text.contains(u',')) return fields;
  // The first three commas divide; whatever follows the third is the last field.
  const QStringList parts = text.split(u',');
  // "2.25,100" fills two fields and leaves two empty; "a,b,c,d,e" gives "d,e" as the last.
  for (qsizetype i = 0; i < 3 && i < parts.size(); ++i) fields[size_t(i)] = parts.at(i);
  if (parts.size() > 3) fields[3] = parts.mid(3).join(u',');
  return fields;
}
