/*
 * Tests the names typed for a new or renamed genealogy: the old name must be non-blank and exist,
 * and the new name is left to the tree's CheckNewGenealogyName.
 */
#include "shell/GenealogyNameChecks.h"

#include "platform/MessageService.h"
#include "store/TreeListData.h"

bool AcceptNewGenealogyName(const CTreeListData& tree, const QString& name) {
  return tree.CheckNewGenealogyName(name);
}

bool AcceptGenealogyRename(const CTreeListData& tree, const QString& oldName, const QString& newName) {
  if (oldName.trimmed().isEmpty()) {
    ShowMessage(QStringLiteral("名称不能为空！"));
    return false;
  }
  if (!tree.GenealogyExists(oldName)) {
    ShowMessage(QStringLiteral("原家谱不存在，请重新填写"));
    return false;
  }
  return tree.CheckNewGenealogyName(newName);
}
