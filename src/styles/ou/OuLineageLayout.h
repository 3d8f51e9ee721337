#pragma once
#include <vector>

#include "styles/ou/OuTextBlockFlow.h"

class OuPageRun;

// The lineage pages' ruler, points: a generation a row 25 points down, a
// member's column 60 across, the first 50 right of the margin, where the
// ruler's labels stand.
inline constexpr int kOuLineageRowStep = 25;
inline constexpr int kOuLineageColumnStep = 60;
inline constexpr int kOuLineageFirstColumn = 50;
// The tick joining a name to the one above rises this far from its row.
inline constexpr int kOuLineageTick = 10;
// The size, at most `size` (the address size, half units of a surface of
// `dpi`), at which a line of `glyphs` glyphs (each a cell of the size, as
// the flows step them) ends 2 points short of `room` across and its glyphs
// end a point above the tick rising from the next row (0 glyphs: the row
// alone): a larger size set the names and the ruler's labels over the
// next row's, its tick and the next column's. Not below the smallest
// legible size.
int OuLineageTextSize(int size, int glyphs, int room, int dpi);
struct BookPageRecords;
struct OuMemberPlace;
struct TreeItem;

// 世系版式: the lines of descent below the selected member, one column for
// every member without children, eight columns a page. A column climbs
// from its member to the selected one, one name a generation on the ruler
// line of its generation, each joined to the one above by a short tick;
// the member's native place stands above the column. Pages carry the
// lineage stamp (heading, page number and the generation ruler).
class OuLineageLayout {
 public:
  // Columns on a page, and the generations below the start one that are
  // walked (the ruler's labels).
  static constexpr int kColumnsPerPage = 8;
  static constexpr int kGenerations = 28;

  OuLineageLayout(OuPageRun& run, BookPageRecords& pages, std::vector<OuMemberPlace>& places)
      : run_(run), pages_(pages), places_(places) {}

  OuTextBlockFlow flow = OuFlowTextBlock();

  // The generation the ruler starts with: that of `from`, or for an item
  // that is no member (the genealogy's root) that of its first child.
  int StartGeneration(const TreeItem* from) const;
  // Prints the columns below `from`. False when there was no member to
  // print (no page was opened).
  bool PrintLineage(const TreeItem* from);
  // The column of `item` at place `column` (0 to 7) of the current page,
  // climbing no higher than `top` nor past the top of the tree; the y of
  // the member's own name.
  int DrawLineageMember(const TreeItem* item, int column, int start, const TreeItem* top);
  // The x of column `column` of the current page: the side's margin + 50 +
  // 60 a column.
  int ColumnX(int column) const;

 private:
  // A text at the address size; one `inColumn` (a name) no wider than
  // its column.
  void FlowText(const QString& text, int x, int y, bool inColumn = false);
  // The tick from (x, y) up to the name above, red under 彩色.
  void DrawTick(int x, int y);

  OuPageRun& run_;
  BookPageRecords& pages_;
  std::vector<OuMemberPlace>& places_;
};

// How far right of the margin the names of a page's last column may end,
// points: each column's names are set within its step, 2 points short. The
// columns stand at fixed places whatever the frame's width, so a wide
// margin takes the last ones past the sheet's edge.
inline constexpr int OuLineageColumnsEnd() {
  return kOuLineageFirstColumn + OuLineageLayout::kColumnsPerPage * kOuLineageColumnStep - 2;
}
