/*
 * Converts typed lengths to whole layout units: 12 at 600 dpi gives 50 half units.
 */
#include "pages/LengthUnits.h"

#include "store/PrintConfigKeys.h"

int SuPointsToHalfUnits(const QString& text, int dpi) { return int(LeadingDecimal(text) * dpi / 72 / 2); }

int SuMillimetresToPoints(const QString& text, double less) {
  return int(LeadingDecimal(text) * 72 / 25.4 - less);
}
