#pragma once
#include <QString>

class CVerticalTree;
#include <functional>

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
// What the member records lack: a member's id and parent id from the member
// tree's rows, and the word of a birth-order code. The caller reads the
// tree's rows afresh for the load, so that a member added since the
// genealogy was opened has his id.
struct ChartTreeRows {
  std::function<QString(const QString& name)> id;
  std::function<QString(const QString& name)> upid;
  std::function<QString(const QString& code)> rankWord;
};
// The same from the member records, which hold no ids (a parent id the
// tree's rows lack is looked up by the parent's name). False when the
// records could not be read.
bool LoadLineageFromInfo(CVerticalTree& chart, const GenealogyData& tree, const ChartTreeRows& rows, int hideWomen);
bool LoadLineageFromInfoDescending(CVerticalTree& chart, const GenealogyData& tree, const ChartTreeRows& rows,
                                   int hideWomen);
// The branch below the member selected in the member tree (the whole tree
// when none is), from the member tree's records. False, with the warning,
// when no genealogy is open.
bool LoadLineageFromBranch(CVerticalTree& chart, const GenealogyData& tree, int hideWomen);
// The 'T'-separated lines of a text in reverse order (aTbTc: cTbTa).
QString ReverseItemLines(const QString& text);
