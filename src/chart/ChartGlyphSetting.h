#pragma once
#include <QString>

#include "print/GlyphWalk.h"

// The one walk the chart's typesetters (screen and print) make over a text:
// a half-width glyph the typesetter takes as one of its markup letters
// (Mark) is used up by it; every other glyph is set full- or half-width, a
// half-width blank told apart.
template <typename Typesetter>
void SetChartGlyphs(Typesetter& typesetter, const QString& text) {
  for (const Glyph& g : GlyphWalk(text)) {
    if (!g.fullWidth() && typesetter.Mark(char(g.codePoint))) continue;
    if (g.fullWidth())
      typesetter.Full(g.text);
    else
      typesetter.Half(g.text, g.codePoint == u' ');
  }
}
