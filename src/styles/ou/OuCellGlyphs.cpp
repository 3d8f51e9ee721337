/*
 * Converts glyph sizes to points and lowers a size, stopping at 1, until its line fits.
 */
#include "styles/ou/OuCellGlyphs.h"

#include "print/PrintRX.h"

double OuCellAdvance(int size) { return 2.0 * size * 72 / CPrintRX::kPrinterResolution; }

int OuCellGlyphSize(int size, int glyphs, int room) {
  while (size > 1 && glyphs * OuCellAdvance(size) > room - 2) --size;
  return size;
}
