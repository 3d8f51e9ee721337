// The open genealogy's stored book headings, chart faces and total-genealogy
// pair: infocfg rows under its name with a fixed configuration name, the
// value in `inter`. A save replaces the whole set in one transaction, so a
// failed write keeps the rows saved before.
#include "store/PrintHeadings.h"
#include "store/PrintHeadingRows.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/NumberParse.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

namespace {

struct StoredRow {
  const char* name;  // nullptr: the row has no name
  int listnum;
};

// listnum -> inter of the genealogy's rows of one configuration name;
// nothing when they cannot all be read.
std::optional<std::map<int, QString>> ReadRows(const QString& genealogy, const char* cfgname) {
  std::map<int, QString> rows;
  const bool read = ForEachRow(
      "select name, listnum, inter, tab from infocfg where bname=? and cfgname = ? order by listnum ",
      {genealogy, cfgname},
      [&rows](CQXDataBase& db) { rows[WToI(db.GetString("listnum"))] = db.GetString("inter"); });
  if (!read) return std::nullopt;
  return rows;
}

// Copies the value of each row present into its output; an output whose row
// is absent keeps what the caller gave.
void Assign(const std::map<int, QString>& rows, std::initializer_list<std::pair<int, QString*>> outputs) {
  for (const auto& [listnum, output] : outputs) {
    const auto it = rows.find(listnum);
    if (it != rows.end() && output) *output = it->second;
  }
}

// Deletes the genealogy's rows of cfgname and writes one row per value, as
// part of tx.
bool WriteRows(CTransaction& tx, const QString& genealogy, const char* cfgname, const StoredRow* rows,
               const QString* values, size_t count) {
  bool ok = tx.Exec("delete from infocfg where bname=? and cfgname =? ", {genealogy, cfgname});
  for (size_t i = 0; ok && i < count; ++i)
    ok = rows[i].name
             ? tx.Exec("insert into infocfg ( name,listnum,inter, bname,tab, cfgname ) "
                       "values ( ?,?,?,?, '0', ? )",
                       {rows[i].name, rows[i].listnum, values[i], genealogy, cfgname})
             : tx.Exec("insert into infocfg ( cfgname,listnum,inter, bname,tab ) "
                       "values ( ?,?,?,?, '0' )",
                       {cfgname, rows[i].listnum, values[i], genealogy});
  return ok;
}

// The same all or nothing in a transaction of its own; tells the user when
// nothing could be written.
bool ReplaceRows(const QString& genealogy, const char* cfgname, const StoredRow* rows,
                 const QString* values, size_t count) {
  CQXDataBase db;
  bool written = false;
  if (db.Connection()) {
    CTransaction tx(db);
    written = WriteRows(tx, genealogy, cfgname, rows, values, count) && tx.Commit();
  }
  if (!written) ShowWriteFailure();
  return written;
}

constexpr StoredRow kHeadingRows[] = {{"家谱名称", 120}, {"堂号", 121},     {"正面日期", 122},
                                      {"反面日期", 123}, {"地址", 124},     {"卷号", 125},
                                      {"正文字体", 126}};
constexpr StoredRow kChartRows[] = {{"字体", 1}, {"配偶字体", 2}, {"排行字体", 3}};
constexpr StoredRow kGeneDifferRows[] = {{nullptr, 100}, {nullptr, 101}};

}  // namespace

bool CTreeListData::SavePrintHeadings(const PrintHeadings& h) {
  const QString values[] = {h.bookName, h.hallName, h.frontDate, h.backDate,
                            h.address,  h.volume,   h.bodyFont};
  return ReplaceRows(m_strGenealogy, "printchinese", kHeadingRows, values, std::size(values));
}

bool WritePrintHeadingRows(CTransaction& tx, const QString& genealogy, const PrintHeadings& h) {
  const QString values[] = {h.bookName, h.hallName, h.frontDate, h.backDate,
                            h.address,  h.volume,   h.bodyFont};
  return WriteRows(tx, genealogy, "printchinese", kHeadingRows, values, std::size(values));
}

void GenealogyData::LoadPrintHeadings(PrintHeadings* h) const {
  if (const auto rows = ReadRows(m_strGenealogy, "printchinese"))
    Assign(*rows, {{120, &h->bookName}, {121, &h->hallName}, {122, &h->frontDate},
                   {123, &h->backDate}, {124, &h->address}, {125, &h->volume},
                   {126, &h->bodyFont}});
}

bool CTreeListData::SaveChartFonts(const ChartFonts& fonts) {
  const QString values[] = {fonts.font, fonts.spouseFont, fonts.rankFont};
  return ReplaceRows(m_strGenealogy, "verticalTreechinese", kChartRows, values, std::size(values));
}

bool WriteChartFontRows(CTransaction& tx, const QString& genealogy, const ChartFonts& fonts) {
  const QString values[] = {fonts.font, fonts.spouseFont, fonts.rankFont};
  return WriteRows(tx, genealogy, "verticalTreechinese", kChartRows, values, std::size(values));
}

void CTreeListData::LoadChartFonts(ChartFonts* fonts) const {
  if (const auto rows = ReadRows(m_strGenealogy, "verticalTreechinese"))
    Assign(*rows, {{1, &fonts->font}, {2, &fonts->spouseFont}, {3, &fonts->rankFont}});
}

bool CTreeListData::SaveGeneDiffer(const QString& totalGeneration, const QString& totalHeading) {
  const QString values[] = {totalGeneration, totalHeading};
  return ReplaceRows(m_strGenealogy, "genediffer", kGeneDifferRows, values, std::size(values));
}

void CTreeListData::LoadGeneDiffer(QString* totalGeneration, QString* totalHeading) const {
  if (const auto rows = ReadRows(m_strGenealogy, "genediffer"))
    Assign(*rows, {{100, totalGeneration}, {101, totalHeading}});
}

int CTreeListData::Min5(int a, int b, int c, int d, int e) { return std::min({a, b, c, d, e}); }
