#pragma once
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

#include "booktext/BookPageRecords.h"

class GenealogyData;

// Table page of the database: one row per member and page of a laid-out
// book (the genealogy, the member, his father, his generation, the page).
// The books keep their pages in memory (CPageMaps); these rows are what a
// caller asks to keep beyond the run.
struct PageTableRow {
  QString member;
  QString father;
  int generation = 0;
  int page = 0;
  bool operator==(const PageTableRow&) const = default;
};

// One member's row, his father and generation as the genealogy holds them.
// False when the database could not be reached or the row not written.
bool WriteMemberPageRow(const GenealogyData& tree, const QString& member, int page);
// A row for every entry of the generation page map, generation by
// generation in key order, as one unit: all or none.
bool WritePageMapRows(const GenealogyData& tree, const BookPageRecords& records);
// The open genealogy's rows in the order written; nothing when the table
// could not be read whole.
std::optional<std::vector<PageTableRow>> ReadPageTableRows(const GenealogyData& tree);

// The initial letter of the pinyin of a level-1 GB2312 character, by the
// code ranges of its readings (lead byte x 256 + trail byte, 0xB0A1 to
// 0xD7F9); a null character for any other code (symbols, level-2
// characters, which are not ordered by reading).
QChar Gb2312InitialLetter(int code);
// The same for the first character of a text (its GB2312 bytes).
QChar InitialLetterOf(const QString& text);
