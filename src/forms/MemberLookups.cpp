/*
 * Answers the member page's questions about the lookup lists and a member's relatives. Father,
 * mother and parent come from the cached records, while rank words, sibling and child lists and
 * the generation checks query the database within the tree's genealogy. A failed read makes the
 * generation checks answer false, so a save is not let through on an order nobody could verify.
 */
#include "forms/MemberLookups.h"

#include "platform/NumberParse.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"

namespace {

QString JoinedNames(const QString& sql, const SqlArgs& args) {
  QStringList names;
  // A failed read drops the names gathered so far; to the caller it looks the same as no rows.
  if (!ForEachRow(sql, args, [&](CQXDataBase& row) { names << row.GetString("name"); })) return {};
  return names.join(u',');
}

// The other children of one sex of the member's parent.
QString SiblingsOfSex(const CTreeListData& tree, const QString& member, const QString& sex) {
  // The inner select finds the parent, so the genealogy is bound twice, and name<>? leaves the
  // member out of the list.
  return JoinedNames(
      "select name from vtre where bname=? and up=(select up from tre where bname=? and name=?) "
      "and sex=? and name<>? order by listnum, id ",
      {tree.m_strGenealogy, tree.m_strGenealogy, member, sex, member});
}

}  // namespace

MemberLookupLists FillMemberLookups(CTreeListData& tree) {
  MemberLookupLists lists;
  CQXDataBase db;
  if (!db.Connection()) return lists;
  if (!db.Open("select name,type,v from public where bname=? order by type,v ", {tree.m_strGenealogy}))
    return lists;
  for (; !db.Eof(); db.MoveNext()) {
    const QString type = db.GetString("type");
    const QString name = db.GetString("name");
    if (type == u"study") {
      lists.education << name;
    } else if (type == u"marry") {
      lists.marriage << name;
    } else if (type == u"listnum") {
      lists.rank << name;
      // Also fills the tree's map from code to word. When two rows share a code the later one
      // wins, and words already in the map are not cleared first.
      tree.m_rankWords.insert_or_assign(WToI(db.GetString("v")), name);
    } else if (type == u"guan") {
      lists.occupation << name;
    } else if (type == u"gene") {
      lists.generation << name;
    }
  }
  // A failure from here on still returns the lists filled above.
  if (!db.Open("select name from bf where bname=? order by gene ", {tree.m_strGenealogy})) return lists;
  for (; !db.Eof(); db.MoveNext()) lists.generationNames << db.GetString("name");
  return lists;
}

QString GetRankCode(const CTreeListData& tree, const QString& rankName) {
  // Stays "-1" when no row has the word, so an unknown word can be told from a failed read, which
  // gives empty text.
  QString code = QStringLiteral("-1");
  if (!ForEachRow("select v from public where bname=? and type= 'listnum' and name=? ",
                  {tree.m_strGenealogy, rankName},
                  [&](CQXDataBase& row) { code = row.GetString("v"); }))
    return {};
  return code;
}

QString GetRankName(const CTreeListData& tree, const QString& code) {
  return LastValue("select name from public where bname=? and type= 'listnum' and v=? ",
                   {tree.m_strGenealogy, code}, "name");
}

QString GetFatherName(const CTreeListData& tree, const QString& member) {
  const struInfo* record = tree.FindMember(member);
  if (!record) return {};
  const struInfo* parent = tree.FindMember(record->up);
  if (!parent) return {};
  // The parent named by up can be a man or a woman. Under a woman, the father is whatever her wife
  // field holds, which may list several names.
  return parent->sex == tree.m_strMale ? record->up : parent->wife;
}

QString GetParentName(const CTreeListData& tree, const QString& member) {
  const struInfo* record = tree.FindMember(member);
  // A parent without a cached record counts as none.
  if (!record || !tree.FindMember(record->up)) return {};
  return record->up;
}

QString GetChildrenMother(const CTreeListData& tree, const QString& member) {
  const struInfo* record = tree.FindMember(member);
  if (!record) return {};
  return record->sex == tree.m_strMale ? record->wife : member;
}

bool IsGenerationBeforeChildren(const CTreeListData& tree, const QString& member, const QString& gene) {
  const int own = WToI(gene);
  bool before = true;
  if (!ForEachRow("select  name, gene  from vtre where bname=? and up=? ",
                  {tree.m_strGenealogy, member}, [&](CQXDataBase& row) {
                    // Equal is not enough: with a child in generation 5, a member in 4 passes and
                    // one in 5 fails.
                    if (WToI(row.GetString("gene")) <= own) before = false;
                  }))
    return false;
  return before;
}

bool IsGenerationAfterParent(const CTreeListData& tree, const QString& member, const QString& gene) {
  const int own = WToI(gene);
  bool after = true;
  if (!ForEachRow("select gene from info where bname=? and name=? ",
                  {tree.m_strGenealogy, GetParentName(tree, member)}, [&](CQXDataBase& row) {
                    // Against a parent in generation 3, 3 fails and 4 passes. With no parent row
                    // found the answer stays true.
                    if (WToI(row.GetString("gene")) >= own) after = false;
                  }))
    return false;
  return after;
}

QString GetNextMemberId(const CTreeListData& tree, const QString& member) {
  const QString id = tree.QueryMemberId(member);
  // One above the member's own id, so "12" gives "13"; an empty id stays empty instead of turning
  // into a number.
  return id.isEmpty() ? QString() : QString::number(WToI(id) + 1);
}

QString GetChildrenList(const CTreeListData& tree, const QString& member) {
  return JoinedNames("select name from vtre where bname=? and up=? order by listnum, id ",
                     {tree.m_strGenealogy, member});
}

QString GetBrothersList(const CTreeListData& tree, const QString& member) {
  return SiblingsOfSex(tree, member, tree.m_strMale);
}

QString GetSistersList(const CTreeListData& tree, const QString& member) {
  return SiblingsOfSex(tree, member, tree.m_strFemale);
}
