#include "styles/a3su/A3SuLineageMeasures.h"

#include <algorithm>

A3SuLineageHeader A3SuLineageFullHeader(bool nativePlace, bool generationName, bool atRunStart, int s, int r) {
  if (!nativePlace) return {r - s - 24, (generationName ? 3 : 2) * s};
  const int columns = (generationName ? 6 : 5) - (atRunStart ? 1 : 0);
  return {r - 5 * s + 4, columns * s};
}

A3SuLineageHeader A3SuLineageContinuationHeader(bool nativePlace, int s, int r) {
  return {nativePlace ? r - 4 * s + 4 : r - s - 24, 2 * s};
}

QString A3SuLineagePageText(int page, const std::function<QString(int)>& numeral) {
  const QString text = numeral ? numeral(page) : QString::number(page);
  return page <= 10 ? text + QStringLiteral("頁") : text;
}

int A3SuContinuesOnDigitShift(int digits) {
  static constexpr int kShifts[] = {-3, 2, 6, 10};
  if (digits <= 0) return 0;
  if (digits <= 4) return kShifts[digits - 1];
  return 10 + 4 * (digits - 4);
}

std::pair<QString, QString> A3SuLineageTitleHalves(const QString& address) {
  const qsizetype comma = address.indexOf(u'，');
  if (comma < 0) return {address, QString()};
  QString left = address.mid(comma + 1);
  std::reverse(left.begin(), left.end());
  return {address.left(comma), left};
}
