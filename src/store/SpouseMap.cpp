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
