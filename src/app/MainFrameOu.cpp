// The frame's link to the Ou-style output dialog.
#include <QLabel>

#include "app/BookFormLaunch.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "app/OuBookRunner.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "styles/ou/dialog/DialogEp.h"

void CMainFrame::InstallOuOutputDialog() {
  RegisterDialog(QStringLiteral("CDialogEp"), [this](const LaunchRequest& request) {
    CDialogEp dialog(this);
    OuOutputSettings& settings = dialog.m_settings;
    CTreeListData* data = LaunchTree(request, tree_->TreeData());
    ApplyLaunchRange(settings, data, request);
    // The command without a style opens the classic book's form.
    settings.style = request.styleCode.value_or(0);
    ConnectConfigurations(dialog, data);
    // Both 打印输出 buttons print: to the printer, or into file/app.pdf.
    COuBookRunner runner(dialog, *data, RunsKept(*data));
    runner.statusText = [this](const QString& text) { hint_->setText(text); };
    runner.Connect();
    dialog.DoModal();
  });
}
