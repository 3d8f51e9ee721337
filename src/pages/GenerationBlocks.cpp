#include "pages/GenerationBlocks.h"

#include <algorithm>
#include <climits>

#include "booktext/LayoutVisits.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "store/MemberRecordReads.h"

namespace {

bool IsGenealogyItem(const GenealogyData& tree, const TreeItem* item) {
  return item == tree.Tree().GetRootItem() || item->text == tree.GenealogyName();
}

// Calls `fn` on each item below `item`, depth first in tree order, until it
// answers true; whether it did. With a stack of its own: a deep genealogy
// never deepens the call stack.
template <typename Fn>
bool AnyDescendant(const TreeItem* item, Fn&& fn) {
  if (!item) return false;
  std::vector<const TreeItem*> next{item->firstChild};
  while (!next.empty()) {
    const TreeItem* current = next.back();
    next.pop_back();
    if (!current) continue;
    if (fn(current)) return true;
    next.push_back(current->nextSibling);
    next.push_back(current->firstChild);
  }
  return false;
}

}  // namespace

std::vector<SuBlock> GenerationBlocks(int start, int end, int step, int span) {
  std::vector<SuBlock> blocks;
  // Generations are summed wide: a first generation near the top of int
  // must end the walk, not wrap round below the end.
  step = std::max(step, 1);
  for (long long s = start;; s += step) {
    if (s + span >= end) {
      blocks.push_back({int(s), end});
      return blocks;
    }
    blocks.push_back({int(s), int(s + span)});
  }
}

std::vector<SuBlock> SuDisjointBlocks(int start, int end) { return GenerationBlocks(start, end, 5, 4); }
std::vector<SuBlock> SuFiveGenerationBlocks(int start, int end) { return GenerationBlocks(start, end, 4, 4); }

SuRunScope SuContinuousScope(const GenealogyData& tree, int formStartGeneration, bool wholeGenealogy) {
  const TreeItem* root = tree.Tree().GetRootItem();
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  if (wholeGenealogy || !selected || IsGenealogyItem(tree, selected)) return {nullptr, root, formStartGeneration};
  // The blocks hand on the members of their first generation, who carry
  // their descendants: blocks counted from an earlier generation than the
  // member's would pass over him and all of his line but those who happen
  // to stand at a block's start.
  const struInfo* member = tree.FindMember(tree.GetItemMemberName(selected->text));
  const int generation = member ? member->gene.trimmed().toInt() : 0;
  return {selected, selected, std::max(formStartGeneration, generation)};
}

SuRunScope SuBranchScope(const GenealogyData& tree, bool currentNode) {
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  if (!selected) return {};
  const bool whole = IsGenealogyItem(tree, selected);
  const TreeItem* head = whole ? selected->firstChild : selected;
  const struInfo* member = head ? tree.FindMember(tree.GetItemMemberName(head->text)) : nullptr;
  // A member the maps do not hold has no generation: the run cannot start.
  if (!member) return {};
  const int generation = member->gene.trimmed().toInt();
  const bool fromHead = selected->text == tree.GenealogyName() || currentNode;
  SuRunScope scope;
  scope.self = !whole && currentNode ? selected : nullptr;
  scope.below = selected;
  // An imported generation may stand at the top of int: the next one stays there.
  scope.startGeneration = fromHead || generation == INT_MAX ? generation : generation + 1;
  return scope;
}

bool SuScopePlacesAnyone(const GenealogyData& tree, const SuRunScope& scope, const std::function<bool(int)>& walked) {
  if (!scope.below) return true;
  // The first member of a walked generation answers; nobody is filed and
  // no member's record is built for the question.
  const auto placed = [&tree, &walked](const TreeItem* item) {
    const std::optional<MemberFiling> member = ReadMemberFiling(tree, tree.GetItemMemberName(item->text));
    return member && walked(WToI(member->gene));
  };
  return (scope.self && placed(scope.self)) || AnyDescendant(scope.below, placed);
}

bool SuBlocksPlaceAnyone(const GenealogyData& tree, const SuRunScope& scope, const std::vector<SuBlock>& blocks) {
  return SuScopePlacesAnyone(tree, scope, [&blocks](int generation) {
    return std::any_of(blocks.begin(), blocks.end(), [generation](const SuBlock& b) { return b.first == generation; });
  });
}

bool SuGenerationsPlaceAnyone(const GenealogyData& tree, const SuRunScope& scope, int first, int last) {
  return SuScopePlacesAnyone(tree, scope, [first, last](int generation) { return generation >= first && generation <= last; });
}

bool TreeWalkReachesMember(const GenealogyData& tree) {
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  const TreeItem* from = selected ? selected : tree.Tree().GetRootItem();
  return from && (from->memberId != -1 || from->firstChild);
}

void SuGenerationMap::Build(const GenealogyData& tree, const SuRunScope& scope, LayoutVisits* visits) {
  map_.Clear();
  if (visits) visits->Clear();
  if (scope.self) FileItem(tree, scope.self, visits);
  FileDescendants(tree, scope.below, visits);
}

void SuGenerationMap::FileItem(const GenealogyData& tree, const TreeItem* item, LayoutVisits* visits) {
  const PrintRecord* record = map_.AddMemberOfItem(tree, item);
  if (record && visits) visits->Record(tree, record->name);
}

// Depth first in tree order.
void SuGenerationMap::FileDescendants(const GenealogyData& tree, const TreeItem* item, LayoutVisits* visits) {
  AnyDescendant(item, [&](const TreeItem* current) {
    FileItem(tree, current, visits);
    return false;
  });
}

QStringList SuGenerationMap::Members(int first, int last) const {
  QStringList names;
  for (const auto& [generation, records] : map_.Generations())
    if (generation >= first && generation <= last)
      for (const auto& record : records) names << record->name;
  return names;
}
