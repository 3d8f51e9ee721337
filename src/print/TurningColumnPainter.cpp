#include "print/TurningColumnPainter.h"

#include "print/ColumnGlyphs.h"
#include "print/PrintRX.h"
#include "print/ScopedSelection.h"

void TurningColumnPainter::Turned(const LOGFONT& font, int x, int y, const QString& text) {
  if (options_.bodyAfterTurned) {
    dc_.SelectFont(font);
    dc_.TextOut(x, y, text);
    dc_.SelectFont(fonts_.body);
    return;
  }
  const ScopedSelection turned(dc_, font);
  dc_.TextOut(x, y, text);
}

int TurningColumnPainter::Draw(const ColumnGlyph& g) {
  const int x = options_.sideways ? g.y : g.x;
  const int y = options_.sideways ? g.x : g.y;
  const int u = g.step;
  if (options_.turnsBrackets && g.fullWidth && IsBracket(g.text)) {
    if (IsClosingBracket(g.text))
      Turned(fonts_.bracket, x + static_cast<int>(1.5 * height_), y + u / 2, g.text);
    else
      Turned(fonts_.bracket, x + static_cast<int>(1.5 * u), y - u / 3, g.text);
  } else if (g.text == u"(" || g.text == u")") {
    Turned(fonts_.paren, x + static_cast<int>(1.2 * u), y + u / 2, g.text);
  } else if (!options_.sideways && IsCornerMark(g.text)) {
    // An upright ，。、 inks the lower left of its cell; a column reads it
    // in the upper right, where the column's other faces set it. ：； ink
    // the middle of the cell's height and move right only.
    dc_.TextOut(x + u / 2, IsMiddleMark(g.text) ? y : y - u / 2, g.text);
  } else if (!options_.sideways) {
    dc_.TextOut(x, y, ColumnBracketGlyph(CPrintRX::StripFontName(fonts_.body.lfFaceName), g.text));
  } else {
    dc_.TextOut(x, y, g.text);
  }
  return 0;
}
