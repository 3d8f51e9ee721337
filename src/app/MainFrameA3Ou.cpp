// The frame's link to the A3 Ou-style output dialog: 普通欧式 opens it in
// style 0; its two 打印输出 buttons print on one print surface for the
// dialog's life.
#include <QLabel>

#include "app/BookFormLaunch.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "app/PdfProgressWindow.h"
#include "print/PrintRX.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "styles/a3ou/A3OuBookRun.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/dialog/DialogEp2.h"

void CMainFrame::InstallA3OuOutputDialog() {
  RegisterDialog(QStringLiteral("CDialogEp2"), [this](const LaunchRequest& request) {
    CDialogEp2 dialog(this);
    A3OuOutputSettings& settings = dialog.m_settings;
    CTreeListData* data = LaunchTree(request, tree_->TreeData());
    ApplyLaunchRange(settings, data, request);
    settings.style = request.styleCode.value_or(0);
    ConnectConfigurations(dialog, data);

    CPrintRX rx;
    BookRunsKept& kept = RunsKept(*data);
    A3OuBookRun runs(rx, *data, kept);
    runs.showStatus = [this](const QString& text) { hint_->setText(text); };
    // The printer is chosen again after a configuration was opened.
    dialog.m_configurationOpened = [&runs] { runs.printerOpen = false; };
    dialog.m_openSurface = [&runs, &dialog](int command) {
      return runs.OpenSurface(dialog.m_settings, command == kA3OuPrintBranch);
    };
    dialog.m_run = [&dialog, &runs, &kept, data](int) {
      // A PDF print shows the side it writes; closing the window ends the
      // print with a whole document. The window goes when the print ends.
      const std::unique_ptr<CDialogPdfPage> progress =
          OpenPdfProgress(dialog, data->Config().m_nPrintPdf == 1, runs.pageStarted);
      kept.Keep(runs.RunPrepared(dialog.m_settings));
      runs.pageStarted = {};
    };
    dialog.DoModal();
  });
}
