#include "styles/ou/dialog/DialogEp.h"

#include <QComboBox>

#include "settings/SymmetricMargin.h"
#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PresetList.h"
#include "styles/ou/OuFormControls.h"
#include "styles/ou/OuPresets.h"
#include "styles/ou/dialog/OuOutputTemplate.h"

namespace {

constexpr int kColourControls[] = {kOuColour,    kOuRedLabel,   kOuGreenLabel, kOuBlueLabel,
                                   kOuColorRed, kOuColorGreen, kOuColorBlue};
constexpr int kTableWidthControls[] = {kOuBottomSpacingLabel, kOuTitleColumnWidthLabel, kOuNameColumnWidthLabel,
                                       kOuBottomSpacing,      kOuTitleColumnWidth,      kOuNameColumnWidth};

}  // namespace

QString OuPrintUnavailableTip() { return QStringLiteral("此版式的打印输出尚未开放"); }

CDialogEp::CDialogEp(QWidget* parent) : CFeatureDialog(OuOutputTemplate(), parent) {}

bool CDialogEp::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  InstallFormTips(*this, OuFormTable());
  FillSideBoxes(*this, OuFormTable());
  LoadControls();
  ShowStyleControls();
  const bool canPrint = bool(m_run);
  for (int id : {int(kOuContinuousPrint), int(kOuBranchPrint)}) {
    EnableDlgItem(id, canPrint);
    if (!canPrint) GetDlgItem(id)->setToolTip(OuPrintUnavailableTip());
  }
  auto* presets = Item<QComboBox>(kOuPresetCombo);
  FillPresetList(*presets, OuPresetFamily());
  connect(presets, &QComboBox::activated, this, &CDialogEp::ApplyPreset);
  return true;
}

void CDialogEp::LoadControls() {
  m_settings.LoadForm();
  FillFontBoxes(*this, OuFormTable(), m_settings.form.FontList().value_or(QStringList()), FontEntry::ChosenOrTyped);
  ShowForm();
}

void CDialogEp::ShowStyleControls() {
  ShowDlgItem(kOuPortraitIndent, true);
  const int style = m_settings.style;
  for (int id : kColourControls) ShowDlgItem(id, OuStyleShowsColours(style));
  for (int id : kTableWidthControls) ShowDlgItem(id, OuStyleShowsTableWidths(style));
}

void CDialogEp::ReadForm() { ReadFormValues(*this, OuFormTable(), m_settings.form); }

void CDialogEp::ShowForm() { ShowFormValues(*this, OuFormTable(), m_settings.form, UnlistedText::KeepChoice); }

void CDialogEp::ApplyPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  ReadForm();
  if (ApplyOuPresetEntry(index, Item<QComboBox>(kOuPresetCombo)->itemText(index), m_settings)) ShowForm();
}

void CDialogEp::MirrorMargins() {
  SetDlgItemText(kOuBackMargin, SymmetricBackMargin(GetDlgItemText(kOuPageWidth), GetDlgItemText(kOuFrontMargin)));
}

void CDialogEp::AddPreset() {
  ReadForm();
  AddListedPreset(*Item<QComboBox>(kOuPresetCombo), OuPresetFamily(), OuPresetOf(m_settings));
}

void CDialogEp::DeletePreset() { RemoveListedPreset(*Item<QComboBox>(kOuPresetCombo), OuPresetFamily()); }

void CDialogEp::Print(int command) {
  if (!m_run) return;
  ReadForm();
  const auto openSurface = [this, command] { return !m_openSurface || m_openSurface(command); };
  if (!m_settings.PrepareRun(command == kOuBranchPrint, openSurface)) return;
  m_run(command);
}

// Button 1 is 连续打印's 打印输出: it prints and never closes the dialog.
void CDialogEp::OnOK() {
  if (GetDlgItem(kOuContinuousPrint)->isEnabled()) Print(kOuContinuousPrint);
}

void CDialogEp::OnCommand(int id) {
  switch (id) {
    case kOuSymmetric: MirrorMargins(); break;
    case kOuAddPreset: AddPreset(); break;
    case kOuDeletePreset: DeletePreset(); break;
    case kOuBranchPrint: Print(id); break;
    // 打印页码: hidden, it runs when the command reaches the form.
    case kOuPageNumberList: Print(id); break;
    default: break;
  }
}

void CDialogEp::contextMenuEvent(QContextMenuEvent* event) {
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) {
    LoadControls();
    Item<QComboBox>(kOuPresetCombo)->setCurrentIndex(0);
  }
}
