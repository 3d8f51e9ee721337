#pragma once
#include <QString>
#include <functional>

class GenealogyData;
struct TreeItem;

// How wide the home-address side columns of a lineage line are: the widest
// over the member of `item` and his first-child line (first child, its
// first child, ...) within the block that starts at `blockStart`, each
// address taking a member spacing for every `perColumn` characters begun
// (12: the measure the sheet's first columns are placed by; a column's
// glyph count: the room the address columns take beside the member), or
// for every column `columnsOf` tells a member's address is set in (the
// flow's own breaks: a number kept whole or a glyph pushed on with the mark
// after it takes a further column). 0 for no item.
int A3SuLineageAddressColumns(const GenealogyData& tree, const TreeItem* item, int blockStart, int spacing,
                              int perColumn = 12, const std::function<int(const QString& member)>& columnsOf = {});

// The same over the first-child line below `item` only, the member himself
// not counted: 0 when he has no child.
int MeasureChildAddressColumns(const GenealogyData& tree, const TreeItem* item, int blockStart, int spacing);
