/*
 * Keeps page numbers as rows of table page in SystemInfo.db, and finds the pinyin initial of a
 * character from its GB2312 code. Each database function opens its own connection and reports
 * failure through its result. The two writers share one insert statement and one argument builder,
 * and the reader selects by the same genealogy name they store. The letter lookup uses no
 * database.
 */
#include "booktext/PageTableRows.h"

#include <array>
#include <string>

#include "store/GenealogyData.h"
#include "store/QXDataBase.h"
#include "store/TextConvert.h"
#include "store/Transaction.h"

namespace {

// The placeholders are filled by position, so the column order here and the value order in
// PageRowArgs must change together.
const QString kInsertPageRow = QStringLiteral("insert into page (bname, name, father, gene, page) values (?, ?, ?, ?, ?)");

SqlArgs PageRowArgs(const GenealogyData& tree, const QString& member, int page) {
  return {tree.GenealogyName(), member, tree.GetMemberFather(member), tree.GetMemberGene(member), page};
}

}  // namespace

bool WriteMemberPageRow(const GenealogyData& tree, const QString& member, int page) {
  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return false;
  return db.ExecSQL(kInsertPageRow, PageRowArgs(tree, member, page)) != 0;
}

// Rows are only added; earlier rows of the genealogy stay unless the caller deletes them first.
bool WritePageMapRows(const GenealogyData& tree, const BookPageRecords& records) {
  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return false;
  // A failed insert returns before Commit, so the rows already inserted are not kept.
  CTransaction tx(db);
  for (const auto& [generation, entries] : records.m_pageMap)
    for (const auto& [key, entry] : entries)
      if (!tx.Exec(kInsertPageRow, PageRowArgs(tree, entry.member, entry.page))) return false;
  return tx.Commit();
}

std::optional<std::vector<PageTableRow>> ReadPageTableRows(const GenealogyData& tree) {
  CQXDataBase db;
  if (!db.Connection(QStringLiteral("SystemInfo.db"))) return std::nullopt;
  if (!db.Open(QStringLiteral("select name, father, gene, page from page where bname = ? order by rowid"),
               {tree.GenealogyName()}))
    return std::nullopt;
  std::vector<PageTableRow> rows;
  for (; !db.Eof(); db.MoveNext())
    rows.push_back({db.GetString("name"), db.GetString("father"), db.GetIntValue("gene"), db.GetIntValue("page")});
  // A read error also ends the loop, so the rows gathered may be only a part. The state is taken
  // before Close and judged after it, which closes the query on both paths.
  const bool whole = !db.ReadFailed();
  db.Close();
  if (!whole) return std::nullopt;
  return rows;
}

QChar Gb2312InitialLetter(int code) {
  // The first code of each letter's readings; I, U and V begin no reading.
  struct Start {
    int code;
    char letter;
  };
  static constexpr std::array<Start, 23> kStarts{{{0xB0A1, 'A'}, {0xB0C5, 'B'}, {0xB2C1, 'C'}, {0xB4EE, 'D'},
                                                  {0xB6EA, 'E'}, {0xB7A2, 'F'}, {0xB8C1, 'G'}, {0xB9FE, 'H'},
                                                  {0xBBF7, 'J'}, {0xBFA6, 'K'}, {0xC0AC, 'L'}, {0xC2E8, 'M'},
                                                  {0xC4C3, 'N'}, {0xC5B6, 'O'}, {0xC5BE, 'P'}, {0xC6DA, 'Q'},
                                                  {0xC8BB, 'R'}, {0xC8F6, 'S'}, {0xCBFA, 'T'}, {0xCDDA, 'W'},
                                                  {0xCEF4, 'X'}, {0xD1B9, 'Y'}, {0xD4D1, 'Z'}}};
  constexpr int kLast = 0xD7F9;
  if (code < kStarts.front().code || code > kLast) return {};
  // The starts ascend and the last one not above the code wins: 0xB0C4 passes only A, 0xB0C5
  // passes A and B and gives B. The range check above ensures at least A matches.
  char letter = 0;
  for (const Start& s : kStarts)
    if (code >= s.code) letter = s.letter;
  return QChar::fromLatin1(letter);
}

QChar InitialLetterOf(const QString& text) {
  const std::string gbk = WideToAnsi(text.left(1));
  // An empty text or a character of a single byte, such as a Latin letter, has no GB2312 pair.
  if (gbk.size() < 2) return {};
  // The casts keep bytes from 0x80 up from turning negative where char is signed; 0xB0 and 0xA1
  // must join to 0xB0A1.
  return Gb2312InitialLetter((static_cast<unsigned char>(gbk[0]) << 8) | static_cast<unsigned char>(gbk[1]));
}
