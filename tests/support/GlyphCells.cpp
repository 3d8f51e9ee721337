// A page's glyphs cell by cell, and the words they spell.
#include "GlyphCells.h"

#include <cmath>

// Turns a page's laid-out texts into one cell per glyph and finds words among those cells by
// position alone. GlyphCellsOf cuts each text with GlyphsOf and shares its box out evenly, IndexOf
// groups the cells by glyph, and RunsSpelling steps through that index from cell to cell. The
// index holds pointers into the cell vector, so the vector must outlive it and must not reallocate
// while it is in use.
QStringList GlyphsOf(const QString& text) {
  QStringList out;
  for (qsizetype k = 0; k < text.size(); ++k) {
    const bool pair = text.at(k).isHighSurrogate() && k + 1 < text.size();
    out << text.mid(k, pair ? 2 : 1);
    if (pair) ++k;
  }
  return out;
}

std::vector<GlyphCell> GlyphCellsOf(const LaidPage& page) {
  std::vector<GlyphCell> cells;
  for (const LaidText& t : page.texts) {
    const QStringList glyphs = GlyphsOf(t.text);
    if (glyphs.isEmpty()) continue;
    // Without a recorded em the box's shorter side stands in: a box 60 by 12 gives 12.
    const double em = t.em > 0 ? t.em : std::min(t.box.width(), t.box.height());
    // A run lies along its longer side.
    const bool across = t.box.width() >= t.box.height();
    // Blanks count in the division, so the glyphs after one keep their place: three glyphs in a
    // width of 60 get 20 each, even if the middle one is blank.
    const double step = (across ? t.box.width() : t.box.height()) / double(glyphs.size());
    for (qsizetype k = 0; k < glyphs.size(); ++k) {
      QRectF box = t.box;
      if (across) box = QRectF(t.box.left() + step * double(k), t.box.top(), step, t.box.height());
      else box = QRectF(t.box.left(), t.box.top() + step * double(k), t.box.width(), step);
      // A blank takes its room but leaves no ink to read.
      if (!glyphs.at(k).trimmed().isEmpty()) cells.push_back({glyphs.at(k), box, em});
    }
  }
  return cells;
}

namespace {

// The cell right after `from` down its column (or along its line) that
// holds `glyph`, if any.
const GlyphCell* NextCellOf(const GlyphIndex& index, const GlyphCell& from, const QString& glyph, bool down, double gap) {
  const double em = std::max(from.em, 1.0);
  const auto holding = index.find(glyph);
  if (holding == index.end()) return nullptr;
  for (const GlyphCell* cell : *holding) {
    const GlyphCell& c = *cell;
    if (&c == &from) continue;
    if (down) {
      // With an em of 10 and a gap of 0.6, the next cell's centre lies less than 3 to either side,
      // and its top between 3 above and 6 below this cell's bottom. The first match in index order
      // wins, not the nearest.
      if (std::abs(c.box.center().x() - from.box.center().x()) < 0.3 * em && c.box.top() >= from.box.bottom() - 0.3 * em &&
          c.box.top() - from.box.bottom() <= gap * em)
        return cell;
    } else if (std::abs(c.box.center().y() - from.box.center().y()) < 0.3 * em &&
               c.box.left() >= from.box.right() - 0.3 * em && c.box.left() - from.box.right() <= gap * em) {
      return cell;
    }
  }
  return nullptr;
}

}  // namespace

GlyphIndex IndexOf(const std::vector<GlyphCell>& cells) {
  GlyphIndex index;
  for (const GlyphCell& c : cells) index[c.glyph].push_back(&c);
  return index;
}

std::vector<CellRun> RunsSpelling(const GlyphIndex& index, const QStringList& word, bool down, double gap) {
  std::vector<CellRun> runs;
  if (word.isEmpty() || !index.contains(word.first())) return runs;
  for (const GlyphCell* start : index.value(word.first())) {
    const GlyphCell& first = *start;
    const GlyphCell* at = &first;
    QRectF box = first.box;
    // A missing glyph sets `at` to null, which ends the walk and drops this start; a one-glyph
    // word skips the loop and yields each of its cells.
    for (qsizetype k = 1; at && k < word.size(); ++k) {
      at = NextCellOf(index, *at, word.at(k), down, gap);
      if (at) box |= at->box;
    }
    if (at) runs.push_back({box, first.em});
  }
  return runs;
}
