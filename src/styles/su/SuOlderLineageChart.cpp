/*
 * Draws a lineage as a chart of bracketed name columns by walking the tree depth first. One
 * SuOlderChartPosition is passed by reference through the whole recursion, so a family's last
 * column decides where the next sibling starts. Between siblings the walk draws a connector and,
 * when the page is full, ends the document and opens another with a title page. The caller must
 * have a document and a page open before the walk, because a page change begins by ending them.
 */
#include "styles/su/SuOlderLineageChart.h"

#include <QStringList>

#include "booktext/BookText.h"
#include "flows/MemberFlowServices.h"
#include "platform/MarkupData.h"
#include "platform/NumberParse.h"
#include "print/PageFrame.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/su/SuLineageTitleFrames.h"

namespace {

// The chart's page: its columns in the rows of DrawSuBracketColumn,
// connectors from a row's top down to y = 745, six columns to a page.
constexpr int kConnectorRow = 133;
constexpr int kConnectorTop = 80;
constexpr int kConnectorBottom = 745;
constexpr int kConnectorPen = 5;
constexpr int kColumnsPerPage = 6;

}  // namespace

CSuOlderLineageChart::CSuOlderLineageChart(CPrintRX& rx, const GenealogyData& tree, SuFrameValues values,
                                           int endGeneration)
    : column(SuShortColumnOfSurface()),
      rx_(rx),
      tree_(tree),
      v_(std::move(values)),
      endGeneration_(endGeneration) {}

// The name and the spouses are escaped but the brackets and the T are not, so characters in the
// data cannot pass for layout marks. A name without a record comes back as the bracketed name
// alone.
QString CSuOlderLineageChart::MemberText(const QString& name) const {
  const struInfo* record = tree_.FindMember(name);
  // Empty parts of the spouse list (a list ending in a comma) name nobody.
  QStringList spouses;
  if (record)
    for (const QString& spouse : record->wife.split(u','))
      if (!spouse.trimmed().isEmpty()) spouses << spouse;
  const QString bracketed = QStringLiteral("[%1]T").arg(EscapeMarkupData(name));
  if (spouses.isEmpty()) return bracketed;
  return bracketed + EscapeMarkupData(tree_.m_strWifeWord) + EscapeMarkupData(spouses.join(u','));
}

void CSuOlderLineageChart::DrawBracketTextOld(const QString& text, int generation, SuOlderChartPosition& at) {
  const SuBracketColumnValues values{v_.geometry.frontMargin, v_.geometry.topMargin, v_.columnStep,
                                     v_.charsPerColumn, v_.bodyGlyph};
  // The row counts from 0 at the block's first generation. The returned x is kept as the starting
  // point for whatever follows.
  at.x = DrawSuBracketColumn(rx_, column, values, text, generation - at.blockStart, at.x, at.frontTitle);
}

void CSuOlderLineageChart::PrintLineageTitlesOld(const TreeItem* item, SuOlderChartPosition& at) {
  if (!item) return;
  const QString name = tree_.GetItemMemberName(item->text);
  const struInfo* record = tree_.FindMember(name);
  const int generation = record ? WToI(record->gene) : 0;
  // nextX is not moved before the first child is visited, so that child starts at its parent's x,
  // one row lower.
  at.x = at.nextX;
  DrawBracketTextOld(MemberText(name), generation, at);
  // The member is already drawn at this point. In a block from 1, generation 5 still appears but
  // its children are not visited.
  if (generation + 1 - at.blockStart >= 5 || generation >= endGeneration_) return;
  for (const TreeItem* child = item->firstChild; child;) {
    PrintLineageTitlesOld(child, at);
    // The step to the next sibling comes before the connector and the page change, so neither
    // follows the last child.
    child = child->nextSibling;
    if (!child) break;
    // This has to precede the page change, which sets nextX back to 0 for a fresh first column.
    at.nextX = at.x;
    ++at.columnCount;
    Connect(generation, at);
    // The count runs on across pages, so changes come at 6, 12, 18 and so on. The connector drawn
    // just before stays on the page that is ending.
    if (at.columnCount % kColumnsPerPage == 0) StartTitledDocument(at);
  }
}

void CSuOlderLineageChart::Connect(int generation, const SuOlderChartPosition& at) {
  const CPen pen(kConnectorPen, QColor(0, 0, 0));
  const int x = at.x + 20;
  // The line begins at the top of the children's row: for a parent of generation 1 in a block from
  // 1 that is 133 + 80 = 213.
  rx_.DrawLine(x, (generation + 1 - at.blockStart) * kConnectorRow + kConnectorTop, x, kConnectorBottom, &pen);
}

void CSuOlderLineageChart::StartTitledDocument(SuOlderChartPosition& at) {
  rx_.EndPage();
  rx_.EndDoc();
  at.nextX = 0;
  rx_.StartDoc();
  rx_.StartPage();
  const QString range = SuLineageTitleRange(CBookText(tree_, tree_.Config()), at.blockStart);
  DrawPageFrame(rx_, SuLineageTitleFrame(v_, at.frontTitle, at.title, range), MemberFlowServices());
  // The side is flipped after the title page is drawn, so the next one takes the other side.
  at.frontTitle = !at.frontTitle;
}
