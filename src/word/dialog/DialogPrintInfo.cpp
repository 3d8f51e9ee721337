/*
 * Lays out the biography print dialog and keeps its controls and m_form in step. Opening loads the
 * form and shows it through ShowForm; the output button goes the other way, through ReadForm,
 * before the form writes its document. Edits made in the controls therefore reach the form only
 * when output is pressed.
 */
#include "word/dialog/DialogPrintInfo.h"

#include "platform/dialog/TemplateControls.h"

using namespace tpl;

namespace {

QString T(const char* text) { return QString::fromUtf8(text); }

// The output button is the default one and has id 1, Qt's and Windows' usual OK id, so its
// handling sits in OnOK rather than in a command handler.
DialogTemplate PrintInfoTemplate(const QString& title) {
  using C = CDialogPrintInfo;
  return Template(252, title, 293, 164,
                  {Push(C::kOutput, T("打印输出"), 39, 127, kDefault), Push(C::kExit, T("退出"), 179, 129),
                   Text(T("家庭住址显示"), 7, 14, 49, 8), Edit(C::kAddressLabel, 60, 11, 59, 14),
                   Text(T("葬于显示"), 134, 14, 49, 8), Edit(C::kBurialLabel, 190, 11, 58, 14),
                   Check(C::kHideSpouses, T("隐藏配偶"), 7, 32, 48, 10),
                   Check(C::kOutputChildren, T("输出儿女"), 79, 32, 48, 10), Text(T("兄弟符号"), 146, 32, 33, 8),
                   Edit(C::kBrotherMark, 190, 30, 58, 14), Check(C::kHideMother, T("隐藏母亲"), 7, 51, 48, 10),
                   Check(C::kHideGenerationName, T("隐藏字辈"), 79, 51, 48, 10),
                   Text(T("字辈显示"), 146, 51, 33, 8), Edit(C::kGenerationNameLabel, 190, 48, 58, 14),
                   Text(T("起始世代"), 7, 76, 33, 8), Edit(C::kStartGeneration, 46, 73, 60, 14),
                   Text(T("结束世代"), 7, 92, 33, 8), Edit(C::kEndGeneration, 46, 89, 60, 14),
                   Check(C::kPrintAddress, T("打印地址"), 200, 70, 48, 10)});
}

}  // namespace

// The base class is built before m_form, so the template can depend only on the arguments. An
// empty title falls back to 家谱资料打印.
CDialogPrintInfo::CDialogPrintInfo(CTreeListData& tree, const QString& genealogy, int mode, const QString& title,
                                   int lowest, int highest, QWidget* parent)
    : CFeatureDialog(PrintInfoTemplate(title.isEmpty() ? T("家谱资料打印") : title), parent),
      m_form(tree, genealogy, mode, lowest, highest) {}

bool CDialogPrintInfo::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  m_form.Load();
  ShowForm();
  return true;
}

// Mirrors ReadForm: an option added to one must be added to the other, or it is either shown and
// never read, or read from a control that never got its loaded value.
void CDialogPrintInfo::ShowForm() {
  SetDlgItemText(kAddressLabel, m_form.addressLabel);
  SetDlgItemText(kBurialLabel, m_form.burialLabel);
  SetDlgItemText(kGenerationNameLabel, m_form.generationNameLabel);
  SetDlgItemText(kBrotherMark, m_form.brotherMark);
  SetDlgItemText(kStartGeneration, m_form.startGeneration);
  SetDlgItemText(kEndGeneration, m_form.endGeneration);
  CheckDlgButton(kHideSpouses, m_form.hideSpouses);
  CheckDlgButton(kOutputChildren, m_form.outputChildren);
  CheckDlgButton(kHideMother, m_form.hideMother);
  CheckDlgButton(kHideGenerationName, m_form.hideGenerationName);
  CheckDlgButton(kPrintAddress, m_form.printAddress);
}

void CDialogPrintInfo::ReadForm() {
  m_form.addressLabel = GetDlgItemText(kAddressLabel);
  m_form.burialLabel = GetDlgItemText(kBurialLabel);
  m_form.generationNameLabel = GetDlgItemText(kGenerationNameLabel);
  m_form.brotherMark = GetDlgItemText(kBrotherMark);
  m_form.startGeneration = GetDlgItemText(kStartGeneration);
  m_form.endGeneration = GetDlgItemText(kEndGeneration);
  m_form.hideSpouses = IsDlgButtonChecked(kHideSpouses);
  m_form.outputChildren = IsDlgButtonChecked(kOutputChildren);
  m_form.hideMother = IsDlgButtonChecked(kHideMother);
  m_form.hideGenerationName = IsDlgButtonChecked(kHideGenerationName);
  m_form.printAddress = IsDlgButtonChecked(kPrintAddress);
}

// Reading comes first, otherwise the output would run with the values from opening or from the
// previous press. The base OnOK isn't called, which leaves the dialog open.
void CDialogPrintInfo::OnOK() {
  ReadForm();
  m_form.Output();
}

