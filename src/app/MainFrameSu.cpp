// The frame's link to the Su-style output dialog.
#include <QLabel>

#include "app/ConfigurationDialogs.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "app/SuBookRunner.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "styles/su/dialog/DialogPrintSu.h"

void CMainFrame::InstallSuOutputDialog() {
  RegisterDialog(QStringLiteral("CDialogPrint_su"), [this](const LaunchRequest& request) {
    CDialogPrint_su dialog(this);
    SuOutputSettings& settings = dialog.m_settings;
    CTreeListData* data = request.tree ? request.tree : &tree_->TreeData();
    settings.tree = data;
    settings.genealogyName = request.genealogyName.value_or(settings.tree->GenealogyName());
    // The command without a print mode arranges nothing.
    settings.printMode = request.styleCode.value_or(-1);
    settings.lowestGeneration = request.lowestGeneration.value_or(0);
    settings.highestGeneration = request.highestGeneration.value_or(0);
    dialog.m_saveConfiguration = [&dialog] { return RunSaveConfiguration(&dialog); };
    // An opened configuration is stored: the genealogy loads it again.
    dialog.m_openConfiguration = [&dialog, data] { return RunOpenConfiguration(&dialog, data); };
    CSuBookRunner runner(dialog, *data);
    runner.statusText = [this](const QString& text) { hint_->setText(text); };
    dialog.m_run = [&runner](int command) { runner.Run(command); };
    dialog.DoModal();
  });
}
