#pragma once
#include <QString>
#include <functional>

#include "vertical/SuBracketColumn.h"
#include "vertical/SuFrameValues.h"

class CPrintRX;
class GenealogyData;
struct TreeItem;

// Where the older lineage chart stands between one member and the next:
// the x the next member's column starts from (0: the first column of a
// page), the x the last column left, the columns begun since the walk
// started, the side of the next title page and the lineage's name.
struct SuOlderChartPosition {
  int blockStart = 1;
  int nextX = 0;
  int x = 0;
  int columnCount = 0;
  bool frontTitle = true;
  QString title;
};

// A top-down lineage chart of an older Su tree book that no command prints
// any more, kept so that its form is not lost: one bracketed column per
// member in the row of its generation, a child's column under its parent's,
// each younger sibling's family after the elder's with a connector before
// it, no deeper than the block's fifth generation; after every sixth column
// the document ends and a new one begins with the block's title page, front
// and back in turn.
class CSuOlderLineageChart {
 public:
  // The vertical column routine the chart sets its columns with (the
  // arguments of CPrintRX::DrawVerticalText); it returns the x of the last
  // column. A test may put a recorder in its place.
  using Column = SuShortColumn;

  // `values`: the front margin, the top margin, the column step, the glyphs
  // per column and the body glyph size of the form, and the title pages'
  // values; `endGeneration` the run's 结束世代.
  CSuOlderLineageChart(CPrintRX& rx, const GenealogyData& tree, SuFrameValues values, int endGeneration);

  // The member of `item` and, within the block, its descendants.
  void PrintLineageTitlesOld(const TreeItem* item, SuOlderChartPosition& at);
  // "[name]T", or "[name]T<wife word><spouses>" for a member with spouses.
  QString MemberText(const QString& name) const;
  // Sets "[text]" as one column in the generation's row, from at.x (the
  // page's first column when 0) and leaves the next column's x in at.x.
  void DrawBracketTextOld(const QString& text, int generation, SuOlderChartPosition& at);

  Column column;

 private:
  void Connect(int generation, const SuOlderChartPosition& at);
  // Ends the document and begins the next with the block's title page.
  void StartTitledDocument(SuOlderChartPosition& at);

  CPrintRX& rx_;
  const GenealogyData& tree_;
  SuFrameValues v_;
  int endGeneration_;
};
