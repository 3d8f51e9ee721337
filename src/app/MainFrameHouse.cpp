// The frame's link to the printing-house Su-style book: 苏式客户家谱
// ( 印刷厂版本 ), 苏氏小五代( 印刷厂版本 ) and 苏氏直系家谱 open its form in
// modes 0, 1 and 2; its commands print on one print surface for the form's
// life.
#include <QLabel>

#include "app/BookFormLaunch.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "app/PdfProgressWindow.h"
#include "print/PrintRX.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"
#include "styles/sujp/SuJiapuBookDrivers.h"
#include "styles/sujp/SuJiapuBookRun.h"
#include "styles/sujp/dialog/DialogPrintSuJiapu.h"
#include <QLabel>

void CMainFrame::InstallHouseOutputDialog() {
  RegisterDialog(QStringLiteral("CDialogPrint_su_jiapu"), [this](const LaunchRequest& request) {
    CDialogPrint_su_jiapu dialog(this);
    SuJiapuOutputSettings& settings = dialog.m_settings;
    CTreeListData* data = LaunchTree(request, tree_->TreeData());
    ApplyLaunchRange(settings, data, request);
    settings.mode = request.styleCode.value_or(0);
    ConnectConfigurations(dialog, data);

    CPrintRX rx;
    BookRunsKept& kept = RunsKept(*data);
    CSuJiapuBookRun runs(rx, *data, kept);
    runs.showStatus = [this](const QString& text) { hint_->setText(text); };
    // An opened configuration is a new start: the next command opens the surface again.
    dialog.m_configurationOpened = [&runs] { runs.printerOpen = false; };
    // Until the styles' sheets are laid out the form's commands stay
    // disabled: nothing is opened, printed or written.
    const SuJiapuDrivers drivers = SuJiapuBookDrivers();
    if (SuJiapuCanLayOut(drivers)) dialog.m_run = [&dialog, &runs, &drivers, &kept, data](int command) {
      const SuJiapuRunKind kind = SuJiapuRunKindOf(command);
      // A PDF branch print shows the sheet it writes; closing the window
      // ends the print with a whole document.
      const bool progress = kind == SuJiapuRunKind::PrintBranch && data->Config().m_nPrintPdf == 1;
      const std::unique_ptr<CDialogPdfPage> window = OpenPdfProgress(dialog, progress, runs.pageStarted);
      kept.Keep(runs.Run(kind, dialog.m_settings, drivers));
      runs.pageStarted = {};
    };
    dialog.DoModal();
  });
}
