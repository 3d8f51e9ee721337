#include "print/TextColumnBreaks.h"

#include "platform/MarkupData.h"
#include "print/GlyphWalk.h"

namespace {

enum class Unit { Glyph, ColumnBreak, Bracket };

Unit KindOf(const Glyph& g, bool markup) {
  if (!markup) return Unit::Glyph;
  if (g.codePoint == u'T') return Unit::ColumnBreak;
  if (g.codePoint == u'[' || g.codePoint == u']') return Unit::Bracket;
  return Unit::Glyph;
}

// Half-width cells: a full-width glyph fills two.
int CellsOf(const Glyph& g, bool markup) {
  if (markup && g.length == 1) {
    const QChar plain = EscapedMarkupCharacter(g.text.at(0));
    if (!plain.isNull()) return plain.unicode() < 0x80 ? 1 : 2;
  }
  return g.fullWidth() ? 2 : 1;
}

}  // namespace

QString BreakIntoFourGlyphColumns(const QString& text, bool markup) {
  int room = 0;
  for (const Glyph& g : GlyphWalk(text))
    if (KindOf(g, markup) == Unit::Glyph) room += CellsOf(g, markup);
  if (room < 10) return text;
  QString result;
  int cells = 0;
  for (const Glyph& g : GlyphWalk(text)) {
    const Unit kind = KindOf(g, markup);
    if (kind == Unit::Glyph && cells >= 8) {
      result += u'T';
      cells = 0;
    }
    result += g.text;
    if (kind == Unit::ColumnBreak) cells = 0;
    else if (kind == Unit::Glyph) cells += CellsOf(g, markup);
  }
  return result;
}
