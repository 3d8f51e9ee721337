// The frame's link to the A3 Ou-style output dialog.
#include "app/ConfigurationDialogs.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "styles/a3ou/dialog/DialogEp2.h"

void CMainFrame::InstallA3OuOutputDialog() {
  RegisterDialog(QStringLiteral("CDialogEp2"), [this](const LaunchRequest& request) {
    CDialogEp2 dialog(this);
    A3OuOutputSettings& settings = dialog.m_settings;
    CTreeListData* data = request.tree ? request.tree : &tree_->TreeData();
    settings.tree = data;
    settings.genealogyName = request.genealogyName.value_or(data->GenealogyName());
    settings.style = request.styleCode.value_or(0);
    settings.lowestGeneration = request.lowestGeneration.value_or(0);
    settings.highestGeneration = request.highestGeneration.value_or(0);
    dialog.m_saveConfiguration = [&dialog] { return RunSaveConfiguration(&dialog); };
    // An opened configuration is stored: the genealogy loads it again.
    dialog.m_openConfiguration = [&dialog, data] { return RunOpenConfiguration(&dialog, data); };
    // No print run is connected yet: both 打印输出 buttons stay disabled.
    dialog.DoModal();
  });
}
