/*
 * Passes the surface's reference glyph, resolution and PDF flag to the shared width conversion.
 */
#include "styles/sujp/SuJiapuGlyphWidth.h"

#include "pages/GlyphWidthPoints.h"
#include "print/PrintRX.h"

int SuJiapuGlyphWidthPoints(const CPrintRX& rx, int size) {
  return ReferenceGlyphWidthPoints(rx.refGlyphWidth, rx.dpi, size, rx.outputMode == 1);
}
