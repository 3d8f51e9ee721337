// The frame's link to the A3 Su-style book's dialog.
#include "app/ConfigurationDialogs.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "styles/a3su/dialog/DialogPrintSu2.h"

void CMainFrame::InstallA3SuOutputDialog() {
  RegisterDialog(QStringLiteral("CDialogPrint_su2"), [this](const LaunchRequest& request) {
    CDialogPrint_su2 dialog(this);
    A3SuOutputSettings& settings = dialog.m_settings;
    CTreeListData* data = request.tree ? request.tree : &tree_->TreeData();
    settings.tree = data;
    settings.genealogyName = request.genealogyName.value_or(data->GenealogyName());
    settings.lowestGeneration = request.lowestGeneration.value_or(0);
    settings.highestGeneration = request.highestGeneration.value_or(0);
    dialog.m_saveConfiguration = [&dialog] { return RunSaveConfiguration(&dialog); };
    // An opened configuration is stored: the genealogy loads it again.
    dialog.m_openConfiguration = [&dialog, data] { return RunOpenConfiguration(&dialog, data); };
    // The book's sheets are not laid out yet: the form opens with its four
    // commands disabled, and nothing is printed or written.
    dialog.DoModal();
  });
}
