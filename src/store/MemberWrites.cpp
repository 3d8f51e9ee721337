// The writes the member commands make to one member's rows: the new tre and
// info rows, the generation name, the rename and re-parent cascade, the
// generation shift of a moved branch, the picture rows of a rename, the
// deletion of a member and the spouse list column. The helpers write inside
// the command's transaction they are given; any of them that fails marks it
// failed, so the whole command rolls back.
#include <algorithm>

#include "platform/NumberParse.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"
#include "store/WriteChecks.h"
#include "platform/MessageService.h"

namespace {

// The birth-order word the genealogy's list holds for a code; nothing when
// the list has no row for it (or it cannot be read).
std::optional<QString> StoredRankWord(const QString& genealogy, int code, bool* readable) {
  std::optional<QString> word;
  *readable = ForEachRow(
      "select name from public where bname=? and type='listnum' and v=? ", {genealogy, code},
      [&](CQXDataBase& db) { word = db.GetString("name"); });
  return word;
}

}  // namespace

bool CTreeListData::InsertTreeRow(CTransaction& tx, const QString& name, const QString& sex,
                                  const QString& parent, QString& parentId, QString& parentSex,
                                  QString& newId) {
  if (!tx.Active()) return tx.Fail();
  QString upSex;
  QString upId;
  if (const struInfo* p = FindMember(parent)) {
    upSex = p->sex;
    upId = p->id;
  }
  if (parent == m_strGenealogy) {
    upSex = m_strMale;
    upId = QStringLiteral("-1");
  }
  if (!upId.isEmpty()) {
    parentSex = upSex;
    parentId = upId;
  }
  // The id is worked out inside the write transaction from the stored rows:
  // another copy of the program may have added members since this one
  // loaded the genealogy.
  if (!RaiseMaxMemberIdToStored()) return tx.Fail();
  // The id is used up even when the row is refused below.
  ++theMaxMemberId;
  newId = QString::number(theMaxMemberId);
  // A parent that is neither a member nor the genealogy would give a row no
  // load can place.
  if (upId.isEmpty()) return tx.Fail();
  const std::optional<bool> exists =
      HasRow("select name from tre where bname=? and name=? ", {m_strGenealogy, name});
  if (!exists || *exists) return tx.Fail();
  return tx.Exec(
      "insert into tre (bname,name,sex,up,id,upsex,upid,flag ) values (?,?,?,?,?,?,?,0)",
      {m_strGenealogy, name, sex, parent, theMaxMemberId, upSex, SqlValue::Number(upId)});
}

bool CTreeListData::RaiseMaxMemberIdToStored() {
  // One max() a statement: SQLite then reads it off the end of the column's
  // index (bname, id or bname, upid) instead of walking every row; both in
  // one statement would walk them all. Texts sort above numbers, so only
  // numbers are asked for: a stray text must not hide the largest id.
  auto raise = [&](const char* sql) {
    return ForEachRow(sql, {m_strGenealogy}, [&](CQXDataBase& row) {
      theMaxMemberId = std::max(theMaxMemberId, row.GetIntValue("m"));
    });
  };
  return raise("select max(id) as m from tre where bname=? and typeof(id) in ('integer','real')") &&
         raise("select max(upid) as m from tre where bname=? and typeof(upid) in ('integer','real')");
}

std::optional<int> CTreeListData::CountChildrenAddedElsewhere(const QString& parent) const {
  int count = 0;
  const bool read = ForEachRow(
      "select name, sex, statistic from info where bname=? and up=? ", {m_strGenealogy, parent},
      [&](CQXDataBase& row) {
        const QString name = row.GetString("name");
        if (theMemberMap.count(name) || m_hiddenWomen.count(name) || m_hiddenHeirs.count(name))
          return;
        // Children the open options leave out have no item here either.
        if (m_nHideWomen == 1 && row.GetString("sex") == m_strFemale) return;
        if (m_nHideCounted == 1 && row.GetString("statistic") == u"1") return;
        ++count;
      });
  if (!read) return std::nullopt;
  return count;
}

