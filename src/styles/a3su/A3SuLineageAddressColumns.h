#pragma once

class GenealogyData;
struct TreeItem;

// How wide the home-address side columns of a lineage line are: the widest
// over the member of `item` and his first-child line (first child, its
// first child, ...) within the block that starts at `blockStart`, each
// address taking a member spacing for every 12 characters begun. 0 for no
// item. `ownColumns` false leaves the member himself out (his children's
// line only).
int A3SuLineageAddressColumns(const GenealogyData& tree, const TreeItem* item, int blockStart, int spacing,
                              bool ownColumns = true);
