#pragma once
#include "app/ConfigurationDialogs.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"

// What every book form takes from the command that opens it, written once:
// the genealogy it prints, the generation range, and its two named-
// configuration commands.

// The tree a launch names, else the open genealogy's.
inline CTreeListData* LaunchTree(const LaunchRequest& request, CTreeListData& openTree) {
  return request.tree ? request.tree : &openTree;
}

// The genealogy and generation range a book form opens on. The style or mode
// code is each form's own field and is set by its opener.
template <class Settings>
void ApplyLaunchRange(Settings& settings, CTreeListData* tree, const LaunchRequest& request) {
  settings.tree = tree;
  settings.genealogyName = request.genealogyName.value_or(tree->GenealogyName());
  settings.lowestGeneration = request.lowestGeneration.value_or(0);
  settings.highestGeneration = request.highestGeneration.value_or(0);
}

// 保存配置 and 打开配置 of the form; an opened configuration is stored, so
// the genealogy loads it again and the form fills its controls anew.
template <class Dialog>
void ConnectConfigurations(Dialog& dialog, CTreeListData* tree) {
  dialog.m_saveConfiguration = [&dialog] { return RunSaveConfiguration(&dialog); };
  dialog.m_openConfiguration = [&dialog, tree] { return RunOpenConfiguration(&dialog, tree); };
}
