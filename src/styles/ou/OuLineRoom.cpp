/*
 * Fits horizontal text to a width: the glyph count at a size decides whether the size shrinks,
 * then caps the line.
 */
#include "styles/ou/OuLineRoom.h"

#include <algorithm>

#include "pages/LegibleTextSize.h"
#include "print/PrintRX.h"

int OuGlyphsInRoom(int room, int size, double advance) {
  return size > 0 ? int(room * CPrintRX::kPrinterResolution / (72 * advance * size)) : 0;
}

OuLineFit OuFitLineToRoom(int room, int size, int perLine, int least, int dpi, double advance) {
  if (size <= 0) return {size, perLine};
  if (OuGlyphsInRoom(room, size, advance) < least)
    size = LargestLegibleSizeThatFits(size, dpi, [&](int s) { return OuGlyphsInRoom(room, s, advance) >= least; });
  // Counted afresh because the size may have shrunk; a perLine below 1 still passes through.
  return {size, std::min(perLine, std::max(OuGlyphsInRoom(room, size, advance), 1))};
}

int OuBodyNameRunSize(int addressSize, int bodySize) { return std::min(addressSize, bodySize); }
