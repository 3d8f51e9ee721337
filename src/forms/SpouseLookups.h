#pragma once
#include <QString>
#include <QStringList>

// The words the spouse page offers and the codes behind them, from the
// lookup rows (table public) and generation names (table bf) of one
// genealogy.

// The entries of the page's lookup boxes, in the order the rows are read.
struct SpouseLookupLists {
  QStringList orders;           // 'wifelist' words, without the print words
  QStringList educations;       // 'study'
  QStringList generations;      // 'gene'
  QStringList occupations;      // 'guan'
  QStringList ranks;            // 'listnum'
  QStringList generationNames;  // bf
};

// Empty lists when the rows cannot be read; a failed second query leaves
// only the generation names empty.
SpouseLookupLists ReadSpouseLookupLists(const QString& genealogy);

// The code of a word: "-1" when no row has it, empty when the rows cannot
// be read. Of several rows the last one read counts.
QString LookupRankCode(const QString& genealogy, const QString& word);
QString LookupSpouseOrderCode(const QString& genealogy, const QString& word);
// The word of a code: empty when none or when the rows cannot be read.
QString LookupRankName(const QString& genealogy, const QString& code);
QString LookupSpouseOrderName(const QString& genealogy, const QString& code);

// The first entry that begins with `prefix`, as a list box's own prefix
// search selects it; empty when none does or the prefix is empty (nothing
// to look for: the box is left without a selection).
QString FirstEntryStartingWith(const QStringList& entries, const QString& prefix);
