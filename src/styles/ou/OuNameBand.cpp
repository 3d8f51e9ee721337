#include "styles/ou/OuNameBand.h"

#include "print/PrintRX.h"

double OuClassicNameStep(int width) { return int(width * 1.5 * 1.5) * 72.0 / CPrintRX::kPrinterResolution; }

double OuCustomerNameStep(int size, bool pdf) { return pdf ? size / 5 : OuClassicNameStep(size); }

bool OuNameEndsAboveBandRule(int glyphs, double step, int topBarPos, int bandRule) {
  return topBarPos + kOuNameBandTop + glyphs * step <= bandRule - kOuNameBandClear;
}
