#include "styles/ou/OuBookRun.h"

#include "booktext/PageMaps.h"
#include "pages/BookSurface.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"
#include "store/GenealogyData.h"
#include "styles/ou/OuBiographies.h"
#include "styles/ou/OuClassicDriver.h"
#include "styles/ou/OuColumnContext.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuOutputSettings.h"
#include "styles/ou/OuTableDriver.h"
#include "styles/su/SuGenerationBlocks.h"

namespace {

const char16_t kNotPrintable[] = u"该版式暂不能打印，打印未开始！";
const char16_t kNothingToPrint[] = u"没有可打印的族人！";
const char16_t kPdfWritten[] = u"输出文件 app.pdf， 文件保存到file目录！， ";
const char16_t kPdfStatus[] =
    u"温馨提示:点击左边世系图的节点,在右侧族人信息窗口完善族人其他信息;右击该节点修改,改动家族关系;"
    u"右击该节点完成创建、修改、删除操作";

}  // namespace

QString OuUnprintableLayout(const OuOutputSettings& s, bool branch) {
  // The layouts whose drivers are not part of this program yet refuse
  // before the surface is opened: no empty document, no success reported.
  static const int kLayoutBoxes[] = {kOuModernLayout, kOuLineageLayout, kOuFamilyLayout,
                                     kOuSideBySide,   kOuSpousePages,   kOuPrintPortraits};
  for (int box : kLayoutBoxes)
    if (s.form.Checked(box)) return QString::fromUtf16(kNotPrintable);
  if (branch && s.style == 8) return QString::fromUtf16(kNotPrintable);
  return {};
}

bool OuBookRun::OpenSurface(const OuOutputSettings& s, bool branch) {
  refusal_ = OuUnprintableLayout(s, branch);
  if (!refusal_.isEmpty()) {
    ShowMessage(refusal_, AppTitle());
    return false;
  }
  const bool pdf = tree_.Config().m_nPrintPdf != 0;
  rx_.outputMode = pdf ? 1 : 0;
  // The printer is chosen once while the dialog is open; a PDF file is
  // started on every run.
  if (printerOpen && !pdf) return true;
  if (rx_.OpenPrinter(QString(), 1) < 0) {
    refusal_ = QStringLiteral(" 打印机打开失败！ ");
    ShowMessage(refusal_, AppTitle());
    return false;
  }
  printerOpen = true;
  return true;
}

OuRunResult OuBookRun::Run(OuOutputSettings& s, bool branch) {
  refusal_.clear();
  if (!s.PrepareRun(branch, [this, &s, branch] { return OpenSurface(s, branch); })) {
    OuRunResult refused;
    refused.message = refusal_;
    return refused;
  }
  return RunPrepared(s);
}

OuRunResult OuBookRun::RunPrepared(OuOutputSettings& s) {
  OuRunResult result;
  const bool branch = s.branchMode == 1;
  const bool pdf = tree_.Config().m_nPrintPdf != 0;
  const PrintConfig& config = tree_.Config();
  const OuLayoutValues& v = s.layout;
  ConfigureBookSurface(rx_, config, v.fontFace, v.memberSpacing, v.nameFontSize);

  // The classic styles number no pages of their own: the page table and
  // the index numbering start afresh.
  CPageMaps maps(pageRecords, tree_);
  maps.DeletePageTable();
  maps.ResetIndexNumber();

  OuPageRun run(rx_, tree_, v, config);
  run.pageStarted = pageStarted;
  run.StartRun();
  OuColumnContext columns(rx_, run.values, tree_, run.config, run.columnState);
  columns.style = s.style;
  columns.minGeneration = s.lowestGeneration;
  columns.genealogyName = s.genealogyName;
  columns.pages = &pageRecords;
  const OuBiographies biographies(tree_, run.config, run.values, s.style);

  SuRunScope scope = branch ? SuBranchScope(tree_, v.currentNode) : SuContinuousScope(tree_, v.startGeneration, false);
  SuGenerationMap map;
  if (scope.below) map.Build(tree_, scope);
  OuClassicDriver driver(run, columns, biographies, pageRecords, result.places);
  // The table styles: 表格版式, 表格配偶 and the register tables.
  const bool opened = OuPrintsTables(s) ? PrintOuTables(run, biographies, pageRecords, s, scope, map, result.places)
                                        : scope.below && driver.PrintClassic(map.Map(), scope.startGeneration, v.endGeneration);
  if (!opened) {
    // Nothing to print: no empty file, no empty job, no success.
    rx_.DiscardOutput();
    printerOpen = false;
    result.message = QString::fromUtf16(kNothingToPrint);
    ShowMessage(result.message, AppTitle());
    return result;
  }
  // Whatever ended the walk, the document is closed whole.
  run.CloseLastPage();
  const bool written = !pdf || rx_.EndPdfDocument() >= 0;
  result.pages = run.sequence.pages;
  result.frames = run.frameLog;
  result.printed = written && !run.sequence.aborted;
  if (!run.sequence.abortMessage.isEmpty()) {
    result.message = run.sequence.abortMessage;
    ShowMessage(result.message, AppTitle());
  } else if (result.printed && pdf) {
    if (showStatus) showStatus(QString::fromUtf16(kPdfStatus));
    result.message = QString::fromUtf16(kPdfWritten);
    ShowMessage(result.message, AppTitle());
  }
  return result;
}
