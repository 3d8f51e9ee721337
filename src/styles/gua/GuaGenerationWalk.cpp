#include "styles/gua/GuaGenerationWalk.h"

#include "booktext/BlockWalkers.h"
#include "store/GenealogyData.h"
#include "styles/su/SuGenerationBlocks.h"

namespace {

void CollectDescendants(GenealogyData& tree, const TreeItem* item, PrintRecordMap& map) {
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    // A tree item the member records lack has no generation to be filed under.
    if (map.AddMemberOfItem(tree, child)) RecordLayoutVisit(tree, tree.GetItemMemberName(child->text));
    CollectDescendants(tree, child, map);
  }
}

}  // namespace

const TreeItem* GuaStartItem(const GenealogyData& tree) {
  const TreeItem* selected = tree.Tree().GetSelectedItem();
  if (!selected) return nullptr;
  const bool genealogy = selected == tree.Tree().GetRootItem() ||
                         tree.GetItemMemberName(selected->text) == tree.GenealogyName();
  return genealogy ? selected->firstChild : selected;
}

void FillGuaGenerationMap(GenealogyData& tree, const TreeItem* start, PrintRecordMap& map) {
  map.Clear();
  ClearLayoutVisits(tree);
  if (!start) return;
  CollectDescendants(tree, start, map);
  map.AddMemberOfItem(tree, start);
}

std::vector<int> GuaBlockStarts(int start, int last, bool fiveGenerations) {
  const int step = fiveGenerations ? 5 : 4;
  std::vector<int> starts;
  for (const SuBlock& block : GenerationBlocks(start, last, step, step)) starts.push_back(block.first);
  return starts;
}
