/*
 * Answers member queries as rows of text in the column order of MemberQueryTitles, and deletes a
 * member's portrait row. The name query scans the tree's loaded records, while the generation and
 * relatives queries read table info through InfoRow. RunMemberQuery chooses between name and
 * generation. An empty row list means nothing matched; no value at all means the input was refused
 * or the read failed.
 */
#include "tools/MemberQuery.h"

#include <algorithm>

#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"

namespace {

// Strips only the space character; a trailing tab or line break stays.
QString WithoutTrailingBlanks(QString text) {
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

// A row of table info in the query's columns; `gene` as the query shows it.
QStringList InfoRow(CQXDataBase& db, const QString& name, const QString& gene) {
  // The order here must match MemberQueryTitles, since cells are told apart by position alone.
  // Columns are fetched by name, so the select may list them in another order but has to contain
  // each one.
  return {WithoutTrailingBlanks(name),  gene,
          db.GetString("listnum"),      db.GetString("wife"),
          db.GetString("father"),       db.GetString("mother"),
          db.GetString("study"),        db.GetString("love"),
          db.GetString("bdate"),        db.GetString("date2"),
          db.GetString("ad"),           db.GetString("ad2")};
}

}  // namespace

QStringList MemberQueryTitles() {
  return {"姓名", "世代", "排行", "妻子", "父亲", "母亲",
          "学历", "民族", "出生日期", "卒日期", "家庭地址", "墓地址"};
}

MemberQueryRows QueryMembersByName(const CTreeListData& tree, const QString& text) {
  MemberQueryRows rows;
  // A case-sensitive substring match, so an empty text would match every record; RunMemberQuery
  // calls this only with a name typed.
  for (const auto& [key, r] : tree.theMemberMap)
    if (r.name.contains(text))
      rows.push_back({WithoutTrailingBlanks(r.name), r.gene, r.listnum_name, r.wife, r.father,
                      r.mother, r.study, r.love, r.bdate, r.date2, r.ad, r.ad2});
  // The rows come out in reverse map order.
  std::reverse(rows.begin(), rows.end());
  return rows;
}

std::optional<MemberQueryRows> QueryMembersByGeneration(const QString& genealogy, int generation) {
  MemberQueryRows rows;
  const QString gene = QString::number(generation);
  // The select sorts listnum descending and the reversal below turns that round, so the rows end
  // up ascending by listnum.
  const bool read = ForEachRow(
      "select name, wife,father,mother,bdate,listnum,date2,ad,love,study ,ad2 from info "
      "where bname=? and gene=? order by listnum desc ",
      {genealogy, generation}, [&](CQXDataBase& db) { rows.push_back(InfoRow(db, db.GetString("name"), gene)); });
  // Rows gathered before a failed read are dropped, so a partial list is not taken for a full one.
  if (!read) return std::nullopt;
  std::reverse(rows.begin(), rows.end());
  return rows;
}

std::optional<MemberQueryRows> QueryMemberRelatives(const CTreeListData& tree, const QString& name) {
  const struInfo* member = tree.FindMember(name);
  const TreeModel& model = tree.Tree();
  // The tree is searched only when a record was found, so a non-null item also guarantees that
  // member is non-null for the generation read below.
  const TreeItem* item = member ? tree.FindItemByMemberName(model, model.GetRootItem(), name) : nullptr;
  if (!item) {
    ShowMessage(QStringLiteral(" 族人名称错误! "), AppTitle());
    return std::nullopt;
  }
  const int gene = WToI(member->gene);
  const TreeItem* start = item;
  // Climbs at most two levels and stops early at an item without a parent.
  for (int up = 0; up < 2 && start->parent; ++up) start = start->parent;
  MemberQueryRows rows;
  bool read = true;
  // A walk in tree order without recursion: each item's record is read, then its children, then
  // its next sibling. A failed read ends the loop.
  for (const TreeItem* at = start; at && read;) {
    const QString atName = tree.GetItemMemberName(at->text);
    read = ForEachRow("select  gene, wife,father,mother,bdate,listnum,date2,ad,love,study ,ad2  from info "
                      "where bname=? and name = ? ",
                      {tree.GenealogyName(), atName},
                      [&](CQXDataBase& db) { rows.push_back(InfoRow(db, atName, db.GetString("gene"))); });
    // Down while the children stand at most three generations below him.
    const TreeItem* child = at->firstChild;
    // For a member of generation 10, children of generation 13 are entered (13 - 10 = 3) and those
    // of generation 14 are not. Only the first child is tested; its siblings follow it unchecked.
    if (child && tree.GetMemberGene(tree.GetItemMemberName(child->text)) - gene <= 3) {
      at = child;
      continue;
    }
    while (at != start && !at->nextSibling) at = at->parent;
    // The climb stops at the start item or at an item with a next sibling. Ending at the start
    // item keeps the walk out of that item's own siblings.
    at = at == start ? nullptr : at->nextSibling;
  }
  if (!read) return std::nullopt;
  return rows;
}

std::optional<MemberQueryRows> RunMemberQuery(const CTreeListData& tree, const QString& name,
                                              const QString& generation) {
  // A typed name wins: the generation is ignored when both fields are filled.
  if (!name.isEmpty()) return QueryMembersByName(tree, name);
  if (!generation.isEmpty()) return QueryMembersByGeneration(tree.m_strGenealogy, WToI(generation));
  ShowMessage(QStringLiteral("请填写查询条件!"), AppTitle());
  return std::nullopt;
}

bool DeleteMemberPortrait(const QString& genealogy, const QString& name) {
  if (name.isEmpty()) {
    ShowMessage(QStringLiteral("请选择族人名称 !"), AppTitle());
    return false;
  }
  // Only the row stored as 'default.jpg' goes; the member's other files remain.
  if (!DeletePicturesAndCompact(
          "delete from listinfo where bname=? and name=? and filename='default.jpg' ",
          {genealogy, name})) {
    ShowWriteFailure();
    return false;
  }
  ShowMessage(QStringLiteral(" 删除成功 ！   "), AppTitle());
  return true;
}
