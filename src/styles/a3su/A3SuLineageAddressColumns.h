#pragma once

class GenealogyData;
struct TreeItem;

// How wide the home-address side columns of a lineage line are: the widest
// over the member of `item` and his first-child line (first child, its
// first child, ...) within the block that starts at `blockStart`, each
// address taking a member spacing for every `perColumn` characters begun
// (12: the measure the sheet's first columns are placed by; a column's
// glyph count: the room the address columns take beside the member). 0 for
// no item.
int A3SuLineageAddressColumns(const GenealogyData& tree, const TreeItem* item, int blockStart, int spacing,
                              int perColumn = 12);

// The same over the first-child line below `item` only, the member himself
// not counted: 0 when he has no child.
int MeasureChildAddressColumns(const GenealogyData& tree, const TreeItem* item, int blockStart, int spacing);
