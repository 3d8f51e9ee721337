/*
 * Carries out delete, open, rename and the reload after a restore on the member tree. Delete and
 * rename refuse the name the tree holds at that moment, show a warning and then need a confirming
 * callback; a refusal returns before the tree is changed.
 */
#include "shell/GenealogyCommands.h"

#include "platform/MessageService.h"
#include "shell/OpenGenealogyCheck.h"
#include "store/TreeListData.h"

GenealogyOpenResult OpenOrDeleteGenealogy(CTreeListData& tree, const GenealogyOpenChoice& choice,
                                          const GenealogyOpenSteps& steps) {
  if (choice.remove) {
    if (choice.name == tree.GenealogyName()) {
      ShowMessage(QStringLiteral(" 不能删除在用家谱   "));
      return GenealogyOpenResult::Refused;
    }
    ShowMessage(QStringLiteral("该功能将删除家谱   !"), kWarningCaption, MessageIcon::Warning);
    // An empty callback counts as a cancel, so nothing is deleted without an explicit yes.
    if (!steps.confirmDelete || !steps.confirmDelete()) return GenealogyOpenResult::Refused;
    tree.DeleteGenealogy(choice.name);
    return GenealogyOpenResult::Deleted;
  }
  // The value 1 hides the box and any other value shows it; the box is set before the genealogy
  // loads.
  if (steps.showGenerationBox) steps.showGenerationBox(choice.options.m_nHideGeneration != 1);
  tree.OpenGenealogy(choice.name, choice.options);
  return GenealogyOpenResult::Opened;
}

bool RenameGenealogyChecked(CTreeListData& tree, const QString& oldName, const QString& newName,
                            const std::function<bool()>& confirm) {
  if (oldName == tree.GenealogyName()) {
    ShowMessage(QStringLiteral("不能修改已经打开的家谱   !"), kWarningCaption, MessageIcon::Warning);
    return false;
  }
  // Asked with the old name, since the members are still stored under it at this point.
  if (!tree.IsMemberNameFree(oldName, newName)) {
    ShowMessage(QStringLiteral("新家谱名称同族人名称相同，请修改新家谱名称  !"), kWarningCaption,
                MessageIcon::Warning);
    return false;
  }
  ShowMessage(QStringLiteral("该功能将修改家谱   !"), kWarningCaption, MessageIcon::Warning);
  if (!confirm || !confirm()) return false;
  return tree.RenameGenealogy(oldName, newName);
}

RestoredGenealogy ReloadGenealogyAfterRestore(CTreeListData& tree) {
  // Read first, so that the lookup and the load below come after the password of the replaced file
  // is known.
  tree.LoadDatabasePassword();
  if (tree.IsGenealogyOpen() && tree.GenealogyExists(tree.GenealogyName())) {
    tree.OpenGenealogy();
    return RestoredGenealogy::Reloaded;
  } else if (tree.IsGenealogyOpen()) {
    tree.CloseGenealogy();
    return RestoredGenealogy::Closed;
  }
  return RestoredGenealogy::NoneOpen;
}