bool CTreeListData::InsertInfoRow(CTransaction& tx, const QString& name, const QString& sex,
                                  const QString& parent, QString& gene, QString& rankText, QString& generationName,
                                  QString& mother, QString& homeAddress, QString& birthAddress,
                                  QString& father, int* birthOrder) {
  if (!tx.Active()) return tx.Fail();
  QString upSex = m_strMale;
  QString upId;
  QString upGene;
  QString mom;
  QString home;
  QString birth;
  if (const struInfo* p = FindMember(parent)) {
    upSex = p->sex;
    upId = p->id;
    upGene = p->gene;
    // With several spouses nobody can tell which one is the mother.
    mom = p->wife.contains(u',') ? QString() : p->wife;
    if (m_nDeleteFather == 0) {
      home = p->ad;
      birth = p->happy;
    }
  }
  // The birth order is worked out in the write transaction, so a child
  // another copy of the program added meanwhile is counted.
  // The new member's item does not exist yet: it comes after the children
  // the parent's item has now, and after those added elsewhere since.
  int order = 1;
  if (!upId.isEmpty()) {
    const auto node = theMemberNodeMap.find(WToI(upId));
    if (node != theMemberNodeMap.end()) order += node->second->childCount;
  }
  const std::optional<int> addedElsewhere = CountChildrenAddedElsewhere(parent);
  if (!addedElsewhere) return tx.Fail();
  order += *addedElsewhere;

  // A member whose birth-order code has no word in the genealogy's list is
  // left out of every load: the word the member is shown with now is added
  // to the list with its row.
  bool readable = false;
  const std::optional<QString> storedWord = StoredRankWord(m_strGenealogy, order, &readable);
  if (!readable) return tx.Fail();
  const auto mapped = m_rankWords.find(order);
  QString rank = mapped != m_rankWords.end() ? mapped->second
                 : storedWord                ? *storedWord
                                             : QStringLiteral("行%1").arg(order);
  const QString newGene = upGene.isEmpty() ? QStringLiteral("1") : QString::number(WToI(upGene) + 1);
  const QString geneName = GetCachedGenerationName(newGene);
  QString dad;
  if (upSex == m_strMale) {
    dad = parent;
  } else {
    mom = parent;
  }
  gene = newGene;
  rankText = rank;
  father = dad;
  if (birthOrder) *birthOrder = order;

  const std::optional<bool> exists =
      HasRow("select name from info where bname=? and name=? ", {m_strGenealogy, name});
  if (!exists || *exists) return tx.Fail();
  if (!storedWord && !tx.Exec("insert into public (bname,type,name,v) values (?,'listnum',?,?)",
                              {m_strGenealogy, rank, order}))
    return false;
  if (!tx.Exec(
          "insert into info (bname,name,sex,up,upsex,father,mother,gene,listnum,sename,ad,happy, "
          "marry ) values (?,?,?,?,?,?,?,?,?,?,?,?, ? )",
          {m_strGenealogy, name, sex, parent, upSex, dad, mom, SqlValue::Number(newGene), order,
           geneName, home, birth, QStringLiteral("已婚")}))
    return false;
  generationName = geneName;
  mother = mom;
  homeAddress = home;
  birthAddress = birth;
  return true;
}

QString CTreeListData::FillGenerationName(CTransaction& tx, const QString& member,
                                         const QString& gene) {
  QString name;
  if (!ForEachRow("select name from bf where bname=? and gene=? ",
                  {m_strGenealogy, SqlValue::Number(gene)},
                  [&](CQXDataBase& row) { name = row.GetString("name"); })) {
    tx.Fail();
    return {};
  }
  if (!name.isEmpty() && !tx.Exec("update info set sename = ? where bname=? and name= ? ",
                                  {name, m_strGenealogy, member}))
    return {};
  return name;
}

