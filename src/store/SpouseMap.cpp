// The spouse map of the open genealogy: each member's spouse records in
// spouse order, from one query over the genealogy's wife rows; and what
// follows a change of a member's spouses (his spouse column, record and item).
#include <QStringList>

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TextPool.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

bool CTreeListData::LoadSpouseMap() {
  theSpouseMap.clear();
  CQXDataBase db;
  if (!db.Connection()) return false;
  if (!db.Open("select husband, name,father,mother,gene,sename,name2,memo,listnum,brother,sister,"
               "bdate,date2,ad,live,guan,happy,love,hight,weight,study,face,marrylist,name1  "
               "from wife  where bname=? order by husband, marrylist ",
               {m_strGenealogy}))
    return false;
  // Values that repeat from spouse to spouse are read once and shared;
  // columns are looked up once, then read by position.
  TextPool common;
  struct Column {
    int index;
    QString struInfo::*field;
    bool repeats;
  };
  const std::pair<const char*, std::pair<QString struInfo::*, bool>> fields[] = {
      {"name", {&struInfo::name, false}},         {"father", {&struInfo::father, true}},
      {"mother", {&struInfo::mother, true}},      {"gene", {&struInfo::gene, true}},
      {"sename", {&struInfo::sename, true}},      {"name2", {&struInfo::name2, false}},
      {"memo", {&struInfo::memo, false}},         {"listnum", {&struInfo::listnum_name, true}},
      {"brother", {&struInfo::brother, false}},   {"sister", {&struInfo::sister, false}},
      {"bdate", {&struInfo::bdate, false}},       {"date2", {&struInfo::date2, false}},
      {"ad", {&struInfo::ad, true}},              {"live", {&struInfo::live, true}},
      {"guan", {&struInfo::guan, true}},          {"happy", {&struInfo::happy, true}},
      {"love", {&struInfo::love, true}},          {"hight", {&struInfo::hight, true}},
      {"weight", {&struInfo::weight, false}},     {"study", {&struInfo::study, true}},
      {"face", {&struInfo::face, false}},         {"marrylist", {&struInfo::marrylist, true}},
      {"name1", {&struInfo::name1, true}},
  };
  std::vector<Column> columns;
  for (const auto& [column, field] : fields)
    columns.push_back({db.ColumnIndex(column), field.first, field.second});
  const int husbandColumn = db.ColumnIndex("husband");
  std::vector<struInfo>* spouses = nullptr;
  QString currentHusband;
  std::string currentHusbandUtf8;
  for (; !db.Eof(); db.MoveNext()) {
    const std::string_view husbandText = db.TextAt(husbandColumn);
    // Rows come grouped by husband: one name, one hidden test and one list
    // per husband.
    const bool sameHusband = spouses && currentHusbandUtf8 == husbandText;
    if (!sameHusband) {
      currentHusbandUtf8 = husbandText;
      currentHusband = db.StringAt(husbandColumn);
      spouses = IsHiddenHeir(currentHusband) || IsHiddenWoman(currentHusband)
                    ? nullptr
                    : &theSpouseMap[currentHusband];
      if (!spouses) continue;
    }
    struInfo r;
    r.husband = currentHusband;
    for (const Column& column : columns)
      r.*column.field = column.repeats ? common.Get(db.TextAt(column.index))
                                       : db.StringAt(column.index);
    spouses->push_back(std::move(r));
  }
  return !db.ReadFailed();
}

std::optional<QString> CTreeListData::WriteSpouseColumn(CTransaction& tx, const QString& husband) {
  QStringList names;
  const bool read =
      ForEachRow("select name  from wife  where bname=? and husband =? order by marrylist ",
                 {m_strGenealogy, husband},
                 [&](CQXDataBase& row) { names << row.GetString("name"); });
  if (!read) {
    tx.Fail();
    return std::nullopt;
  }
  const QString list = names.join(u',');
  if (!tx.Exec("update info set wife = ?  where bname=? and name =? ", {list, m_strGenealogy, husband}))
    return std::nullopt;
  return list;
}

void CTreeListData::ShowMemberSpouses(const QString& member, const QString& spouses) {
  if (const auto record = theMemberMap.find(member); record != theMemberMap.end())
    record->second.wife = spouses;
  OnSpouseListChanged(member, spouses);
  TreeItem* item = FindItemByMemberName(m_tree, m_tree.GetRootItem(), member, 1);
  if (!item) return;
  m_strItemText = ReplaceItemSpouseText(item, spouses);
  m_tree.SetItemText(item, m_strItemText);
}

bool CTreeListData::IsSpouseUnchanged(const struInfo& page) const {
  const auto it = theSpouseMap.find(page.husband);
  if (it == theSpouseMap.end()) return false;
  for (const struInfo& r : it->second) {
    if (r.name == page.name && r.marrylist == page.marrylist && r.name1 == page.name1 &&
        r.father == page.father && r.mother == page.mother && r.sename == page.sename &&
        r.listnum_name == page.listnum_name && r.brother == page.brother &&
        r.sister == page.sister && r.bdate == page.bdate && r.date2 == page.date2 &&
        r.ad == page.ad && r.happy == page.happy && r.live == page.live && r.love == page.love &&
        r.hight == page.hight && r.weight == page.weight && r.face == page.face &&
        r.name2 == page.name2 && r.study == page.study && r.guan == page.guan &&
        r.memo == page.memo && r.gene == page.gene)
      return true;
  }
  return false;
}
