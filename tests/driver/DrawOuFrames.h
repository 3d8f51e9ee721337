#pragma once
#include "print/PrintRX.h"
#include "store/PrintConfig.h"
#include "oucolumns/OuLayoutValues.h"

class DrawCall;

// The page of the driver's Ou frames: the built-in settings (page 178 x
// 270 mm, margins 17 and 11 mm, top 35 mm), the surface's glyph sizes.
int OuMillimetres(double mm);
int OuGlyph(int points, int dpi);
OuLayoutValues OuDriverLayout(const CPrintRX& rx);
// The print configuration's defaults as its loader gives them.
PrintConfig OuDriverConfig();

// The stamps, table frames and list frames of `draw OuPageFrame KIND SIDE`:
// false when KIND is none of them.
bool DrawOuStampFrame(DrawCall& c);
// The A3 Ou-style sheets' frames of `draw OuPageFrame KIND SHEET` (Spread,
// SpreadShortLine, ColumnSpread): false when KIND is none of them.
bool DrawA3OuFrame(DrawCall& c);
