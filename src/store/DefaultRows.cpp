// The rows a genealogy starts with: its lookup lists in table public, and the
// default print-field rows.
#include "store/DefaultRows.h"

#include <sqlite3.h>

#include <optional>

#include "platform/MessageService.h"
#include "store/PrintDefaults.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

namespace {

struct ListRow {
  int v;
  const char* name;
  const char* name2;  // null: the row has none
};

constexpr ListRow kMarry[] = {{1, "已婚", nullptr}, {2, "未婚", nullptr}, {3, "离婚", nullptr},
                              {4, "再婚", nullptr}};
constexpr ListRow kStudy[] = {{1, "小学", nullptr}, {2, "中学", nullptr}, {3, "高中", nullptr},
                              {4, "大学", nullptr}, {5, "研究生", nullptr}};
constexpr ListRow kWifeList[] = {
    {100, "配", nullptr}, {101, "适配", nullptr}, {200, "妻", nullptr}, {201, "夫", nullptr},
    {1, "一", "元配"},    {2, "二", "继配"},      {3, "三", "三配"},    {4, "四", "四配"},
    {5, "五", "五配"},    {6, "六", "六配"},      {7, "七", "七配"},    {8, "八", "八配"}};
constexpr ListRow kFonts[] = {{1, "黑体", nullptr},     {2, "宋体", nullptr},
                              {3, "宋体_GB2312", nullptr}, {4, "楷体_GB2312", nullptr},
                              {5, "隶书", nullptr},     {6, "华文中宋", nullptr},
                              {7, "字典宋", nullptr},   {8, "方正小标宋_GBK", nullptr}};

bool ClearList(CTransaction& tx, const QString& genealogy, const char* type) {
  return tx.Exec("delete from  public  where bname =? and type = ? ", {genealogy, type});
}

bool InsertRow(CTransaction& tx, const QString& genealogy, const char* type, const QString& name,
               int v, const char* name2) {
  if (name2)
    return tx.Exec("insert into public (bname,type,name,v,name2) values (?,?,?,?,?)",
                      {genealogy, type, name, v, name2});
  return tx.Exec("insert into public (bname,type,name,v) values (?,?,?,?)",
                    {genealogy, type, name, v});
}

// The print font list belongs to no genealogy: its rows carry no name.
bool WriteSharedFonts(CTransaction& tx) {
  bool ok = tx.Exec("delete from public where type='word' ");
  for (const ListRow& row : kFonts)
    ok = ok && tx.Exec("insert into public (type,name,v) values ('word',?,?)",
                       {QString::fromUtf8(row.name), row.v});
  return ok;
}

template <size_t N>
bool WriteList(CTransaction& tx, const QString& genealogy, const char* type,
               const ListRow (&rows)[N]) {
  bool ok = ClearList(tx, genealogy, type);
  for (const ListRow& row : rows)
    ok = ok && InsertRow(tx, genealogy, type, QString::fromUtf8(row.name), row.v, row.name2);
  return ok;
}

}  // namespace

QString DefaultRankWord(int code) {
  if (code == 100) return QStringLiteral("行一百");
  return QStringLiteral("行") + CTreeListData::GenerationToNumeral(QString::number(code));
}

bool WriteDefaultLookupLists(CTransaction& tx, const QString& genealogy) {
  bool ok = ClearList(tx, genealogy, "listnum");
  for (int v = 1; v <= 100 && ok; ++v)
    ok = InsertRow(tx, genealogy, "listnum", DefaultRankWord(v), v, nullptr);
  ok = ok && WriteList(tx, genealogy, "marry", kMarry);
  ok = ok && WriteList(tx, genealogy, "study", kStudy);
  ok = ok && WriteList(tx, genealogy, "wifelist", kWifeList);
  return ok;
}

bool WriteFontListIfNone(CTransaction& tx) {
  const std::optional<bool> any = HasRow("select v from public where type='word' ", {});
  if (!any) return tx.Fail();
  return *any || WriteSharedFonts(tx);
}

