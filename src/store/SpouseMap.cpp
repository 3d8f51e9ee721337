// The spouse map of the open genealogy: each member's spouse records in
// spouse order, from one query over the genealogy's wife rows; and what
// follows a change of a member's spouses (his spouse column, record and item).
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/QXDataBase.h"
#include "store/SqlOrder.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"

bool CTreeListData::LoadSpouseMap() {
  theSpouseMap.clear();
  CQXDataBase db;
  if (!db.Connection()) return false;
  QStringList names;
  for (const SpouseColumn& column : PackedSpouseColumns()) names << QString::fromLatin1(column.name);
  // The rows are read in the table's order and grouped by husband in memory:
  // the unary + keeps SQLite from walking the husband index, whose order
  // costs a seek per row.
  if (!db.Open("select husband, " + names.join(u',') +
                   ", typeof(marrylist) as marrylist_type from wife where +bname=? ",
               {m_strGenealogy}))
    return false;
  std::vector<int> columns;
  for (const SpouseColumn& column : PackedSpouseColumns())
    columns.push_back(db.ColumnIndex(column.name));
  const int husbandColumn = db.ColumnIndex("husband");
  const int orderColumn = db.ColumnIndex("marrylist");
  const int orderType = db.ColumnIndex("marrylist_type");
  // Each row's texts back to back: the husband's, then the columns'.
  struct Row {
    std::size_t at;
    SqlOrderValue order;
  };
  std::string bytes;
  std::vector<std::uint32_t> sizes;  // 1 + columns per row
  std::vector<Row> rows;
  const std::size_t perRow = 1 + columns.size();
  for (; !db.Eof(); db.MoveNext()) {
    rows.push_back({bytes.size(), SqlOrderValue(db.TextAt(orderType), db.TextAt(orderColumn))});
    for (int index = -1; index < static_cast<int>(columns.size()); ++index) {
      const std::string_view text = db.TextAt(index < 0 ? husbandColumn : columns[index]);
      bytes.append(text);
      sizes.push_back(static_cast<std::uint32_t>(text.size()));
    }
  }
  if (db.ReadFailed()) return false;
  db.Close();
  const auto husbandOf = [&](std::size_t row) {
    return std::string_view(bytes).substr(rows[row].at, sizes[row * perRow]);
  };
  // Spouses in the order "order by husband, marrylist" gives. The first
  // bytes of each name, kept beside the row number as numbers, settle most
  // comparisons without reaching the names; the map then gets the husbands
  // in name order, its cheapest order to fill.
  struct Place {
    std::uint64_t head[2];
    std::uint32_t row;
  };
  std::vector<Place> order;
  order.reserve(rows.size());
  for (std::uint32_t row = 0; row < rows.size(); ++row) {
    Place place{{0, 0}, row};
    const std::string_view name = husbandOf(row);
    for (std::size_t i = 0; i < std::min<std::size_t>(name.size(), 16); ++i)
      place.head[i / 8] |= std::uint64_t{static_cast<unsigned char>(name[i])} << (56 - 8 * (i % 8));
    order.push_back(place);
  }
  std::stable_sort(order.begin(), order.end(), [&](const Place& a, const Place& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    if (const int c = husbandOf(a.row).compare(husbandOf(b.row))) return c < 0;
    return SqlOrderValue::Compare(rows[a.row].order, rows[b.row].order) < 0;
  });

  // The husbands' groups are packed without decoding: a husband's spouses
  // are built when someone reaches them.
  PackedTexts& texts = theSpouseMap.PackedStore();
  PackedSpouses group;
  QString currentHusband;
  std::string_view currentHusbandUtf8;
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
  for (const Place& place : order) {
    const std::uint32_t row = place.row;
    const std::string_view husbandText = husbandOf(row);
    // One name, one hidden test and one list per husband.
    if (!started || currentHusbandUtf8 != husbandText) {
      closeGroup();
      started = true;
      currentHusbandUtf8 = husbandText;
      currentHusband = QString::fromUtf8(husbandText.data(), static_cast<qsizetype>(husbandText.size()));
      hidden = IsHiddenHeir(currentHusband) || IsHiddenWoman(currentHusband);
      group = PackedSpouses{texts.Size(), 0};
    }
    if (hidden) continue;
    std::size_t at = rows[row].at + husbandText.size();
    for (std::size_t column = 1; column < perRow; ++column) {
      const std::uint32_t size = sizes[row * perRow + column];
      texts.Append(std::string_view(bytes).substr(at, size));
      at += size;
    }
    ++group.count;
  }
  closeGroup();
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
