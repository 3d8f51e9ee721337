/*
 * Puts the named genealogy into the model, whole or by name only, and then applies the
 * open-genealogy test of the launcher's row.
 */
#include "DriverOpeners.h"

#include "DriverGenealogy.h"
#include "platform/MessageService.h"
#include "shell/DialogLaunchers.h"
#include "shell/OpenGenealogyCheck.h"
#include "store/TreeListData.h"

bool OpenForLauncher(int command, CTreeListData& data, const QString& genealogy, bool loadTree) {
  if (!genealogy.isEmpty()) {
    if (loadTree) {
      if (!OpenNamedGenealogy(data, genealogy)) return false;
    } else if (!data.GenealogyExists(genealogy)) {
      ShowMessage(QStringLiteral("原家谱不存在，请重新填写"));
      return false;
    } else {
      data.m_strGenealogy = genealogy;
    }
  }
  // An empty name comes straight here. A command with no row, or a row with no warning text,
  // passes untested.
  const LauncherRow* row = FindLauncher(command);
  return !row || row->warning.isEmpty() || RequireOpenGenealogy(&data, row->warning);
}
