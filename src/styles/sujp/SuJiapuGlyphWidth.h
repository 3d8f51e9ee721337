#pragma once

class CPrintRX;

// The printing-house form's measure of a glyph size (in fiftieths of the
// surface's reference glyph): its width in points on the open surface, 10
// when the surface makes PDF pages.
int SuJiapuGlyphWidthPoints(const CPrintRX& rx, int size);
