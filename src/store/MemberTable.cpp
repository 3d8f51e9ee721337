// What the member commands ask of the tables rather than of the loaded maps:
// the open options leave members out of the tree and the maps (women, heirs,
// members without a birth-order word), and a name test or a branch walk that
// looked at the maps alone would miss them.
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"

std::optional<bool> CTreeListData::IsMemberNameTaken(const QString& name) const {
  if (theMemberMap.count(name)) return true;
  // Nothing when the tables cannot be read: they cannot promise the name is
  // free, and calling it taken would send the search for a free mark on
  // forever.
  return HasRow(
      "select name from tre where bname=?1 and name=?2 union select name from info "
      "where bname=?1 and name=?2 ",
      {m_strGenealogy, name});
}

std::optional<int> CTreeListData::FirstFreeDuplicateNumber(const QString& base) const {
  for (int n = 1;; ++n) {
    const std::optional<bool> taken = IsMemberNameTaken(base + u'*' + QString::number(n));
    if (!taken) return std::nullopt;
    if (!*taken) return n;
  }
}

std::optional<QStringList> CTreeListData::StoredDescendants(const QString& name) const {
  // The tree is what tre says: a child is a row whose up names its parent.
  // The union stops at names already reached, so a cycle in the rows ends too.
  QStringList names;
  const bool read = ForEachRow(
      "with recursive below(name) as (select ?2 "
      "union select t.name from tre t join below b on t.bname=?1 and t.up=b.name) "
      "select name from below where name<>?2 and name<>?1",
      {m_strGenealogy, name}, [&](CQXDataBase& db) { names << db.GetString("name"); });
  if (!read) return std::nullopt;
  return names;
}
