#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "booktext/BookPageRecords.h"

class CBookText;
class GenealogyData;
struct PageIndexLayout;
struct PrintConfig;

// The member index in rows: every member of the generation page map with
// the page a book's layout placed it on, generation by generation (in
// pinyin order within one), each generation's first row led by a black
// heading bar over a red rule. Laid out as data first: which page of the
// run each heading and entry stands on and where, so that a page is begun
// only when something stands on it.

struct PageIndexHeading {
  int page = 0;  // the run's page, from 0
  QString text;  // "5世": the generation and the generation word
  bool rule = true;  // a red rule over the row (the row layouts)
  bool bar = true;   // white text on a black bar; else black text
  int ruleX1 = 0, ruleX2 = 0, ruleY = 0;
  int barLeft = 0, barTop = 0, barRight = 0, barBottom = 0;
  int x = 0, y = 0;  // the heading's flow origin
  int size = 0;  // glyph size, 600-dpi half device units; 0: the run's heading size
};

struct PageIndexEntry {
  int page = 0;
  QString text;  // the name filled to 3 characters, then the page text
  int x = 0, y = 0;
  int size = 0;  // glyph size, 600-dpi half device units; 0: the body size
};

// A line between two columns of the column layouts.
struct PageIndexColumnLine {
  int page = 0;
  int x = 0, top = 0, bottom = 0;
  int width = 0;  // device units of a 600-dpi device
  bool red = true;
};

// An index laid out, in rows or in columns.
struct PageIndexRowsLayout {
  std::vector<PageIndexHeading> headings;
  std::vector<PageIndexEntry> entries;
  std::vector<PageIndexColumnLine> lines;
  int pages = 1;  // pages with something on them; an empty map still has one
};

// What the rows need besides the form's layout: the generation word, the
// heading glyph size S (half device units), whether the book's script
// applies.
struct PageIndexRowsInputs {
  QString generationWord = QStringLiteral("世");
  int headingSize = 0;    // S
  bool fan = false;
  bool frontFirst = true;  // the run's first page is a front page
  int entrySize = 0;  // the entries' glyph size, 600-dpi half device units; 0: not fitted
  int rowsDown = 0;   // points the rows stand below the standard frame's (a lower inner top rule)
};

PageIndexRowsInputs PageIndexRowsInputsOf(const PrintConfig& config, bool frontFirst);

// The name as an index entry shows it: trailing blanks cut, the duplicate
// mark cut, in the book's script when asked, filled with blanks to `fill`
// characters (a longer name stays whole).
QString PageIndexEntryName(const GenealogyData& tree, const QString& name, bool fan, int fill);

// How far an entry's text reaches, in half-width steps of its glyph size,
// as the index entries are set: a double-byte glyph or a blank two, any
// other single-byte character one.
int IndexEntrySteps(const QString& text);
// Its width in points at glyph size `size` (600-dpi half device units).
int IndexEntryWidth(const QString& text, int size);
// Sets the entry at `size` when it fits `room` points with half a
// half-width step (a quarter glyph) to spare before whatever stands next,
// else at the largest size that does: a long name or a page number of
// three digits never runs into the next entry.
void FitIndexEntry(PageIndexEntry& entry, int room, int size);

// How far a generation heading reaches as its flow sets it, points at
// glyph size `size` (600-dpi half device units): the pen moves two steps
// of the size after a double-byte glyph, one after any other character.
int IndexHeadingWidth(const QString& text, int size);
// The height of its glyphs at `size`, points.
int IndexHeadingHeight(int size);
// Sets the heading in its box, `left` to `right` across and `height`
// points down from `top`: centred by its glyphs' advances at `size`, or at
// the largest size that keeps a point clear of each end when a long
// generation ("100世") or generation word would reach past them.
void PlaceIndexHeading(PageIndexHeading& h, int left, int right, int top, int height, int size);

// Whether an entry of laid-out rows stands on a heading's bar: a frame so
// narrow that a row's cells are narrower than the bar in cell 0 sets the
// next cell's entry on it, black on black.
bool IndexEntryOnHeadingBar(const PageIndexRowsLayout& rows);

// Whether an entry or heading of laid-out rows stands on, or less than a
// point from, one above or below it on its page: index columns whose rows
// are closer than a heading's bar is high (页码竖向间距). Entries set at
// their own size or else `entrySize`, headings at theirs or `headingSize`.
bool IndexRowsOnOneAnother(const PageIndexRowsLayout& rows, int entrySize, int headingSize);

// Where the row walk puts a heading or an entry: the run's page (from 0),
// the row on it (from 1) and the cell in the row (the heading's is 0).
struct IndexRowSlot {
  int page = 0;
  int row = 1;
  int cell = 0;
};

// The walk the row layouts share: the generation page map generation by
// generation, each generation's first row led by its heading in cell 0,
// `cellsPerRow` cells a row, `rowsPerPage` rows a page, a page counted in
// `out` once something stands on it. A generation begins a new row, but
// the empty row a full one has just opened; past the page's last row it
// goes to the next page's first. `lastRowTakesNoGeneration`: a generation
// never begins on the last row, not even an empty one (the sheets).
void WalkIndexRows(const BookPageRecords& records, int cellsPerRow, int rowsPerPage, bool lastRowTakesNoGeneration,
                   PageIndexRowsLayout& out,
                   const std::function<void(const QString& generation, const IndexRowSlot&)>& heading,
                   const std::function<void(const struPage& entry, const IndexRowSlot&)>& entry);

// Lays the page map out in rows of 35 points: a generation's first row its
// heading and four entries, further rows five entries, `rowsPerColumn` rows
// a page. `text` writes the page numbers.
PageIndexRowsLayout LayOutPageIndexRows(const BookPageRecords& records, const PageIndexLayout& layout,
                                        const PageIndexRowsInputs& in, const GenealogyData& tree,
                                        const CBookText& text);