bool CTreeListData::UpdateMemberRows(CTransaction& tx, const QString& newParent, const QString& oldParent,
                                     const QString& oldName, const QString& newName,
                                     const QString& sex, const QString& id,
                                     const QString& parentId) {
  if (!tx.Active()) return tx.Fail();
  QString parentSex = m_strMale;
  if (const struInfo* p = FindMember(newParent)) {
    parentSex = p->sex;
  } else if (newParent != m_strGenealogy) {
    ShowMessage(QStringLiteral("父节点不存在，请重新填写"));
    return tx.Fail();
  }
  CQXDataBase& db = tx.Db();
  const bool ok = [&] {
    // The member's sex as stored: a change of it turns the children's father
    // into their mother or the other way round.
    QString storedSex;
    if (!ForEachRow("select sex from tre where bname=? and name=? ", {m_strGenealogy, oldName},
                    [&](CQXDataBase& row) { storedSex = row.GetString("sex"); }))
      return false;
    const bool sexChanged = !storedSex.isEmpty() && storedSex != sex;
    const bool female = sex == m_strFemale;

    bool ok;
    if (newParent == oldParent) {
      ok = db.ExecSQL("update info set name=?, sex= ?,up=?, upsex=?   where bname=? and name=? ",
                      {newName, sex, newParent, parentSex, m_strGenealogy, oldName});
    } else {
      // The new parent is one parent; the other is the parent's one spouse,
      // and unknown (empty) when the parent has several or none.
      QString spouses = GetSpouseNames(newParent);
      if (spouses.contains(u',')) spouses.clear();
      if (parentSex == m_strFemale) {
        ok = db.ExecSQL(
            "update info set name=?, sex= ?,up=?, upsex=? ,  mother=?, father =?  where bname=? and "
            "name=? ",
            {newName, sex, newParent, parentSex, newParent, spouses, m_strGenealogy, oldName});
      } else {
        ok = db.ExecSQL(
            "update info set name=?, sex= ?,up=?, upsex=? , father=?, mother= ?  where bname=? and "
            "name=? ",
            {newName, sex, newParent, parentSex, newParent, spouses, m_strGenealogy, oldName});
      }
    }
    // The children's rows: the parent's new sex, and the parent's name in the
    // column of that sex (the other parent moving to the other column).
    if (ok && sexChanged) {
      ok = db.ExecSQL(female ? QStringLiteral("update info set father=mother, mother=father where "
                                              "bname=? and up=? and father=? ")
                             : QStringLiteral("update info set father=mother, mother=father where "
                                              "bname=? and up=? and mother=? "),
                      {m_strGenealogy, oldName, oldName});
    }
    if (ok && (newName != oldName || sexChanged)) {
      ok = female ? db.ExecSQL("update info set up= ?, mother=? where bname=? and up=? ",
                               {newName, newName, m_strGenealogy, oldName})
                  : db.ExecSQL("update info set up= ?, father=? where bname=? and up=? ",
                               {newName, newName, m_strGenealogy, oldName});
    }
    ok = ok && db.ExecSQL("update info set upsex=? where bname=? and up=? ",
                          {sex, m_strGenealogy, newName});
    ok = ok && db.ExecSQL(
                   "update tre set name=?, sex= ?,id=?,up=?,upid= ?, upsex=?  where bname=? and "
                   "name=? ",
                   {newName, sex, SqlValue::Number(id), newParent, SqlValue::Number(parentId),
                    parentSex, m_strGenealogy, oldName});
    ok = ok && db.ExecSQL("update tre set up=?, upsex= ? , upid = ? where bname=? and up=? ",
                          {newName, sex, SqlValue::Number(id), m_strGenealogy, oldName});
    ok = ok && db.ExecSQL("update wife set husband=?  where bname=? and husband=? ",
                          {newName, m_strGenealogy, oldName});
    return ok;
  }();
  return ok || tx.Fail();
}

void CTreeListData::CollectGenerationShift(const TreeItem* item, int delta) {
  if (delta == 0 || !item) return;
  m_generationShift.try_emplace(GetItemMemberName(item->text), delta);
  for (const TreeItem* child = item->firstChild; child; child = TreeModel::NextBelow(child, item))
    m_generationShift.try_emplace(GetItemMemberName(child->text), delta);
}

bool CTreeListData::ApplyGenerationShift(CTransaction& tx) {
  for (const auto& [name, delta] : m_generationShift)
    if (!tx.Exec("update info set gene= gene+ ?  where bname=? and name=? ",
                 {delta, m_strGenealogy, name}))
      return false;
  return tx.Active() || tx.Fail();
}

