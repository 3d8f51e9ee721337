// The frame's link to the page-number output dialog 打印输出: 家谱页码概况
// opens it in mode 0, the menu-less 家谱页码输出 and 横排页码输出 in modes 1
// and 2, and the overview and chronicle tabs' 打印输出 in mode 0 (the
// chronicle with its own text). Its 打印页码 prints the member index from
// the page records the book runs leave with the open genealogy, its 打印概况
// the genealogy's overview text or the chronicle's.
#include "app/BookFormLaunch.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "pageindex/PageIndexRun.h"
#include "pageindex/dialog/DialogPrintPage.h"
#include "print/PrintRX.h"
#include "shell/DialogLaunchers.h"
#include "store/TreeListData.h"

void CMainFrame::InstallPageIndexDialog() {
  RegisterDialog(QStringLiteral("CDialogPrintPage"), [this](const LaunchRequest& request) {
    CDialogPrintPage dialog(this);
    PageIndexSettings& settings = dialog.m_settings;
    CTreeListData* data = LaunchTree(request, tree_->TreeData());
    settings.tree = data;
    settings.genealogyName = request.genealogyName.value_or(data->GenealogyName());
    settings.outputMode = request.styleCode.value_or(0);
    settings.hasGivenText = request.givenText ? 1 : 0;
    settings.givenText = request.givenText.value_or(QString());
    ConnectConfigurations(dialog, data);

    CPrintRX rx;
    BookRunsKept& kept = RunsKept(*data);
    PageIndexRun run(rx, *data, kept.pageRecords);
    dialog.m_printNumbers = [&run, &kept](PageIndexSettings& s) {
      run.briefLineageLayout = kept.briefLineageLayout;
      run.PrintNumbers(s);
    };
    dialog.m_printOverview = [&run, &kept, data](PageIndexSettings& s) {
      run.briefLineageLayout = kept.briefLineageLayout;
      QString overview;
      data->QueryRemark(overview);
      run.PrintOverview(s, overview);
    };
    dialog.DoModal();
  });
}
