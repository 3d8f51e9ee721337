// What the member commands ask of the tables rather than of the loaded maps:
// the open options leave members out of the tree and the maps (women, heirs,
// members without a birth-order word), and a name test or a branch walk that
// looked at the maps alone would miss them.
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"

bool CTreeListData::IsMemberNameTaken(const QString& name) const {
  if (theMemberMap.count(name)) return true;
  const std::optional<bool> stored =
      HasRow("select name from tre where bname=?1 and name=?2 union select name from info "
             "where bname=?1 and name=?2 ",
             {m_strGenealogy, name});
  // A table that cannot be read cannot promise the name is free.
  return !stored || *stored;
}

int CTreeListData::FirstFreeDuplicateNumber(const QString& base) const {
  for (int n = 1;; ++n)
    if (!IsMemberNameTaken(base + u'*' + QString::number(n))) return n;
}

QStringList CTreeListData::StoredDescendants(const QString& name) const {
  // Children are found by their parent's name in tre and in info alike; the
  // union stops at names already reached, so a cycle in the rows ends too.
  QStringList names;
  ForEachRow(
      "with recursive below(name) as (select ?2 "
      "union select t.name from tre t join below b on t.bname=?1 and t.up=b.name "
      "union select i.name from info i join below b on i.bname=?1 and i.up=b.name) "
      "select name from below where name<>?2 and name<>?1",
      {m_strGenealogy, name}, [&](CQXDataBase& db) { names << db.GetString("name"); });
  return names;
}
