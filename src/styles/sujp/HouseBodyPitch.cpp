/*
 * Chooses the larger of the configured spacing and the body glyph's height as the pitch.
 */
#include "styles/sujp/HouseBodyPitch.h"

#include <algorithm>
#include <cmath>

#include "print/PrintRX.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

int HouseBodyPitch(CPrintRX& rx, const SuJiapuLayoutValues& v) {
  const int dpi = rx.GetDC()->unitsPerInch();
  const double em = rx.GetBodyRatio(rx.mainFontName) * SuJiapuPrinterFormSize(v, v.textFontSize);
  // Rounded up: 56 units at 300 dpi are 134.4, giving 135.
  const int glyphTenths = dpi > 0 ? int(std::ceil(em * 720 / dpi)) : 0;
  return std::max(v.wordSpacing, glyphTenths);
}
