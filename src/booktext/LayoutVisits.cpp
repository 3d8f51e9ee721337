#include "booktext/LayoutVisits.h"

#include "store/GenealogyData.h"

void LayoutVisits::Record(const GenealogyData& tree, const QString& member) {
  members_.push_back(member);
  genes_.push_back(tree.GetMemberGene(member));
  if (tree.FindMember(member)) positions_.insert(member, static_cast<int>(members_.size()));
}

void LayoutVisits::Clear() {
  members_.clear();
  genes_.clear();
}

const LayoutVisits& LayoutVisits::None() {
  static const LayoutVisits none;
  return none;
}
