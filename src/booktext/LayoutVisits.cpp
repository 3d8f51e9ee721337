#include "booktext/LayoutVisits.h"

#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "store/TreeModel.h"

TreeItem* MemberTreeItem(const GenealogyData& tree, const struInfo* record) {
  if (!record) return nullptr;
  const auto it = tree.theMemberNodeMap.find(WToI(record->id));
  return it == tree.theMemberNodeMap.end() ? nullptr : it->second;
}

void LayoutVisits::Record(const GenealogyData& tree, const QString& member) {
  const struInfo* record = tree.FindMember(member);
  const TreeItem* item = MemberTreeItem(tree, record);
  members_.push_back(member);
  genes_.push_back(record ? WToI(record->gene) : 0);
  parents_.push_back(item && item->firstChild ? 1 : 0);
  if (record) positions_.insert(member, static_cast<int>(members_.size()));
}

void LayoutVisits::Clear() {
  members_.clear();
  genes_.clear();
  parents_.clear();
}

const LayoutVisits& LayoutVisits::None() {
  static const LayoutVisits none;
  return none;
}
