/*
 * Lays out the print dialog and passes values between its controls and m_form, which decides what
 * is shown and does the output. At opening the form is loaded, its texts fill the controls and
 * three groups of controls are shown or hidden by its answers. Pressing the output button copies
 * the controls back into the form and then runs it.
 */
#include "word/dialog/DialogPrint.h"

#include "platform/dialog/TemplateControls.h"
#include "store/TreeListData.h"

using namespace tpl;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The mode's controls start hidden and some share the same place: the rank box at 18,52 lies
// across the start generation label at 15,47, which is 33 wide and 8 high. Showing both groups in
// one mode would draw them over each other.
DialogTemplate PrintTemplate() {
  using C = CDialogPrint;
  return Template(215, U("统谱家谱打印输出"), 197, 123,
                  {{C::kCaption, ControlKind::Static, U("静态"), 35, 13, 154, 8, 0},
                   Check(C::kCoupleDescriptions, U("输出描述信息"), 103, 23, 64, 10, kHidden),
                   Check(C::kDescriptions, U("输出描述信息"), 36, 39, 60, 10, kHidden),
                   Edit(C::kStartLine, 36, 37, 18, 12, kHidden),
                   {C::kStartLineLabel, ControlKind::Static, U("起始世系"), 58, 38, 33, 8, unsigned(kHidden)},
                   Edit(C::kTableCount, 102, 36, 18, 12, kHidden),
                   {C::kTableCountLabel, ControlKind::Static, U("模板表格数"), 125, 38, 41, 8, unsigned(kHidden)},
                   {C::kStartGenerationLabel, ControlKind::Static, U("起始世代"), 15, 47, 33, 8, unsigned(kHidden)},
                   Edit(C::kStartGeneration, 53, 46, 40, 14, kHidden),
                   {C::kEndGenerationLabel, ControlKind::Static, U("结束世代"), 103, 49, 33, 8, unsigned(kHidden)},
                   Edit(C::kEndGeneration, 143, 46, 40, 14, kHidden),
                   Check(C::kWithRank, U("输出排行"), 18, 52, 48, 10, kHidden),
                   Check(C::kWithDates, U("输出日期"), 105, 51, 48, 10, kHidden),
                   Flat(C::kOutput, U("普通格式输出"), 15, 82, 69, 14),
                   Flat(C::kExit, U("退出"), 133, 82, 50, 14)});
}

}  // namespace

CDialogPrint::CDialogPrint(CTreeListData& tree, int mode, const QString& caption, QWidget* parent)
    : CFeatureDialog(PrintTemplate(), parent), m_form(tree, mode, caption) {}

bool CDialogPrint::OnInitDialog() {
  SetBackgroundColour(QColor(246, 246, 246));
  // Load comes before the copying, since the texts below are taken from the form.
  m_form.Load();
  SetDlgItemText(kTableCount, m_form.tableCount);
  SetDlgItemText(kStartLine, m_form.startLine);
  SetDlgItemText(kStartGeneration, m_form.startGeneration);
  SetDlgItemText(kEndGeneration, m_form.endGeneration);
  SetDlgItemText(kCaption, m_form.caption);
  // The button takes the caption too, replacing the 普通格式输出 of the template.
  SetDlgItemText(kOutput, m_form.caption);
  for (int id : {kStartGenerationLabel, kEndGenerationLabel, kStartGeneration, kEndGeneration})
    ShowDlgItem(id, m_form.ShowsGenerationRange());
  for (int id : {kWithRank, kWithDates}) ShowDlgItem(id, m_form.ShowsChartBoxes());
  for (int id : {kStartLine, kStartLineLabel, kTableCount, kTableCountLabel}) ShowDlgItem(id, m_form.ShowsTableCount());
  return true;
}

void CDialogPrint::OnCommand(int id) {
  if (id != kOutput) return;
  m_form.chart.withRank = IsDlgButtonChecked(kWithRank);
  m_form.chart.withDates = IsDlgButtonChecked(kWithDates);
  m_form.descriptions = IsDlgButtonChecked(kDescriptions);
  // The edits are read whether shown or not. OnInitDialog filled the hidden ones as well, so a
  // mode that doesn't show a field hands back its loaded text.
  m_form.startLine = GetDlgItemText(kStartLine);
  m_form.tableCount = GetDlgItemText(kTableCount);
  m_form.startGeneration = GetDlgItemText(kStartGeneration);
  m_form.endGeneration = GetDlgItemText(kEndGeneration);
  m_form.Output();
}
