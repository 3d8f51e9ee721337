/*
 * Turns the member tree into the per-generation lists a Gua-style book is laid out from, and
 * splits a range of generations into page blocks. The selected tree item settles the start member;
 * the fill then empties its outputs, recurses through his descendants and files him after them.
 * Map, item lists and visits belong to the caller and are filled in the same pass.
 */
#include "styles/gua/GuaGenerationWalk.h"

#include "booktext/LayoutVisits.h"
#include "platform/NumberParse.h"
#include "store/GenealogyData.h"
#include "pages/GenerationBlocks.h"

namespace {

// Files the item's member; false for an item the member records lack (it has
// no generation to be filed under).
bool File(const GenealogyData& tree, const TreeItem* item, PrintRecordMap& map, GuaItemsByGeneration* items) {
  const PrintRecord* record = map.AddMemberOfItem(tree, item);
  if (!record) return false;
  if (items) {
    const struInfo* member = tree.FindMember(tree.GetItemMemberName(item->text));
    (*items)[member ? WToI(member->gene) : 0].push_back(item);
  }
  return true;
}

void CollectDescendants(const GenealogyData& tree, const TreeItem* item, PrintRecordMap& map,
                        GuaItemsByGeneration* items, LayoutVisits* visits) {
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) {
    // File stands first in the test so that the child is filed even when no visits are wanted.
    if (File(tree, child, map, items) && visits) visits->Record(tree, tree.GetItemMemberName(child->text));
    // A child that could not be filed is still descended into, so his own descendants keep their
    // places.
    CollectDescendants(tree, child, map, items, visits);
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

void FillGuaGenerationMap(const GenealogyData& tree, const TreeItem* start, PrintRecordMap& map,
                          GuaItemsByGeneration* items, LayoutVisits* visits) {
  // Emptied before the null test, so a missing start leaves empty outputs and not those of an
  // earlier pass.
  map.Clear();
  if (items) items->clear();
  if (visits) visits->Clear();
  if (!start) return;
  CollectDescendants(tree, start, map, items, visits);
  File(tree, start, map, items);
}

std::vector<int> GuaBlockStarts(int start, int last, bool fiveGenerations) {
  const int step = fiveGenerations ? 5 : 4;
  std::vector<int> starts;
  for (const SuBlock& block : GenerationBlocks(start, last, step, step)) starts.push_back(block.first);
  return starts;
}
