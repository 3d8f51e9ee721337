#pragma once
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

#include "PageLayout.h"

// A page's texts as single glyphs, each in its own cell: a text drawn as a
// run of glyphs (a label "第十八世" set as one line) split along its length;
// blanks left out.
struct GlyphCell {
  QString glyph;  // a surrogate pair as one
  QRectF box;
  double em = 0;
};
std::vector<GlyphCell> GlyphCellsOf(const LaidPage& page);

// The glyphs of a text, a surrogate pair as one.
QStringList GlyphsOf(const QString& text);

// The runs of cells spelling `word`, glyph after glyph down a column
// (`down`) or along a line (each next cell within `gap` ems of the one
// before, in line with it): the box around each run, and its glyphs' em.
struct CellRun {
  QRectF box;
  double em = 0;
};
// The cells of a page by their glyph, to find words among many cells.
using GlyphIndex = QHash<QString, std::vector<const GlyphCell*>>;
GlyphIndex IndexOf(const std::vector<GlyphCell>& cells);
std::vector<CellRun> RunsSpelling(const GlyphIndex& index, const QStringList& word, bool down, double gap = 0.6);
