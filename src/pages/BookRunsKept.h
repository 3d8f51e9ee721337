#pragma once
#include <map>

#include "pages/BookRunRecord.h"
#include "store/BookPageRecords.h"

class GenealogyData;

// What the book runs of one open genealogy have left for the steps after
// them: the page records the page index prints from (and may empty), the
// pages the last typeset pass of the A3 and of the A4 Su book recorded, and whether a Su book was laid out
// as a brief lineage. The window (or any caller that runs books one after
// another) keeps it beside the genealogy and hands it to every run as what
// the runs before left.
struct BookRunsKept {
  BookPageRecords pageRecords;
  BookTypesetPages typeset;
  BookTypesetPages suTypeset;
  bool briefLineageLayout = false;

  // Takes what a run left in its record.
  void Keep(const BookRunRecord& record);

  // The page records the page index prints from once a run's own pages
  // are handed on to them as the pages of `book` (CPageMaps::TakeRunPages).
  BookPageRecords WithRunPages(const BookPageRecords& run, const QString& book, const GenealogyData& tree) const;

  // Nothing left by any run: a genealogy just opened.
  static const BookRunsKept& None();
};

// The kept results of each genealogy a caller prints from, for as long as
// that genealogy stays open: a genealogy opened, created or closed since
// starts with nothing kept, as its session starts with nothing.
class BookRunsKeeper {
 public:
  BookRunsKept& For(const GenealogyData& tree);

 private:
  struct Entry {
    unsigned long long session = 0;
    BookRunsKept kept;
  };
  std::map<const GenealogyData*, Entry> entries_;
};
