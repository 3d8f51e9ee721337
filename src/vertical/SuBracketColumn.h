#pragma once
#include <QString>
#include <functional>

class CPrintRX;

// A short vertical column routine with the arguments of
// CPrintRX::DrawVerticalText: it sets `text` in columns from (x, y) and
// returns the x of its last column. A test may put a recorder in its place.
using SuShortColumn = std::function<int(CPrintRX&, int x, int y, int columnStep, int perColumn, const QString& text,
                                        int glyphWidth, int glyphHeight)>;
SuShortColumn SuShortColumnOfSurface();

// What the older bracketed column is set with: the page's front and top
// margins, the column step, the glyphs per column and the body glyph.
struct SuBracketColumnValues {
  int frontMargin = 0;
  int topMargin = 0;
  int columnStep = 0;
  int perColumn = 0;
  int bodyGlyph = 0;
};

// The older bracketed column of the Su tree book: "[text]" in one short
// vertical column in the row of its band, on a page of fixed height whose
// five rows end at y = 734, 20 points below the row's top; 10 points left
// of `cursor`, or, first on its page, 450 points right of the front margin
// on a front page and 425 on a back one; glyphs 30 larger than the body's.
// Returns the x the column routine hands back.
int DrawSuBracketColumn(CPrintRX& rx, const SuShortColumn& column, const SuBracketColumnValues& v,
                        const QString& text, int band, int cursor, bool front);
