/*
 * Turns glyph sizes into points and tests whether name and title columns fit between the top
 * band's rules. Paper measures go through the printer resolution, PDF ones through a whole fifth
 * of the size. The title check feeds each trial size's room back into the glyph count.
 */
#include "styles/ou/OuNameBand.h"

#include <algorithm>
#include <cmath>

#include "print/PageDevice.h"
#include "booktext/MemberTitleText.h"
#include "print/PrintRX.h"

double OuClassicNameStep(int width) { return int(width * 1.5 * 1.5) * 72.0 / CPrintRX::kPrinterResolution; }

// The PDF fifth is an integer division, so sizes 60 to 64 all step 12 points.
double OuCustomerNameStep(int size, bool pdf) { return pdf ? size / 5 : OuClassicNameStep(size); }

double OuNameColumnCellTop(int size, bool pdf) { return pdf ? kOuPdfColumnBaseline - kCellAscent * (size / 5) : 0; }

double OuNameColumnLead(int size, bool pdf) { return std::max(0.0, OuNameColumnCellTop(size, pdf)); }

bool OuNameEndsAboveBandRule(int glyphs, double step, int topBarPos, int bandRule, double lead) {
  return topBarPos + kOuNameBandTop + lead + glyphs * step <= bandRule - kOuNameBandClear;
}

double OuTopBandTitleRoom(int columnY, int bandRuleY, int size, bool pdf, double bodyRatio) {
  if (pdf) return std::floor(bandRuleY - 1 - (columnY + kOuPdfColumnBaseline - kCellAscent * (size / 5)));
  const int step = 2 * size, cell = int(bodyRatio * size);
  // With size 50 and ratio 2.4, the cell is 120 units against a step of 100, costing 2.4 points.
  return bandRuleY - 1 - columnY - std::max(0, cell - step) * 72.0 / CPrintRX::kPrinterResolution;
}

bool OuTopBandTitleClearsFrameTop(int columnY, int innerRuleY, int size, bool pdf) {
  if (!pdf) return true;
  // The glyph's ink lies a tenth of its em inside its cell; the rule's
  // stroke reaches a point under its y.
  const double em = size / 5;
  return columnY + kOuPdfColumnBaseline - kCellAscent * em + em / 10 >= innerRuleY + 1;
}

bool OuTopBandHoldsTitleGlyph(int columnY, int bandRuleY, int size, bool pdf, double bodyRatio) {
  // Size 40 is tried down to 10; a size below 1 tries nothing and yields false.
  for (int s = size; s >= OuTopBandLeastTitleSize(size); --s)
    if (TitleGlyphsInRoom(OuTopBandTitleRoom(columnY, bandRuleY, s, pdf, bodyRatio), s, pdf) > 0) return true;
  return false;
}
