// The frame's link to the A3 Su-style book's dialog: its four commands run
// on one print surface for the dialog's life; a PDF print shows the page it
// writes.
#include <QLabel>

#include "app/BookFormLaunch.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "app/PdfProgressWindow.h"
#include "print/PrintRX.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "styles/a3su/A3SuBookRun.h"
#include "styles/a3su/dialog/DialogPrintSu2.h"

void CMainFrame::InstallA3SuOutputDialog() {
  RegisterDialog(QStringLiteral("CDialogPrint_su2"), [this](const LaunchRequest& request) {
    CDialogPrint_su2 dialog(this);
    A3SuOutputSettings& settings = dialog.m_settings;
    CTreeListData* data = LaunchTree(request, tree_->TreeData());
    ApplyLaunchRange(settings, data, request);
    ConnectConfigurations(dialog, data);

    CPrintRX rx;
    BookRunsKept& kept = RunsKept(*data);
    A3SuBookRun runs(rx, *data, kept);
    runs.showStatus = [this](const QString& text) { hint_->setText(text); };
    dialog.m_openSurface = [&runs, &dialog](int command) { return runs.OpenSurface(dialog.m_settings, command); };
    dialog.m_surfaceDpi = [&runs] { return runs.SurfaceDpi(); };
    // The pages a typeset pass recorded are kept with the open genealogy.
    dialog.m_pagesRecorded = [&runs](const A3SuOutputSettings& settings) { return runs.PagesRecorded(settings); };
    dialog.m_run = [&dialog, &runs, &kept, data](int command) {
      // Closing the progress window ends the print with a whole document.
      const std::unique_ptr<CDialogPdfPage> progress =
          OpenPdfProgress(dialog, data->Config().m_nPrintPdf == 1, runs.pageStarted);
      kept.Keep(runs.RunPrepared(command, dialog.m_settings));
      runs.pageStarted = {};
    };
    dialog.DoModal();
  });
}
