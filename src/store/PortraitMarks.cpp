// Which people of the open genealogy have a stored portrait, read without
// reading any picture: members get the mark in their record (and item), other
// names (the spouse portrait keys) go into m_spousePortraits.
#include "platform/NumberParse.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

void CTreeListData::LoadPortraitMarks() {
  m_spousePortraits.clear();
  CQXDataBase db;
  if (!db.Connection()) return;
  if (!db.Open("select name  from  listinfo  where  bname=  ? and filename = 'default.jpg' ",
               {m_strGenealogy}))
    return;
  for (; !db.Eof(); db.MoveNext()) {
    const QString name = db.GetString("name");
    if (IsHiddenHeir(name)) continue;
    if (IsHiddenWoman(name)) continue;
    const auto member = theMemberMap.find(name);
    if (member == theMemberMap.end()) {
      m_spousePortraits.try_emplace(name, 1);
      continue;
    }
    member->second.portrait = name;
    const auto node = theMemberNodeMap.find(WToI(member->second.id));
    if (node != theMemberNodeMap.end() && !member->second.id.isEmpty())
      node->second->portrait = true;
  }
}
