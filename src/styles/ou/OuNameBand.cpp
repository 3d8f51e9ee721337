#include "styles/ou/OuNameBand.h"

#include "print/PageDevice.h"
#include "print/PrintRX.h"

double OuClassicNameStep(int width) { return int(width * 1.5 * 1.5) * 72.0 / CPrintRX::kPrinterResolution; }

double OuCustomerNameStep(int size, bool pdf) { return pdf ? size / 5 : OuClassicNameStep(size); }

double OuCustomerNameDrop(int size, bool pdf) {
  constexpr int kPdfFirstBaseline = 13;
  return pdf ? kPdfFirstBaseline - kCellAscent * (size / 5) : 0;
}

bool OuNameEndsAboveBandRule(int glyphs, double step, int topBarPos, int bandRule, double drop) {
  return topBarPos + kOuNameBandTop + drop + glyphs * step <= bandRule - kOuNameBandClear;
}
