#include "oucolumns/OuTopBandRoom.h"

#include "booktext/MemberTitleText.h"
#include "print/PrintRX.h"

bool TopBandHoldsNoTitleGlyph(int titleTop, int bandRuleY, int titleSize, int dpi) {
  if (titleSize <= 0 || dpi <= 0) return false;
  // The title columns fit their glyphs to the room as they are set: a
  // column ends a point above the band's rule.
  return TitleGlyphsInRoom(bandRuleY - 1 - titleTop, titleSize, dpi == CPrintRX::kPdfResolution) < 1;
}
