// The spouse map of the open genealogy: each member's spouse records in
// spouse order, from one query over the genealogy's wife rows; and what
// follows a change of a member's spouses (his spouse column, record and item).
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
  const auto& runs = read.runs;
  const auto& rows = read.rows;
  bool inRuns = read.inRuns;
  const auto husbandOf = [&](const SpouseRows::Run& run) { return read.HusbandOf(run); };
  PackedTexts& texts = theSpouseMap.PackedStore();
  texts = std::move(read.texts);
  const std::size_t columns = PackedSpouseColumns().size();

  // Husbands in name order, the map's cheapest order to fill. The first
  // bytes of each name, kept beside the run as numbers, settle most
  // comparisons without reaching the names.
  struct Place {
    std::uint64_t head[2];
    std::uint32_t run;
  };
  std::vector<Place> order;
  order.reserve(runs.size());
  for (std::uint32_t run = 0; run < runs.size(); ++run) {
    Place place{{0, 0}, run};
    const std::string_view name = husbandOf(runs[run]);
    for (std::size_t i = 0; i < std::min<std::size_t>(name.size(), 16); ++i)
      place.head[i / 8] |= std::uint64_t{static_cast<unsigned char>(name[i])} << (56 - 8 * (i % 8));
    order.push_back(place);
  }
  std::stable_sort(order.begin(), order.end(), [&](const Place& a, const Place& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    return husbandOf(runs[a.run]) < husbandOf(runs[b.run]);
  });
  for (std::size_t i = 1; inRuns && i < order.size(); ++i)
    inRuns = husbandOf(runs[order[i - 1].run]) != husbandOf(runs[order[i].run]);

  // One group per husband: his run, or, when a husband's spouses are spread
  // over the table or out of spouse order, his rows copied together in the
  // order "order by husband, marrylist" gives into a fresh store.
  std::vector<PackedSpouses> groups;
  std::vector<std::uint32_t> groupRun;  // a run of the group's husband
  if (inRuns) {
    for (const Place& place : order) {
      groups.push_back({rows[runs[place.run].first].offset, static_cast<int>(runs[place.run].count)});
      groupRun.push_back(place.run);
    }
  } else {
    std::vector<std::uint32_t> byHusband;
    byHusband.reserve(rows.size());
    for (const Place& place : order)
      for (std::uint32_t row = runs[place.run].first, n = 0; n < runs[place.run].count; ++row, ++n)
        byHusband.push_back(row);
    std::stable_sort(byHusband.begin(), byHusband.end(), [&](std::uint32_t a, std::uint32_t b) {
      const std::string_view x = husbandOf(runs[rows[a].run]), y = husbandOf(runs[rows[b].run]);
      if (x != y) return x < y;
      return SqlOrderValue::Compare(read.orders.At(a), read.orders.At(b)) < 0;
    });
    PackedTexts together;
    for (const std::uint32_t row : byHusband) {
      const std::uint32_t run = rows[row].run;
      if (groups.empty() || husbandOf(runs[groupRun.back()]) != husbandOf(runs[run])) {
        groups.push_back({together.Size(), 0});
        groupRun.push_back(run);
      }
      ++groups.back().count;
      PackedTexts::Reader reader(texts, rows[row].offset);
      for (std::size_t column = 0; column < columns; ++column) together.Append(reader.NextUtf8());
    }
    texts = std::move(together);
  }

  // The husbands' groups are kept packed: a husband's spouses are built when
  // someone reaches them.
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const std::string_view bytes = husbandOf(runs[groupRun[g]]);
    const QString husband = KeptTextFromUtf8(bytes);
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
