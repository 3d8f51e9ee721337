// The spouse map of the open genealogy: each member's spouse records in
// spouse order, from one query over the genealogy's wife rows.
#include "store/QXDataBase.h"
#include "store/TextPool.h"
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
