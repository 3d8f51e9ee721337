#pragma once
#include <QList>

#include "print/MarkupReader.h"

// The one walk the chart's typesetters (screen and print) make over a text
// the markup reader has read with the marks the typesetter honours: every
// mark goes to the typesetter's SetMark; every glyph is set full- or
// half-width, a half-width blank told apart.
template <typename Typesetter>
void SetChartGlyphs(Typesetter& typesetter, const QList<MarkupToken>& tokens) {
  for (const MarkupToken& token : tokens) {
    if (!token.isGlyph())
      typesetter.SetMark(token.kind);
    else if (token.fullWidth)
      typesetter.Full(token.text);
    else
      typesetter.Half(token.text, token.text == u" ");
  }
}
