#include "exchange/GenealogySplit.h"

#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "exchange/RowCopy.h"
#include "platform/MessageService.h"
#include "platform/NumberParse.h"
#include "store/NameChecks.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/TreeListData.h"
#include "store/WriteChecks.h"

namespace {

// The rows of one member of the branch; the head becomes a top member of
// the new genealogy.
bool CopyMember(const CTreeListData& data, RowCopier& copier, const QString& member,
                const QString& target, bool head) {
  const QString& source = data.GenealogyName();
  const SqlArgs byName{source, member};
  const QString nameWhere = QStringLiteral("bname=? and name=?");
  bool ok = copier.Copy(QStringLiteral("listinfo"), nameWhere, byName, {{"bname", target}});
  if (const auto spouses = data.theSpouseMap.find(member); spouses != data.theSpouseMap.end()) {
    for (const struInfo& spouse : spouses->second)
      ok = ok && copier.Copy(QStringLiteral("listinfo"), nameWhere, {source, member + spouse.name},
                             {{"bname", target}});
  }
  std::map<QString, SqlValue> treValues{{"bname", target}};
  std::map<QString, SqlValue> infoValues{{"bname", target}};
  if (head) {
    treValues = {{"bname", target}, {"up", target}, {"upsex", data.m_strMale}, {"upid", -1}};
    infoValues = {{"bname", target}, {"up", target}, {"upsex", data.m_strMale}};
  }
  return ok && copier.Copy(QStringLiteral("tre"), nameWhere, byName, treValues) &&
         copier.Copy(QStringLiteral("info"), nameWhere, byName, infoValues) &&
         copier.Copy(QStringLiteral("wife"), QStringLiteral("bname=? and husband=?"), byName,
                     {{"bname", target}});
}

// A member of a branch as the tree links it: name, id and parent.
using BranchMember = std::tuple<QString, qint64, QString>;

// The branch under the head as this copy shows it; nothing when a member
// shown is not in the genealogy this copy read.
std::optional<std::set<BranchMember>> ShownBranch(const CTreeListData& data, const TreeItem* headItem) {
  std::set<BranchMember> members;
  for (const TreeItem* item = headItem; item; item = TreeModel::NextBelow(item, headItem)) {
    const QString name = data.GetItemMemberName(item->text);
    const struInfo* shown = data.FindMember(name);
    if (!shown) return std::nullopt;
    members.emplace(name, WToI64(shown->id), shown->up);
  }
  return members;
}

// A stored member of the branch, with what the open options hide by.
struct StoredMember {
  BranchMember member;
  QString parentId;  // empty: linked by the parent's name alone
  QString sex;
  QString statistic;
};

// The branch under the head member as the genealogy stores it now: the
// head and every row whose parent leads up to him (by the parent's id, or
// by his name where a row has no parent id, as the tree links them).
std::optional<std::vector<StoredMember>> StoredBranch(const QString& genealogy, const QString& head) {
  std::vector<StoredMember> members;
  const bool read = ForEachRow(
      QStringLiteral(
          "with recursive branch(id, name) as (select id, name from tre where bname=? and name=? "
          "union select t.id, t.name from tre t join branch b on t.upid=b.id "
          "or (coalesce(t.upid,'')='' and t.up=b.name) where t.bname=?) "
          "select t.name, t.id, t.up, t.upid, t.sex, i.statistic from tre t "
          "left join info i on i.bname=t.bname and i.name=t.name "
          "where t.bname=? and t.name in (select name from branch)"),
      {genealogy, head, genealogy, genealogy}, [&](CQXDataBase& db) {
        members.push_back({{db.GetString("name"), WToI64(db.GetString("id")), db.GetString("up")},
                           db.GetString("upid").trimmed(), db.GetString("sex"), db.GetString("statistic")});
      });
  if (!read) return std::nullopt;
  return members;
}

// Whether the open options leave the member out of the tree.
bool HiddenByOptions(const CTreeListData& data, const StoredMember& m) {
  return (data.m_nHideWomen == 1 && m.sex == data.m_strFemale) ||
         (data.m_nHideCounted == 1 && m.statistic == u"1") ||
         (data.m_nHideHeirs == 1 && data.m_hiddenHeirs.count(std::get<0>(m.member)));
}

// Inside the split's transaction: whether the genealogy, and the whole
// branch, is still stored as this copy shows it. Every member shown is
// stored by the same name, id and parent, and none is stored under a shown
// member but missing from the tree, other than those the open options
// leave out. Another copy may have renamed, deleted or moved a member
// since, or added one under the branch or moved one into it: rows would
// then go missing, hang under an id the new genealogy does not hold, or be
// left out of it. When not, the cause is noted for ShowWriteFailure.
bool BranchStillAsShown(const CTreeListData& data, const TreeItem* headItem) {
  if (!StillAsShown(data, {})) return false;
  const std::optional<std::set<BranchMember>> shown = ShownBranch(data, headItem);
  const std::optional<std::vector<StoredMember>> stored =
      StoredBranch(data.GenealogyName(), data.GetItemMemberName(headItem->text));
  if (!stored) return false;
  bool same = shown.has_value();
  std::set<qint64> shownIds;
  std::set<QString> shownNames;
  std::set<BranchMember> storedShown;
  if (same) {
    for (const BranchMember& m : *shown) {
      shownIds.insert(std::get<1>(m));
      shownNames.insert(std::get<0>(m));
    }
    for (const StoredMember& m : *stored) {
      const bool underShown = m.parentId.isEmpty() ? shownNames.count(std::get<2>(m.member)) > 0
                                                   : shownIds.count(WToI64(m.parentId)) > 0;
      if (shown->count(m.member)) {
        storedShown.insert(m.member);
      } else if (underShown && !HiddenByOptions(data, m)) {
        same = false;  // a member the tree would show under a shown one
      }
    }
    same = same && storedShown.size() == shown->size();
  }
  if (!same) {
    NoteChangedElsewhere();
    return false;
  }
  return true;
}

bool CopyGenealogy(const CTreeListData& data, CTransaction& tx, const TreeItem* headItem,
                   const QString& target) {
  RowCopier copier(tx);
  const QString& source = data.GenealogyName();
  const SqlArgs bySource{source};
  const QString genealogyWhere = QStringLiteral("bname=?");
  bool ok = copier.Copy(QStringLiteral("bf"), genealogyWhere, bySource, {{"bname", target}}) &&
            copier.Copy(QStringLiteral("tre"), QStringLiteral("bname=? and name=?"), {source, source},
                        {{"bname", target}, {"name", target}, {"up", target}}) &&
            copier.Copy(QStringLiteral("public"), genealogyWhere, bySource, {{"bname", target}}) &&
            copier.Copy(QStringLiteral("infocfg"), genealogyWhere, bySource, {{"bname", target}});
  ok = ok && CopyMember(data, copier, data.GetItemMemberName(headItem->text), target, true);
  for (const TreeItem* item = headItem->firstChild; ok && item;
       item = TreeModel::NextBelow(item, headItem))
    ok = CopyMember(data, copier, data.GetItemMemberName(item->text), target, false);
  return ok;
}

}  // namespace

