#pragma once

class CPrintRX;
struct SuJiapuLayoutValues;

// The glyph pitch of the book's member texts, in tenths of a point (the unit
// the boxed flows step by): 字间距, but never less than the flow's body glyph
// is high (its face's ratio times the size, in the printer's units the flow
// draws in), so that the glyphs of a column never overlap whatever the face:
// a 字间距 of 31.8 mm reads as a 9-point pitch, under the 13.4-point glyphs
// 12-point text sets on a PDF page.
int HouseBodyPitch(CPrintRX& rx, const SuJiapuLayoutValues& values);
