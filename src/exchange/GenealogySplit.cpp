#include "exchange/GenealogySplit.h"

#include "exchange/RowCopy.h"
#include "platform/MessageService.h"
#include "store/NameChecks.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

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
  if (data.GenealogyExists(target)) {
    ShowMessage(QStringLiteral(" 该家谱支系存在 "), AppTitle());
    return false;
  }
  CQXDataBase db;
  if (!db.Connection()) return ShowWriteFailure(), false;
  bool committed = false;
  {
    CTransaction tx(db);
    committed = tx.Active() && CopyGenealogy(data, tx, selected, target) && tx.Commit();
  }
  db.Close();
  if (!committed) return ShowWriteFailure(), false;
  data.VacuumDatabase();
  if (newName) *newName = target;
  ShowMessage(QStringLiteral("拆分家谱成功，请重新打开家谱 !"), AppTitle());
  return true;
}
