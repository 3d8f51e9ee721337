/*
 * Fills the lists of a layout pass, in which one index across the three vectors describes one
 * visit, and finds members' items in the tree by numeric id.
 */
#include "booktext/LayoutVisits.h"

#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "store/MemberRecordReads.h"
#include "store/TreeModel.h"

TreeItem* MemberTreeItem(const GenealogyData& tree, const struInfo* record) {
  if (!record) return nullptr;
  const auto it = tree.theMemberNodeMap.find(WToI(record->id));
  return it == tree.theMemberNodeMap.end() ? nullptr : it->second;
}

void LayoutVisits::Record(const GenealogyData& tree, const QString& member) {
  // Read without building the member's record: a pass records every member
  // before its first page.
  const std::optional<MemberFiling> record = ReadMemberFiling(tree, member);
  const auto node = record ? tree.theMemberNodeMap.find(record->id) : tree.theMemberNodeMap.end();
  const TreeItem* item = node == tree.theMemberNodeMap.end() ? nullptr : node->second;
  // All three vectors grow on every call, with 0 for what is unknown, so their indexes stay
  // aligned.
  members_.push_back(member);
  genes_.push_back(record ? WToI(record->gene) : 0);
  parents_.push_back(item && item->firstChild ? 1 : 0);
  // Taken after the push, so the first visit gets place 1; a repeated visit overwrites the earlier
  // place.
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
