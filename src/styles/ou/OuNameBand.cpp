#include "styles/ou/OuNameBand.h"

#include <algorithm>

#include "print/PageDevice.h"
#include "print/PrintRX.h"

double OuClassicNameStep(int width) { return int(width * 1.5 * 1.5) * 72.0 / CPrintRX::kPrinterResolution; }

double OuCustomerNameStep(int size, bool pdf) { return pdf ? size / 5 : OuClassicNameStep(size); }

double OuNameColumnLead(int size, bool pdf) {
  return pdf ? std::max(0.0, kOuPdfColumnBaseline - kCellAscent * (size / 5)) : 0;
}

bool OuNameEndsAboveBandRule(int glyphs, double step, int topBarPos, int bandRule, double lead) {
  return topBarPos + kOuNameBandTop + lead + glyphs * step <= bandRule - kOuNameBandClear;
}
