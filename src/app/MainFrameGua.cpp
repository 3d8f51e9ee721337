// The frame's link to the Gua-style output dialog: 瓜迭家谱输出(a4纸张)
// opens it in mode 0, the menu-less 瓜迭打印输出 in mode 1; its 打印家谱
// prints the selected branch on one print surface for the dialog's life.
#include <QLabel>

#include "app/BookFormLaunch.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "app/PdfProgressWindow.h"
#include "print/PrintRX.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "styles/gua/GuaBookRun.h"
#include "styles/gua/dialog/DialogGua.h"

void CMainFrame::InstallGuaOutputDialog() {
  RegisterDialog(QStringLiteral("CDialogGua"), [this](const LaunchRequest& request) {
    CDialogGua dialog(this);
    GuaOutputSettings& settings = dialog.m_settings;
    CTreeListData* data = LaunchTree(request, tree_->TreeData());
    ApplyLaunchRange(settings, data, request);
    settings.mode = request.styleCode.value_or(0);
    ConnectConfigurations(dialog, data);

    CPrintRX rx;
    BookRunsKept& kept = RunsKept(*data);
    GuaBookRun runs(rx, *data, kept);
    runs.showStatus = [this](const QString& text) { hint_->setText(text); };
    dialog.m_openSurface = [&runs] { return runs.OpenSurface(); };
    dialog.m_surfaceDpi = [&runs] { return runs.SurfaceDpi(); };
    dialog.m_run = [&dialog, &runs, &kept, data] {
      // A PDF print shows the page it writes; closing the window ends the
      // print with a whole document. The window goes when the print ends.
      const std::unique_ptr<CDialogPdfPage> progress =
          OpenPdfProgress(dialog, data->Config().m_nPrintPdf == 1, runs.pageStarted);
      kept.Keep(runs.RunPrepared(dialog.m_settings));
      runs.pageStarted = {};
    };
    dialog.DoModal();
  });
}
