#include "exchange/BranchCollection.h"

#include <QDir>

#include "platform/NumberParse.h"
#include "platform/WorkingFolder.h"
#include "store/TreeListData.h"

namespace {

void Collect(const CTreeListData& data, const TreeItem* item, GenerationBranch& branch) {
  const QString name = data.GetItemMemberName(item->text);
  if (const struInfo* record = data.FindMember(name)) branch[WToI(record->gene)].push_back(name);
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
  for (const TreeItem* item = start->firstChild; item; item = TreeModel::NextBelow(item, start))
    Collect(data, item, branch);
  return branch;
}

QString ExchangeFolder(const QString& name) {
  const QString folder = QDir(WorkingFolder()).filePath(name);
  return QDir().mkpath(folder) ? folder : QString();
}
