// Whole-table row maps of the open genealogy (tre rows, info rows, birth-order
// words), loaded with one query each, and the lookups on them.
#include "platform/NumberParse.h"
#include "store/InfoDetailColumns.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

// Clears both maps before anything can fail, so after false they are empty or hold only the rows
// read so far.
bool CTreeListData::LoadTreeRowMap() {
  m_treeRowsByName.clear();
  m_treeRowsById.clear();
  CQXDataBase db;
  if (!db.Connection()) return false;
  if (!db.Open("select name,id,sex,up,upsex, upid, flag from tre where bname=? ", {m_strGenealogy}))
    return false;
  for (; !db.Eof(); db.MoveNext()) {
    struTreTable row;
    row.id = db.GetString("id");
    row.upid = db.GetString("upid");
    row.name = db.GetString("name");
    row.up = db.GetString("up");
    row.sex = db.GetString("sex");
    row.upsex = db.GetString("upsex");
    row.flag = db.GetString("flag");
    // try_emplace keeps the first row of a repeated name or id and ignores later ones.
    m_treeRowsByName.try_emplace(row.name, row);
    m_treeRowsById.try_emplace(row.id, row);
  }
  // The loop ends at the last row and also when a read breaks off; ReadFailed tells the two apart.
  return !db.ReadFailed();
}

// LoadTreeRowMap must have run for the same genealogy first, since the ids come from its map. Rows
// keep the order of the query: by gene, then by listnum, descending when m_nRightToLeft is set.
bool CTreeListData::LoadInfoRowMap() {
  m_infoRows.clear();
  CQXDataBase db;
  if (!db.Connection()) return false;
  // The text before InfoDetailColumnList() ends with a comma and the text after it begins with
  // one, so the list itself must have neither.
  const QString sql = QStringLiteral(
      "select name,sex,up,upsex,gene,wife,listnum,bdate, date2,") +
      InfoDetailColumnList() +
      QStringLiteral(", statistic, son2 from info where bname=? order by gene, ") +
      (m_nRightToLeft ? QStringLiteral("listnum desc ") : QStringLiteral("listnum  "));
  if (!db.Open(sql, {m_strGenealogy})) return false;
  for (; !db.Eof(); db.MoveNext()) {
    struInfo r;
    r.name = db.GetString("name");
    r.sex = db.GetString("sex");
    r.up = db.GetString("up");
    r.upsex = db.GetString("upsex");
    r.gene = db.GetString("gene");
    r.wife = db.GetString("wife");
    r.listnum_name = db.GetString("listnum");
    r.listnum = WToI(r.listnum_name);
    r.bdate = db.GetString("bdate");
    r.date2 = db.GetString("date2");
    // Each entry pairs a column name with a pointer to the struInfo field it fills; its column
    // must be among those selected above.
    for (const InfoDetailColumn& column : InfoDetailColumns())
      r.*column.field = db.GetString(column.name);
    r.statistic = db.GetString("statistic");
    r.son2 = db.GetString("son2");
    // Empty when no tre row has this name. It must be looked up before r is moved away below.
    r.id = GetTreeRowField(r.name, QStringLiteral("id"));
    m_infoRows.push_back(std::move(r));
  }
  return !db.ReadFailed();
}

// Reads the listnum entries of the public table, keyed by v, so that GetRankNameField can turn a
// code into its name. The first entry of a repeated code is kept.
bool CTreeListData::LoadRankNameMap() {
  m_rankNames.clear();
  CQXDataBase db;
  if (!db.Connection()) return false;
  if (!db.Open("select name,type,v,name2  from public where bname=? and type ='listnum' ",
               {m_strGenealogy}))
    return false;
  for (; !db.Eof(); db.MoveNext()) {
    struPublicTable row;
    row.type = db.GetString("type");
    row.name = db.GetString("name");
    row.v = db.GetString("v");
    row.name2 = db.GetString("name2");
    m_rankNames.try_emplace(row.v, row);
  }
  return !db.ReadFailed();
}

// Serves only the five columns compared here. An unknown name, another column and a stored empty
// value all give an empty string, so callers cannot tell them apart.
QString CTreeListData::GetTreeRowField(const QString& name, const QString& column) const {
  const auto it = m_treeRowsByName.find(name);
  if (it == m_treeRowsByName.end()) return {};
  const struTreTable& row = it->second;
  if (column == u"id") return row.id;
  if (column == u"upid") return row.upid;
  if (column == u"flag") return row.flag;
  if (column == u"up") return row.up;
  if (column == u"upsex") return row.upsex;
  return {};
}

// "listnum" is the only column answered, and it gives the entry's name, not its code.
QString CTreeListData::GetRankNameField(const QString& code, const QString& column) const {
  const auto it = m_rankNames.find(code);
  if (it == m_rankNames.end() || column != u"listnum") return {};
  return it->second.name;
}
