// The frame's link to the print configuration dialog (command 33051).
#include "app/ConfigurationDialogs.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "settings/dialog/DialogInfoCfg.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"

void CMainFrame::InstallPrintSettingsDialog() {
  RegisterDialog(QStringLiteral("CDialogInfoCfg"), [this](const LaunchRequest& request) {
    CDialogInfoCfg dialog(this);
    dialog.m_pTreeList = request.tree ? request.tree : &tree_->TreeData();
    dialog.m_genealogyName = request.genealogyName.value_or(dialog.m_pTreeList->GenealogyName());
    dialog.m_saveConfiguration = [&dialog] { return RunSaveConfiguration(&dialog); };
    dialog.m_openConfiguration = [&dialog] {
      return RunOpenConfiguration(&dialog, dialog.m_pTreeList);
    };
    dialog.DoModal();
  });
}
