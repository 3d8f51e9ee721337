/*
 * Picks the item an export starts from and walks its subtree, filing each member's stored name
 * under its generation number. It also makes the named exchange folders. The map keeps generations
 * in ascending order, whatever order the walk meets them in.
 */
#include "exchange/BranchCollection.h"

#include <QDir>

#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"

namespace {

// Only the generation is read, so no record is built for the collection.
void Collect(const CTreeListData& data, const TreeItem* item, GenerationBranch& branch) {
  const QString name = data.GetItemMemberName(item->text);
  if (data.theMemberMap.contains(name)) branch[data.GetMemberGene(name)].push_back(name);
}

}  // namespace

const TreeItem* ExportStartItem(const CTreeListData& data) {
  if (const TreeItem* selected = data.Tree().GetSelectedItem()) return selected;
  return data.GenealogyRootItem();
}

GenerationBranch CollectBranchByGeneration(const CTreeListData& data, const TreeItem* start) {
  GenerationBranch branch;
  if (!start) return branch;
  Collect(data, start, branch);
  // Passing start to each step bounds the walk to its subtree; a null start has already returned
  // an empty map.
  for (const TreeItem* item = start->firstChild; item; item = TreeModel::NextBelow(item, start))
    Collect(data, item, branch);
  return branch;
}

QString ExchangeFolder(const QString& name) {
  const QString folder = QDir(WorkingFolder()).filePath(name);
  return QDir().mkpath(folder) ? folder : QString();
}
