#pragma once
#include "platform/NumberParse.h"
#include "store/TreeListData.h"

// What the main window hands a page-layout form (the Su and Ou output
// settings) as it opens it on the open genealogy: the tree, its name and
// its lowest and highest generation.
template <class Settings>
void HandFormTheGenealogy(Settings& settings, CTreeListData& tree) {
  settings.tree = &tree;
  settings.genealogyName = tree.GenealogyName();
  const CTreeListData::GeneRange range = tree.GetGeneRange();
  settings.lowestGeneration = WToI(range.lowest);
  settings.highestGeneration = WToI(range.highest);
}