bool CTreeListData::RenameMemberFiles(CTransaction& tx, const QString& newName,
                                      const QString& oldName) {
  static const QString kRename = QStringLiteral("update listinfo set name= ? where bname=? and name=? ");
  if (!tx.Exec(kRename, {newName, m_strGenealogy, oldName})) return false;
  const QString wife = GetMemberWife(oldName);
  if (wife.isEmpty()) return true;
  for (const QString& spouse : wife.split(u','))
    if (!tx.Exec(kRename, {newName + spouse, m_strGenealogy, oldName + spouse})) return false;
  return true;
}

void CTreeListData::RenameInMemberMap(const QString& oldName, const QString& newName) {
  QString sex;
  const auto old = theMemberMap.find(oldName);
  if (old != theMemberMap.end()) {
    struInfo moved = old->second;
    moved.name = newName;
    sex = moved.sex;
    theMemberMap.erase(old);
    theMemberMap.try_emplace(newName, std::move(moved));
  }
  // The children follow as their rows do: a mother's name in `mother`.
  const bool mother = !sex.isEmpty() && sex == m_strFemale;
  ForEachChildRecord(theMemberMap, oldName, [&](const QString&, struInfo& record) {
    record.up = newName;
    (mother ? record.mother : record.father) = newName;
  });
}

void CTreeListData::RenameInSpouseMap(const QString& oldName, const QString& newName) {
  const auto old = theSpouseMap.find(oldName);
  if (old == theSpouseMap.end()) return;
  std::vector<struInfo> spouses = old->second;
  for (struInfo& spouse : spouses) spouse.husband = newName;  // as the wife rows now say
  theSpouseMap.erase(old);
  theSpouseMap.try_emplace(newName, std::move(spouses));
}

bool CTreeListData::DeleteMemberRows(CTransaction& tx, const QString& name) {
  return tx.Exec("delete from info where bname=? and name=? ", {m_strGenealogy, name}) &&
         tx.Exec("delete from tre where bname=? and name=? ", {m_strGenealogy, name}) &&
         tx.Exec("delete from wife where bname=? and husband=? ", {m_strGenealogy, name});
}

bool CTreeListData::DeleteMemberRowsAndPictures(CTransaction& tx, const QString& name) {
  // The spouses' portraits are kept under the member's name followed by
  // the spouse's; a key that is some remaining member's own name stays.
  return tx.Exec(
             "delete from listinfo where bname=?1 and name in (select ?2 || name from wife "
             "where bname=?1 and husband=?2) and name not in (select name from tre where "
             "bname=?1 and name<>?2)",
             {m_strGenealogy, name}) &&
         DeleteMemberRows(tx, name) &&
         tx.Exec("delete from listinfo where bname=? and name=? ", {m_strGenealogy, name});
}

QString CTreeListData::UpdateWifeColumn(const QString& husband) {
  CQXDataBase db;
  if (!db.Connection()) return {};
  QStringList names;
  const bool read =
      ForEachRow("select name  from wife  where bname=? and husband =? order by marrylist ",
                 {m_strGenealogy, husband},
                 [&](CQXDataBase& row) { names << row.GetString("name"); });
  const QString list = names.join(u',');
  const bool written = read && (list.isEmpty() || [&] {
                                  CTransaction tx(db);
                                  return StillAsShown(*this, tx, {husband}) && tx.Exec(
                                             "update info set wife = ?  where bname=? and name =? ",
                                             {list, m_strGenealogy, husband}) &&
                                         tx.Commit();
                                }());
  if (!written) {
    // The caller would show a list the row does not hold.
    ReportFailedWrite(*this);
    return {};
  }
  return list;
}

void CTreeListData::RelinkAdoptedChildren(const QString&, const QString& name) {
  const struInfo* member = FindMember(name);
  if (!member) return;
  const auto node = theMemberNodeMap.find(WToI(member->id));
  if (node == theMemberNodeMap.end()) return;
  for (const TreeItem* child = node->second->firstChild; child; child = child->nextSibling) {
    const auto record = theMemberMap.find(GetItemMemberName(child->text));
    if (record == theMemberMap.end() || record->second.son2.isEmpty()) continue;
    record->second.up = name;
    record->second.father = name;
  }
}
