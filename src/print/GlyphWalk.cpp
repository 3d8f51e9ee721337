/*
 * Splits UTF-16 text by code point. GlyphAt alone decides how long a glyph is, and the count and
 * the prefix cut both advance by it, so they agree on the boundaries.
 */
#include "print/GlyphWalk.h"

#include <algorithm>

Glyph GlyphAt(QStringView text, qsizetype index) {
  Glyph g;
  g.index = index;
  g.length = 1;
  const QChar first = text[index];
  g.codePoint = first.unicode();
  // The length test lets a high surrogate at the very end stand as its own glyph.
  if (first.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
    g.length = 2;
    g.codePoint = QChar::surrogateToUcs4(first, text[index + 1]);
  }
  g.text = text.mid(index, g.length).toString();
  return g;
}

qsizetype GlyphCount(QStringView text) {
  qsizetype count = 0;
  for (const Glyph& g : GlyphWalk(text)) {
    (void)g;
    ++count;
  }
  return count;
}

qsizetype GlyphBoundaryAtOrBefore(QStringView text, qsizetype index) {
  index = std::clamp<qsizetype>(index, 0, text.size());
  // With one letter before a pair, index 2 falls inside the pair and becomes 1.
  if (index > 0 && index < text.size() && text[index].isLowSurrogate() &&
      text[index - 1].isHighSurrogate())
    --index;
  return index;
}

QString LeftGlyphs(const QString& text, qsizetype count) {
  qsizetype index = 0;
  // A count beyond the text returns all of it; zero or less returns an empty text.
  for (qsizetype n = 0; n < count && index < text.size(); ++n) index = GlyphAt(text, index).end();
  return text.left(index);
}
