// The spouse map of the open genealogy: each member's spouse records in
// spouse order, from one query over the genealogy's wife rows; and what
// follows a change of a member's spouses (his spouse column, record and item).
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/GrowingArray.h"
#include "store/KeptText.h"
#include "store/QXDataBase.h"
#include "store/SpouseRows.h"
#include "store/SqlOrder.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

bool CTreeListData::LoadSpouseMap() { return LoadSpouseMap(ReadSpouseRows(m_strGenealogy)); }

bool CTreeListData::LoadSpouseMap(SpouseRows&& read) {
  theSpouseMap.clear();
  if (!read.whole) return false;
  read.Group();
  auto& groups = read.groups;
  auto& groupHusband = read.groupHusband;
  PackedTexts& texts = theSpouseMap.PackedStore();
  texts = std::move(read.texts);

  // The husbands' groups are kept packed: a husband's spouses are built when
  // someone reaches them. A husband is nearly always a member: his key
  // shares the text of the member map's key, found by walking that map
  // beside the husbands, both in name order (a husband whose bytes and text
  // sort apart only misses the sharing). The groups read give their memory
  // back as the map takes its own.
  constexpr std::size_t kReleaseStep = std::size_t{1} << 15;
  theSpouseMap.ReservePacked(groups.size());
  auto member = std::as_const(theMemberMap).begin();
  const auto members = std::as_const(theMemberMap).end();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g % kReleaseStep == 0) {
      groups.ReleaseFront(g);
      groupHusband.ReleaseFront(g);
    }
    const std::string_view bytes = read.HusbandOf(groupHusband[g]);
    QString husband = KeptTextFromUtf8(bytes);
    while (member != members && member.Key() < husband) ++member;
    if (member != members && member.Key() == husband) husband = member.Key();
    if (IsHiddenHeir(husband) || IsHiddenWoman(husband)) continue;
    if (theSpouseMap.EmplacePacked(husband, groups[g])) continue;
    // The same husband under another spelling of his bytes: joined to his list.
    auto more = SpouseRecordTraits::Expand(texts, groups[g], husband);
    auto& list = theSpouseMap[husband];
    list.insert(list.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }
  return true;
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
