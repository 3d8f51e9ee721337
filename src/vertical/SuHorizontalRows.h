#pragma once
#include <QString>

#include "booktext/MemberTextComposer.h"
#include "vertical/SuColumnFlows.h"
#include "vertical/SuColumnGeometry.h"
#include "vertical/SuColumns.h"

class CPrintRX;
class GenealogyData;
struct PrintConfig;
struct TreeItem;

// One row piece of the horizontal layout: a member, or a text carried to the
// top of a band of a new page (`carried`, the name two blanks). A carried
// row of band 4 or 5 also knows the texts carried for those bands and the
// member-tree item whose following siblings are still to be placed in band 5.
struct SuRowInput : SuColumnInput {
  bool carried = false;
  QString textA;
  QString textB;
  const TreeItem* item = nullptr;
};

// A row's name column: between the row's rule and one this far right of
// it, the name set a few points in from the rule.
inline constexpr int kSuRowNameColumn = 35;
inline constexpr int kSuRowNameInset = 5;
// A row's details start this far right of the row's rule, a name inset
// right of the name column; they end as far clear of the frame's right rule.
inline constexpr int kSuRowDetailsInset = kSuRowNameColumn + kSuRowNameInset;
// The fewest glyphs a line a row beside others sets its details in: fewer
// would set them down a sliver beside the frame, so the row waits for the
// next page.
inline constexpr int kSuFewestRowGlyphs = 4;
// The right end of a row's details: the frame's right rule.
int SuRowRightEdge(const SuColumnGeometry& g);
// The largest cursor (the end of the rows before) after which a row beside
// them still has room for its name column and its details, kSuFewestRowGlyphs
// glyphs a line of `advance` points: the drawer's own room, so that a test
// of where a member goes never starts a row the drawer would leave bare.
int SuRowLastCursor(const SuColumnGeometry& g, int advance);
// The size a row's name is set at: `nameSize` (half device units at `dpi`),
// but no larger than a glyph the row's name column holds on the face
// printed (a PDF page sets a glyph a fifth of its size wide, points).
int SuRowNameSize(int nameSize, int dpi, bool pdf);

// The rows of the horizontal layout: each member is a vertical rule, its
// bracketed name in one column and its details as horizontal lines running
// to the right across its generation band. The width rules keep a family
// together: a member in band 4 leaves room for its children in band 5, an
// only child in band 5 takes at least its parent's width.
class CSuHorizontalRows {
 public:
  // `config`: the print settings of the run (outlives the rows).
  CSuHorizontalRows(CPrintRX& rx, const GenealogyData& tree, const PrintConfig& config,
                    const SuColumnGeometry& geometry, SuColumnFlows flows = SuColumnFlows::Standard());

  void DrawMemberRow(const SuRowInput& in, SuColumnState& state);

  // Older row routines, without rules or name column. The text where the
  // row's details start (the row start + 40 at the row top) as a block of the row's budget down to the band's foot, and
  // what that block left as a second block below it, down to the frame's
  // foot; the cursor is the row's end.
  void DrawMemberTextBlockOld(const SuRowInput& in, SuColumnState& state);
  // The text in braces (red) in vertical columns by the fixed-font flow,
  // where the row's name column stands.
  void DrawRedTextOld(const SuRowInput& in, SuColumnState& state);

  // How many glyphs a line of the row needs for the text to fit in TEXT_COUNT
  // lines; at least 1. A count per column below 1 counts as 1.
  static int RowGlyphsPerLine(const QString& text, int textCount);
  int RowGlyphsPerLine(const QString& text) const { return RowGlyphsPerLine(text, g_.textCount); }
  // How many lines a row sets `text` in at `glyphsPerLine` glyphs a line,
  // near enough: each paragraph (split at CR LF) its own lines, a one-byte
  // letter or digit half a glyph.
  static int RowLinesAtWidth(const QString& text, int glyphsPerLine);

  // The glyphs per line of this row; `wrapped` is its text with the long
  // name wrapped, `cursor` the band's cursor before the row.
  int RowWidthBudget(const SuRowInput& in, const QString& wrapped, int cursor);
  // The widths the budget compares (0 for a member without record or item).
  int ChildrenRowWidth(const QString& member, const QString& text);
  int CarriedSiblingsRowWidth(const QString& textA, const QString& textB, const TreeItem* item);
  int OnlyChildRowWidth(const QString& member, const QString& text);
  const TreeItem* MemberNextSibling(const QString& member) const;

 private:
  const TreeItem* ItemOf(const QString& member) const;
  // Where a row of the band starts and its top.
  struct RowPlace {
    int band = 0;
    int top = 0;
    int start = 0;
    bool atLeftEdge = false;  // the row begins the band
  };
  RowPlace PlaceOf(const SuRowInput& in, int cursor) const;
  int ComposedWidth(const QString& member) const;
  int Advance();
  // The room one further sibling takes beside a row: the rule and the spacing.
  int SiblingGap();
  int RightEdge() const { return SuRowRightEdge(g_); }
  // The x the details' glyphs end by, and the glyphs a line of them
  // starting at `x` holds (the flow's own glyph advance).
  int DetailsRight() const;
  int GlyphsAcross(int x) const;
  // The lines a row of the band may take.
  int RowLines(int band) const;

  CPrintRX& rx_;
  const GenealogyData& tree_;
  const PrintConfig& config_;
  const SuColumnGeometry& g_;
  SuColumnFlows flows_;
};

// What the horizontal page leaves for its rows: where they end on the left
// (right of the title and label columns when the page has them) and whether
// it has the label columns.
struct SuRowArea {
  int left = 0;
  bool labelColumns = false;
};
inline SuRowArea SuHorizontalRowArea(int frontMargin, bool labelled) {
  return labelled ? SuRowArea{frontMargin + 70, true} : SuRowArea{frontMargin + 35, false};
}
