/*
 * Works in two passes: the first collects the glyphs and adds up their cells, the second copies
 * them and puts in the breaks. The glyphs are kept in a vector because the run rule looks both
 * ways from a position.
 */
#include "print/TextColumnBreaks.h"

#include "platform/MarkupData.h"
#include "print/GlyphWalk.h"
#include "print/WholeRuns.h"

#include <vector>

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
  std::vector<Glyph> glyphs;
  int room = 0;
  for (const Glyph& g : GlyphWalk(text)) {
    glyphs.push_back(g);
    if (KindOf(g, markup) == Unit::Glyph) room += CellsOf(g, markup);
  }
  // Five full-width glyphs make 10 cells.
  if (room < 10) return text;
  // A number or a Latin word that fits a column is not split between two.
  const auto at = [&](qsizetype k) -> QStringView {
    // Marks answer with an empty view, so a run ends at them.
    if (k < 0 || k >= qsizetype(glyphs.size()) || KindOf(glyphs[size_t(k)], markup) != Unit::Glyph) return {};
    return glyphs[size_t(k)].text;
  };
  const auto cellsOf = [&](qsizetype from, qsizetype end) {
    int cells = 0;
    for (qsizetype k = from; k < end; ++k) cells += CellsOf(glyphs[size_t(k)], markup);
    return cells;
  };
  const auto runCells = [&](qsizetype k) {
    return cellsOf(k, KeptTogetherEnd(at, k, [&](qsizetype from, qsizetype end) { return cellsOf(from, end) <= 8; }));
  };
  QString result;
  int cells = 0;
  for (qsizetype k = 0; k < qsizetype(glyphs.size()); ++k) {
    const Glyph& g = glyphs[size_t(k)];
    const Unit kind = KindOf(g, markup);
    const int run = kind == Unit::Glyph ? runCells(k) : 0;
    // The test comes before the glyph is added, so no break can trail the text. After three
    // full-width glyphs (6 cells), "2024" needs 4 more, and 6 + 4 > 8 moves it whole to a new
    // column. Inside a run the count is 0, leaving only the full-column test.
    if (kind == Unit::Glyph && (cells >= 8 || (cells > 0 && run > 1 && run <= 8 && cells + run > 8))) {
      result += u'T';
      cells = 0;
    }
    result += g.text;
    if (kind == Unit::ColumnBreak) cells = 0;
    else if (kind == Unit::Glyph) cells += CellsOf(g, markup);
  }
  return result;
}
