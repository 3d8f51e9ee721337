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
  // Values that repeat from spouse to spouse are read once and shared.
  TextPool common;
  auto shared = [&](const char* column) { return common.Get(db.GetStringValue(column)); };
  std::vector<struInfo>* spouses = nullptr;
  QString currentHusband;
  for (; !db.Eof(); db.MoveNext()) {
    const QString husband = db.GetString("husband");
    if (IsHiddenHeir(husband)) continue;
    if (IsHiddenWoman(husband)) continue;
    struInfo r;
    r.husband = husband;
    r.name = db.GetString("name");
    r.father = shared("father");
    r.mother = shared("mother");
    r.gene = shared("gene");
    r.sename = shared("sename");
    r.name2 = db.GetString("name2");
    r.memo = db.GetString("memo");
    r.listnum_name = shared("listnum");
    r.brother = db.GetString("brother");
    r.sister = db.GetString("sister");
    r.bdate = db.GetString("bdate");
    r.date2 = db.GetString("date2");
    r.ad = shared("ad");
    r.live = shared("live");
    r.guan = shared("guan");
    r.happy = shared("happy");
    r.love = shared("love");
    r.hight = shared("hight");
    r.weight = db.GetString("weight");
    r.study = shared("study");
    r.face = db.GetString("face");
    r.marrylist = shared("marrylist");
    r.name1 = shared("name1");
    // Rows come grouped by husband: look the list up once per husband.
    if (!spouses || husband != currentHusband) {
      spouses = &theSpouseMap[husband];
      currentHusband = husband;
    }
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