bool ConfirmSplitByMessage() {
  return ShowMessage(QStringLiteral("拆分族谱？"), QStringLiteral("拆分族谱"), MessageIcon::Question,
                     MessageButtons::OkCancel) == IDOK;
}

bool SplitGenealogy(CTreeListData& data, const std::function<bool()>& confirm, QString* newName) {
  ShowMessage(QStringLiteral("该功能将拆分族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
  if (!confirm()) return false;
  if (!data.IsGenealogyOpen()) {
    ShowMessage(QStringLiteral("请先新建或打开族谱   !"), QStringLiteral("提示"), MessageIcon::Warning);
    return false;
  }
  const TreeItem* selected = data.Tree().GetSelectedItem();
  // The genealogy's own item is no branch: its "支系" would be a copy of all.
  if (!selected || selected == data.GenealogyRootItem() ||
      data.GetItemMemberName(selected->text) == data.GenealogyName()) {
    ShowMessage(QStringLiteral("请选择家谱分支 !"), AppTitle());
    return false;
  }
  const QString target = data.GetItemMemberName(selected->text) + QStringLiteral("支系");
  // The new genealogy's name follows the rule every genealogy name does.
  if (const QString refusal = GenealogyNameRefusal(target); !refusal.isEmpty()) {
    ShowMessage(refusal + u' ' + target, AppTitle());
    return false;
  }
  CQXDataBase db;
  if (!db.Connection()) return ShowWriteFailure(), false;
  bool committed = false;
  bool exists = false;
  {
    CTransaction tx(db);
    // Read inside the transaction: another copy may have split the same
    // branch, or changed it, since this copy read the genealogy.
    const std::optional<bool> stored = tx.Active() ? GenealogyStored(target) : std::nullopt;
    exists = stored && *stored;
    committed = stored && !exists && BranchStillAsShown(data, selected) &&
                CopyGenealogy(data, tx, selected, target) && tx.Commit();
  }
  db.Close();
  if (exists) {
    ShowMessage(QStringLiteral(" 该家谱支系存在 "), AppTitle());
    return false;
  }
  if (!committed) return ReportFailedWrite(data), false;
  data.VacuumDatabase();
  if (newName) *newName = target;
  ShowMessage(QStringLiteral("拆分家谱成功，请重新打开家谱 !"), AppTitle());
  return true;
}
