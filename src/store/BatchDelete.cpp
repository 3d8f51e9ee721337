// The tree's batch delete (批删除族人): after a protected copy of the
// database, every descendant of the selected member goes with its spouses
// and pictures, in one transaction; the member itself stays.
#include <set>

#include "store/DatabaseBackup.h"
#include "platform/MessageService.h"
#include "store/QXDataBase.h"
#include "store/Transaction.h"
#include "store/TreeListData.h"
#include "store/WriteChecks.h"

namespace {

void Warn(const char* text) {
  ShowMessage(QString::fromUtf8(text), QStringLiteral("提示"), MessageIcon::Warning);
}

}  // namespace

bool CTreeListData::DeleteDescendants(CTransaction& tx, const TreeItem* item) {
  if (!item) return true;
  for (const TreeItem* child = item->firstChild; child; child = TreeModel::NextBelow(child, item))
    if (!DeleteMemberRowsAndPictures(tx, GetItemMemberName(child->text))) return false;
  return true;
}

bool CTreeListData::OnBatchDeleteMembers() {
  if (!IsGenealogyOpen()) return Warn("请先打开族谱   !"), false;
  const TreeItem* selected = m_tree.GetSelectedItem();
  if (!selected) return Warn("请先选择族人！"), false;
  Warn("该功能将删除多个节点   !");
  if (!Confirm(Confirmation::BatchDelete, QStringLiteral("删除节点吗？"))) return false;

  if (QString failure; !BackupDatabase(nullptr, BackupKind::BeforeDestructive, QDateTime::currentDateTime(), &failure)) {
    ShowBackupFailure(failure);
    return false;
  }

  // The items give the members the tree shows; the table adds those the
  // open options left out, so no row is left without its parent.
  const QString member =
      selected->text == m_strGenealogy ? m_strGenealogy : GetItemMemberName(selected->text);
  std::set<QString> shown;
  for (const TreeItem* child = selected->firstChild; child;
       child = TreeModel::NextBelow(child, selected))
    shown.insert(GetItemMemberName(child->text));
  CQXDataBase db;
  const bool deleted = db.Connection() && [&] {
    CTransaction tx(db);
    if (!StillAsShown(*this, tx, {member})) return false;
    // A walk that could not read every row would leave children behind.
    const std::optional<QStringList> below = StoredDescendants(member);
    if (!below) return false;
    if (!DeleteDescendants(tx, selected)) return false;
    for (const QString& name : *below)
      if (!shown.count(name) && !DeleteMemberRowsAndPictures(tx, name)) return false;
    return tx.Commit();
  }();
  db.Close();
  if (!deleted) {
    ReportFailedWrite(*this);
    return false;
  }

  m_tree.BeginReset();
  m_tree.DeleteAllItems();
  const bool whole = LoadTree() && LoadSpouseMap();
  if (TreeItem* top = m_tree.GetRootItem()) m_tree.Expand(top, true);
  m_tree.EndReset();
  if (!whole) {
    CloseUnreadableGenealogy();
    OnMembersReloaded();
    return false;
  }
  OnMembersReloaded();
  Warn("批删除节点成功!");
  return true;
}

void CTreeListData::OnAddSpouse() {
  if (!IsGenealogyOpen()) return Warn("请先新建或打开族谱   !");
  TreeItem* selected = m_tree.GetSelectedItem();
  if (!selected || selected->text == m_strGenealogy) return Warn("请先选择族人   !");
  EditSpousesOf(selected);
}

void CTreeListData::EditSpousesOf(TreeItem* selected) {
  const QString member = GetItemMemberName(selected->text);
  RunSpouseDialog(member);
  const QString spouses = UpdateWifeColumn(member);
  if (spouses.isEmpty()) return;
  if (const auto record = theMemberMap.find(member); record != theMemberMap.end())
    record->second.wife = spouses;
  OnSpouseListChanged(member, spouses);
  m_strItemText = ReplaceItemSpouseText(selected, spouses);
  m_tree.SetItemText(selected, m_strItemText);
}
