#pragma once
#include <QString>

class CVerticalTree;
class GenealogyData;

// The lineage page's loaders: they empty the chart and its two maps, then add
// one item per member (the name, then "T" and one spouse per line while the
// tree shows details) under its parent's item, or under a stub named after a
// parent that is not in the chart. The genealogy and the options come from
// the member tree at the time of the call.

// The whole open genealogy from the database, in generation order and
// ascending (or descending) birth order within a family; hideWomen reads
// only the men. False when the rows could not be read.
bool LoadLineage(CVerticalTree& chart, const GenealogyData& tree, int hideWomen, bool descending);
// The branch below the member selected in the member tree (the whole tree
// when none is), from the member tree's records. False, with the warning,
// when no genealogy is open.
bool LoadLineageFromBranch(CVerticalTree& chart, const GenealogyData& tree, int hideWomen);
// The 'T'-separated lines of a text in reverse order (aTbTc: cTbTa).
QString ReverseItemLines(const QString& text);
