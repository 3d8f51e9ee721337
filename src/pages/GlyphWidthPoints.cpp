/*
 * Converts glyph sizes to whole points.
 */
#include "pages/GlyphWidthPoints.h"

int ReferenceGlyphWidthPoints(int referenceWidth, int dpi, int size, bool pdf) {
  if (pdf) return 10;
  if (dpi <= 0) return 0;
  return int(referenceWidth * (size / 50.0) * 72.0 / dpi);
}

// Multiplies before dividing: size 12 at 300 dpi gives 1728 / 300, so 5.
int FullWidthGlyphPoints(int size, int dpi) { return dpi > 0 ? size * 2 * 72 / dpi : 0; }
