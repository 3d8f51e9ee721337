/*
 * Gates commands on an open genealogy: one function finds the warning text for a command id, the
 * other tests the tree and shows the text it is given when the test fails.
 */
#include "shell/OpenGenealogyCheck.h"

#include <map>

#include "shell/CommandIds.h"
#include "shell/DialogLaunchers.h"
#include "platform/MessageService.h"
#include "store/TreeListData.h"

bool RequireOpenGenealogy(const CTreeListData* tree, const QString& warning) {
  // A tree whose genealogy name is empty counts as closed, just like a null one.
  if (tree && !tree->GenealogyName().isEmpty()) return true;
  ShowMessage(warning, kWarningCaption, MessageIcon::Warning, MessageButtons::Ok);
  return false;
}

QString OpenGenealogyWarning(int id) {
  // The frame's own commands that test for an open genealogy first.
  static const std::map<int, QString> frameCommands = {
      {ID_EXPAND_GENEALOGY, kWarnNewOrOpenClanBook},
      {ID_COLLAPSE_GENERATION, kWarnNewOrOpenClanBook},
      {ID_ADD_SPOUSE, kWarnNewOrOpenClanBook},
      {ID_TEXT_WINDOW, kWarnNewOrOpenClanBook},
      {ID_OPEN_LINEAGE_CHART, kWarnOpenClanBookFirst},
      {ID_EXPAND_LINEAGE_CHART, kWarnOpenClanBookFirst},
      {ID_PRINT_LINEAGE_CHART, kWarnOpenClanBookFirst},
  };
  const auto it = frameCommands.find(id);
  if (it != frameCommands.end()) return it->second;
  // The frame's own table is asked first, so it wins over a launcher row with the same id.
  if (const LauncherRow* launcher = FindLauncher(id)) return launcher->warning;
  return {};
}