bool FoldGenealogyFontRows(sqlite3* db) {
  // Runs as the connection is made, beside the indexes: straight on the
  // handle, so that a file found damaged or busy here says nothing and the
  // caller's own operation reports it as it always has.
  const auto exec = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; };
  sqlite3_stmt* copies = nullptr;
  if (sqlite3_prepare_v2(db, "select 1 from public where type='word' and bname is not null limit 1", -1, &copies,
                         nullptr) != SQLITE_OK)
    return false;
  const int rc = sqlite3_step(copies);
  sqlite3_finalize(copies);
  if (rc == SQLITE_DONE) return true;
  if (rc != SQLITE_ROW || !exec("BEGIN IMMEDIATE")) return false;
  // The copies of one number were changed together by the editor: the
  // oldest one stands for the font, unless the shared list has that number.
  const bool ok = exec("insert into public (type,name,v,name2) select 'word', name, v, name2 from public c "
                       "where type='word' and bname is not null and rowid = (select min(rowid) from public o "
                       "where o.type='word' and o.bname is not null and o.v is c.v) and not exists "
                       "(select 1 from public s where s.type='word' and s.bname is null and s.v is c.v)") &&
                  exec("delete from public where type='word' and bname is not null") && exec("COMMIT");
  if (!ok) exec("ROLLBACK");
  return ok;
}

namespace {

// Whether the genealogy has a row of the list; nothing when it cannot be read.
std::optional<bool> HasList(const QString& genealogy, const char* type) {
  CQXDataBase db;
  if (!db.Connection()) return std::nullopt;
  if (!db.Open("select name from public where bname =? and type = ? ", {genealogy, type}))
    return std::nullopt;
  return !db.Eof();
}

}  // namespace

bool WriteMissingDefaultLookupLists(CTransaction& tx, const QString& genealogy) {
  bool ok = true;
  auto missing = [&](const char* type) {
    const std::optional<bool> present = HasList(genealogy, type);
    if (!present) ok = tx.Fail();
    return present && !*present;
  };
  if (missing("listnum")) {
    for (int v = 1; v <= 100 && ok; ++v)
      ok = InsertRow(tx, genealogy, "listnum", DefaultRankWord(v), v, nullptr);
  }
  if (ok && missing("marry")) ok = WriteList(tx, genealogy, "marry", kMarry);
  if (ok && missing("study")) ok = WriteList(tx, genealogy, "study", kStudy);
  if (ok && missing("wifelist")) ok = WriteList(tx, genealogy, "wifelist", kWifeList);
  return ok;
}

namespace {

void FillListsReported(const QString& genealogy, bool withFonts) {
  CQXDataBase db;
  if (!db.Connection()) return;
  bool ok;
  {
    CTransaction tx(db);
    // The font builder also replaces the print font list, which every
    // genealogy shares, and any copy an older file kept under this name.
    ok = WriteDefaultLookupLists(tx, genealogy) &&
         (!withFonts || (ClearList(tx, genealogy, "word") && WriteSharedFonts(tx))) && tx.Commit();
  }
  db.Close();
  if (!ok) ShowWriteFailure();
}

}  // namespace

void CTreeListData::FillDefaultLookupLists() {
  if (m_strGenealogy.isEmpty()) return;
  FillListsReported(m_strGenealogy, false);
}

void CTreeListData::FillDefaultLookupListsForImport() {
  if (m_strGenealogy.isEmpty()) return;
  FillListsReported(m_strGenealogy, false);
}

void CTreeListData::FillDefaultLookupListsWithFonts(QString name) { FillListsReported(name, true); }

void CTreeListData::FillDefaultPrintFields() {
  // A new genealogy starts without print-field rows of its own: the rows
  // stored under 'normal' serve every genealogy.
  CQXDataBase db;
  db.Connection();
}

void CTreeListData::WriteDefaultPrintFields(QString name) {
  CQXDataBase db;
  if (!db.Connection()) return;
  bool ok;
  {
    CTransaction tx(db);
    ok = WriteDefaultFieldRows(tx, name) && tx.Commit();
  }
  db.Close();
  if (!ok) ShowWriteFailure();
}
