// Walks over the items of a tree: expanding a branch and the find family.
// Each find searches start, its following siblings and, with recurse 1, their
// descendants, depth first in tree order; the first match wins.
#include <vector>

#include "store/TreeListData.h"

namespace {

// Only a recurse of exactly 1 goes down to descendants; 0, 2 or any other value stays with start
// and its following siblings. A null start finds nothing.
template <typename Match>
TreeItem* FindFrom(TreeItem* start, int recurse, Match&& match) {
  return TreeModel::FindInOrder(start, recurse == 1,
                                [&](const TreeItem* item) { return match(item->text); });
}

}  // namespace

// Opens the item and the descendants that have children; leaves are skipped. Passing item as the
// limit keeps NextBelow from running on into the item's own siblings.
void CTreeListData::ExpandBranch(TreeItem* item) {
  if (!item) return;
  if (item->firstChild) m_tree.Expand(item, true);
  for (TreeItem* child = item->firstChild; child; child = TreeModel::NextBelow(child, item))
    if (child->firstChild) m_tree.Expand(child, true);
}

TreeItem* GenealogyData::FindItemByText(const TreeModel&, TreeItem* start, const QString& target,
                                        int recurse) const {
  return FindFrom(start, recurse, [&](const QString& text) { return text == target; });
}

TreeItem* GenealogyData::FindItemByMemberName(const TreeModel&, TreeItem* start,
                                              const QString& target, int recurse) const {
  return FindFrom(start, recurse,
                  [&](const QString& text) { return GetItemMemberName(text) == target; });
}

TreeItem* GenealogyData::FindChartItemByName(const TreeModel&, TreeItem* start,
                                             const QString& target, int recurse) const {
  return FindFrom(start, recurse, [&](const QString& text) {
    // Compares only what stands before the first 'T': a text "ABTCD" matches the target "AB". A
    // text without one is compared whole.
    const qsizetype lineBreak = text.indexOf(u'T');
    return (lineBreak < 0 ? text : text.left(lineBreak)) == target;
  });
}

TreeItem* GenealogyData::FindItemContainingName(const TreeModel&, TreeItem* start,
                                                const QString& target, int recurse) const {
  // Converted once, outside the walk. An empty target is contained in every name, so start itself
  // matches.
  const QByteArray needle = target.toUtf8();
  return FindFrom(start, recurse, [&](const QString& text) {
    return GetItemMemberName(text).toUtf8().contains(needle);
  });
}
