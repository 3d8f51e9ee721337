#pragma once
#include <map>
#include <vector>

#include "booktext/PrintRecord.h"

class GenealogyData;
class LayoutVisits;
struct TreeItem;

// The member the Gua-style book starts at: the item selected in the member
// tree, or the genealogy's first top-level member when the genealogy's own
// item is selected; null when nothing is selected.
const TreeItem* GuaStartItem(const GenealogyData& tree);

// The tree items of the members by generation, in the map's order.
using GuaItemsByGeneration = std::map<int, std::vector<const TreeItem*>>;

// The start member and his descendants by generation: the descendants depth
// first in tree order (each recorded in `visits`, when given, as a visit of
// a new layout pass), the start member last in his own generation and not
// visited; their tree items likewise.
void FillGuaGenerationMap(const GenealogyData& tree, const TreeItem* start, PrintRecordMap& map,
                          GuaItemsByGeneration* items = nullptr, LayoutVisits* visits = nullptr);

// The first generations of the blocks from `start` to `last`: five columns a
// page, each block beginning at the last column of the one before (1, 5,
// 9 ...), or six columns in the five-generation layout (1, 6, 11 ...). A
// start at or after the last generation still gives its one block.
std::vector<int> GuaBlockStarts(int start, int last, bool fiveGenerations);
