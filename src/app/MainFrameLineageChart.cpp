// The frame's lineage chart commands: 打开世系图, 展开世系图 (家谱树输出) and
// the branch chart exports that no menu carries.
#include <QDesktopServices>
#include <QUrl>

#include "app/FormTxt.h"
#include "app/LineagePage.h"
#include "app/MainFrame.h"
#include "app/MemberTreePane.h"
#include "app/UrlOpener.h"
#include "chart/ChartPrint.h"
#include "word/BranchChartDocument.h"
#include "settings/ChartPrintSettings.h"
#include "chart/dialog/OpenChartOptionsDialog.h"
#include "platform/MessageService.h"
#include "settings/dialog/ChartSettingsOpeners.h"
#include "shell/CommandIds.h"
#include "store/TreeListData.h"

void CMainFrame::InstallLineageChart() {
  const auto page = [this] { return dynamic_cast<CLineageInfoPage*>(form_->GetPage(CFormTxt::kLineagePage)); };
  SetCommandHandler(ID_OPEN_LINEAGE_CHART, [this, page] {
    CLineageInfoPage* lineage = page();
    if (!lineage) return;
    form_->BringPageForward(CFormTxt::kLineagePage);
    CDialogGene_2 options(this);
    if (options.DoModal() != IDOK) return;
    lineage->OpenChart(tree_->TreeData(),
                       OpenChartOptions{options.m_rightToLeft, options.m_hideWomen, options.m_browseBranch});
  });
  SetCommandHandler(ID_EXPAND_LINEAGE_CHART, [this, page] {
    CLineageInfoPage* lineage = page();
    if (!lineage) return;
    lineage->ExpandChart(RunChartSettingsDialog(this, tree_->TreeData()));
    form_->BringPageForward(CFormTxt::kLineagePage);
  });
  // 打印世系图 (and 宝塔图输出): the member selected in the member tree must
  // stand in the chart; then the print settings dialog. Its OK prints the
  // branch to the printer the print dialog chooses; its hidden 打印图形
  // ending only hands over the frame and page placement, which every
  // printing run takes from the dialog again, so nothing is printed.
  SetCommandHandler(ID_PRINT_LINEAGE_CHART, [this, page] {
    CLineageInfoPage* lineage = page();
    if (!lineage) return;
    CVerticalTree& chart = lineage->Chart();
    TreeItem* start = LineageChartPrintStart(chart, tree_->TreeData());
    if (!start) return;
    const auto optionsOf = [&chart](const ChartPrintSettings& settings) {
      ChartPrintOptions options(settings);
      options.hideFemaleMark = chart.Settings().hideFemaleMark;
      return options;
    };
    // A value the chart cannot be printed with is refused at the form's OK.
    const std::optional<ChartPrintSettings> settings =
        RunChartPrintSettingsDialog(this, tree_->TreeData(), [&](const ChartPrintSettings& typed) {
          return ChartPrintRefusal(chart, tree_->TreeData(), start, optionsOf(typed));
        });
    if (!settings || settings->printKind != 0) return;
    PrintChart(chart, tree_->TreeData(), chart.PrintSurface(), start, optionsOf(*settings));
  });
  SetCommandHandler(ID_BRANCH_CHART_WORD, [this] { ExportBranchChartWord(tree_->TreeData()); });
  SetCommandHandler(ID_OPEN_BRANCH_CHART_WORD, [this] {
    const QString path = BranchChartWordFile(tree_->TreeData());
    if (!path.isEmpty()) OpenExternalUrl(QUrl::fromLocalFile(path));
  });
  SetCommandHandler(ID_BRANCH_CHART_TEXT, [this] {
    CTreeListData& data = tree_->TreeData();
    ExportBranchChartText(data, [&data] { return data.WriteBranchTextFile(); });
  });
  SetCommandHandler(ID_OPEN_MERGED_TEXT, [this] {
    const QString path = MergedTextFilePath(tree_->TreeData());
    if (!path.isEmpty()) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  });
}
