// The frame's link to the Su-style output dialog.
#include <QLabel>

#include "app/BookFormLaunch.h"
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
    CTreeListData* data = LaunchTree(request, tree_->TreeData());
    ApplyLaunchRange(settings, data, request);
    // The command without a print mode arranges nothing.
    settings.printMode = request.styleCode.value_or(-1);
    ConnectConfigurations(dialog, data);
    CSuBookRunner runner(dialog, *data, RunsKept(*data));
    runner.statusText = [this](const QString& text) { hint_->setText(text); };
    dialog.m_run = [&runner](int command) { runner.Run(command); };
    dialog.DoModal();
  });
}
