#pragma once
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <vector>

#include "GlyphCells.h"
#include "PageLayout.h"

// The generation labels of a book's pages read back against the members
// printed beside them, both read from the glyphs drawn.

// A label a page prints for a generation ("十八世", "第廿二世"): numerals
// ending in 世, after 第 or nothing, down a column (`down`) or along a line
// that nothing goes on from on either side; its glyphs may stand apart by
// up to three ems, as a label spread over its box does.
struct BandLabel {
  int generation = 0;
  QPointF centre;
};
std::vector<BandLabel> BandLabelsOf(const std::vector<GlyphCell>& cells, bool down);

// Where members' names stand on a page: the runs of glyphs spelling one,
// the longer names first so that a name inside a longer one is not taken
// for it; each with its box and glyph size.
struct NamePlace {
  QString name;
  CellRun run;
};
std::vector<NamePlace> NamePlacesOf(const std::vector<GlyphCell>& cells, const QStringList& members, bool down);

// What is wrong with the labels of a book whose generations run in bands
// (`down`: bands down the page, each label at its band's side, labels and
// names set down columns; else side by side, each label over its
// generation's column, labels and names set along lines), one line per
// fault:
// "label beside another generation": a member whose nearest label along the
// way the generations run (of the labels in line across the bands, the
// largest group) names another generation than his. A member is
// read where his name is set in the largest glyphs the book sets names in
// (his own column, not his name inside another's text; down the page, nor
// where it goes on in a text of its size, as a son's text names his father
// when names and texts share one size, nor where it fills the first column
// of a text whose columns are as short as a name), within the bands
// (from a quarter band before the first label to a band past the last).
// Pages with fewer
// than two labels, with two level with each other along that way (labels
// of columns, not bands) or with labels out of line with the others, and
// members of unknown generation, are left alone.
QStringList GenerationBandFaults(const std::vector<LaidPage>& pages, const QMap<QString, int>& generationOf, bool down);

// What is wrong with the labels of a book read column by column from the
// right (the A3 Ou book), whose label stands where its generation begins,
// or on the spread's fold (wherever the margin puts it) for a sheet of that
// generation alone, one line per fault: "label of another generation": a
// member whose name stands after (left of) a label of another generation
// than his, the last label before him on his sheet or the sheets before. A
// name is read where it stands in a column of its own, neither inside a
// text nor heading a caption (the rank word's column touching it on the
// left), and as above in the largest glyphs such names are set in (names
// smaller than the text are read all the same); members before the book's
// first label are left alone.
QStringList RunningLabelFaults(const std::vector<LaidPage>& pages, const QMap<QString, int>& generationOf);
