// Which people of the open genealogy have a stored portrait, read without
// reading any picture: members get the mark in their record (and item), other
// names (the spouse portrait keys) go into m_spousePortraits.
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

bool CTreeListData::LoadPortraitMarks() {
  m_spousePortraits.clear();
  CQXDataBase db;
  if (!db.Connection()) return false;
  if (!db.Open("select name  from  listinfo  where  bname=  ? and filename = 'default.jpg' ",
               {m_strGenealogy}))
    return false;
  for (; !db.Eof(); db.MoveNext()) {
    const QString name = db.StringAt(0);
    if (IsHiddenHeir(name)) continue;
    if (IsHiddenWoman(name)) continue;
    const auto member = theMemberMap.find(name);
    if (member == theMemberMap.end()) {
      m_spousePortraits.try_emplace(name, 1);
      continue;
    }
    // Marked without building the record: a tenth of a large genealogy has
    // portraits.
    MarkMemberPortrait(theMemberMap, member);
    bool hasId = false;
    const int id = PackedMemberId(theMemberMap, member, &hasId);
    const auto node = theMemberNodeMap.find(id);
    if (node != theMemberNodeMap.end() && hasId) node->second->portrait = true;
  }
  return !db.ReadFailed();
}

void CTreeListData::RenamePortraitMarks(const QString& oldName, const QString& newName,
                                        const QString& spouses) {
  if (const auto member = theMemberMap.find(newName);
      member != theMemberMap.end() && member->second.portrait == oldName)
    member->second.portrait = newName;
  // The spouse portraits are kept under the member's name and the spouse's.
  for (const QString& spouse : spouses.split(u',', Qt::SkipEmptyParts)) {
    const auto mark = m_spousePortraits.find(oldName + spouse);
    if (mark == m_spousePortraits.end()) continue;
    const int value = mark->second;
    m_spousePortraits.erase(mark);
    m_spousePortraits.try_emplace(newName + spouse, value);
  }
}

void CTreeListData::ForgetPortraitMarks(const QString& member, const QStringList& spouses) {
  for (const QString& spouse : spouses) m_spousePortraits.erase(member + spouse);
}
