// The spouse map of the open genealogy: each member's spouse records in
// spouse order, from one query over the genealogy's wife rows; and what
// follows a change of a member's spouses (his spouse column, record and item).
#include <QStringList>

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

bool CTreeListData::LoadSpouseMap() {
  theSpouseMap.clear();
  CQXDataBase db;
  if (!db.Connection()) return false;
  QStringList names;
  for (const SpouseColumn& column : PackedSpouseColumns()) names << QString::fromLatin1(column.name);
  if (!db.Open("select husband, " + names.join(u',') +
                   " from wife  where bname=? order by husband, marrylist ",
               {m_strGenealogy}))
    return false;
  // The rows are packed as read, without decoding: a husband's spouses are
  // built when someone reaches them. Columns are looked up once, then read
  // by position.
  std::vector<int> columns;
  for (const SpouseColumn& column : PackedSpouseColumns())
    columns.push_back(db.ColumnIndex(column.name));
  const int husbandColumn = db.ColumnIndex("husband");
  PackedTexts& texts = theSpouseMap.PackedStore();
  PackedSpouses group;
  QString currentHusband;
  std::string currentHusbandUtf8;
  bool started = false, hidden = false;
  const auto closeGroup = [&] {
    if (!started || hidden || group.count == 0) return;
    if (theSpouseMap.EmplacePacked(currentHusband, group)) return;
    // The same husband under another spelling of his bytes: joined to his list.
    auto more = SpouseRecordTraits::Expand(texts, group, currentHusband);
    auto& list = theSpouseMap[currentHusband];
    list.insert(list.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
  };
  for (; !db.Eof(); db.MoveNext()) {
    const std::string_view husbandText = db.TextAt(husbandColumn);
    // Rows come grouped by husband: one name, one hidden test and one list
    // per husband.
    if (!started || currentHusbandUtf8 != husbandText) {
      closeGroup();
      started = true;
      currentHusbandUtf8 = husbandText;
      currentHusband = db.StringAt(husbandColumn);
      hidden = IsHiddenHeir(currentHusband) || IsHiddenWoman(currentHusband);
      group = PackedSpouses{texts.Size(), 0};
    }
    if (hidden) continue;
    for (const int column : columns) texts.Append(db.TextAt(column));
    ++group.count;
  }
  closeGroup();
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
