/*
 * Holds what book runs leave for later steps, per genealogy object and session.
 */
#include "pages/BookRunsKept.h"

#include "booktext/PageMaps.h"
#include "store/GenealogyData.h"

void BookRunsKept::Keep(const BookRunRecord& record) {
  if (record.pageRecords) pageRecords = *record.pageRecords;
  if (record.typeset) typeset = *record.typeset;
  if (record.suTypeset) suTypeset = *record.suTypeset;
  // Never cleared here: a later run without that layout leaves it true.
  if (record.briefLineageLayout) briefLineageLayout = true;
}

BookPageRecords BookRunsKept::WithRunPages(const BookPageRecords& run, const QString& book,
                                           const GenealogyData& tree) const {
  // Works on a copy, so the kept records stay unchanged.
  BookPageRecords records = pageRecords;
  CPageMaps(records, tree).TakeRunPages(run, book);
  return records;
}

const BookRunsKept& BookRunsKept::None() {
  static const BookRunsKept none;
  return none;
}

BookRunsKept& BookRunsKeeper::For(const GenealogyData& tree) {
  Entry& entry = entries_[&tree];
  // Another genealogy may reuse a closed one's address, so a changed session number discards the
  // old results.
  if (entry.session != tree.SessionNumber()) entry = Entry{tree.SessionNumber(), {}};
  return entry.kept;
}
