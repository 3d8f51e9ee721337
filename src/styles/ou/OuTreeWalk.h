#pragma once
#include <QString>
#include <functional>
#include <limits>

class GenealogyData;
class OuPageRun;
struct BookPageRecords;
struct TreeItem;

// One item the walk reaches.
struct OuWalkStep {
  const TreeItem* item = nullptr;
  // The item's member name; empty for an item that stands for no member
  // (the genealogy's root), which the layouts give no block, row or column.
  QString member;
  bool leaf = false;  // the item has no child item
};

// The walk of the member tree that the modern, table and lineage layouts
// print in: an item before its children, the children in tree order, down
// to a generation limit, and the page each member is recorded on.
class OuTreeWalk {
 public:
  OuTreeWalk(OuPageRun& run, BookPageRecords& pages) : run_(run), pages_(pages) {}

  // Where the layouts start: the item selected in the member tree, else the
  // top of the tree (the genealogy's root).
  static const TreeItem* StartItem(const GenealogyData& tree);
  // The member an item stands for; empty for the genealogy's root.
  static QString MemberOf(const GenealogyData& tree, const TreeItem* item);

  // An item's children are walked only when the first of them is of this
  // generation or above; none is left out by default.
  int lastGeneration = std::numeric_limits<int>::max();

  // Visits `from` and the items below it; `visit` ends the walk by
  // answering false. The walk also ends when the run is aborted. It keeps
  // its own stack, so a tree of any depth is walked.
  void Walk(const TreeItem* from, const std::function<bool(const OuWalkStep&)>& visit) const;

  // The number the page stamps print on the current page: the page counter
  // + 起始页码 - 1, on either side.
  int StampPageNumber() const;
  // Records that number as the member's page, when the genealogy's
  // page-number switch ([CONTENT] PRINT_PAGE) is on.
  void RecordPage(const QString& member) const;

 private:
  bool WalksChildrenOf(const TreeItem* item) const;

  OuPageRun& run_;
  BookPageRecords& pages_;
};
