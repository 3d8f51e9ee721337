/*
 * Walks from a member down through first children, keeping the widest address width found; the
 * child variant starts the same walk one step lower.
 */
#include "styles/a3su/A3SuLineageAddressColumns.h"

#include <algorithm>

#include "print/GlyphWalk.h"
#include "store/GenealogyData.h"
#include "store/TreeModel.h"

int A3SuLineageAddressColumns(const GenealogyData& tree, const TreeItem* item, int blockStart, int spacing,
                              int perColumn, const std::function<int(const QString& member)>& columnsOf) {
  if (!item || perColumn <= 0) return 0;
  int widest = 0;
  for (const TreeItem* i = item; i; i = i->firstChild) {
    const QString name = tree.GetItemMemberName(i->text);
    // A block spans five generations: from 6, the walk stops at 11.
    if (tree.GetMemberGene(name) >= blockStart + 5) break;
    const int chars = int(GlyphCount(tree.GetMemberAddress(name)));
    // Rounds up: 13 glyphs at 12 a column give 2; no address gives 0.
    const int columns = columnsOf ? columnsOf(name) : (chars + perColumn - 1) / perColumn;
    widest = std::max(widest, columns * spacing);
  }
  return widest;
}

int MeasureChildAddressColumns(const GenealogyData& tree, const TreeItem* item, int blockStart, int spacing) {
  return item ? A3SuLineageAddressColumns(tree, item->firstChild, blockStart, spacing) : 0;
}
