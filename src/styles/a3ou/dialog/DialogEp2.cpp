#include "styles/a3ou/dialog/DialogEp2.h"

#include <QComboBox>

#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PresetList.h"
#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuPresets.h"
#include "styles/a3ou/A3OuRunState.h"
#include "styles/a3ou/dialog/A3OuOutputTemplate.h"

CDialogEp2::CDialogEp2(QWidget* parent) : CFeatureDialog(A3OuOutputTemplate(), parent) {}

bool CDialogEp2::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  InstallFormTips(*this, A3OuFormTable());
  FillSideBoxes(*this, A3OuFormTable());
  LoadControls();
  const bool canPrint = bool(m_run);
  for (int id : {int(kA3OuPrintBook), int(kA3OuPrintBranch)}) {
    EnableDlgItem(id, canPrint);
    if (!canPrint) GetDlgItem(id)->setToolTip(A3OuPrintUnavailableMessage());
  }
  auto* presets = Item<QComboBox>(kA3OuPresetCombo);
  FillPresetList(*presets, A3OuPresetFamily());
  connect(presets, &QComboBox::activated, this, &CDialogEp2::ApplyPreset);
  return true;
}

void CDialogEp2::LoadControls() {
  m_settings.LoadForm();
  FillFontBoxes(*this, A3OuFormTable(), m_settings.form.FontList().value_or(QStringList()),
                FontEntry::ChosenOrTyped);
  ShowForm();
}

void CDialogEp2::ReadForm() { ReadFormValues(*this, A3OuFormTable(), m_settings.form); }

void CDialogEp2::ShowForm() { ShowFormValues(*this, A3OuFormTable(), m_settings.form, UnlistedText::KeepChoice); }

void CDialogEp2::ApplyPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  ReadForm();
  if (ApplyA3OuPresetEntry(index, Item<QComboBox>(kA3OuPresetCombo)->itemText(index), m_settings)) ShowForm();
}

void CDialogEp2::AddPreset() {
  ReadForm();
  AddListedPreset(*Item<QComboBox>(kA3OuPresetCombo), A3OuPresetFamily(), A3OuPresetOf(m_settings));
}

void CDialogEp2::DeletePreset() { RemoveListedPreset(*Item<QComboBox>(kA3OuPresetCombo), A3OuPresetFamily()); }

void CDialogEp2::Print(int command) {
  if (!m_run) return;
  ReadForm();
  const auto openSurface = [this, command] { return !m_openSurface || m_openSurface(command); };
  if (!m_settings.PrepareRun(command == kA3OuPrintBranch, openSurface)) return;
  m_run(command);
}

// Button 1 is 连续打印's 打印输出: it prints and never closes the dialog.
void CDialogEp2::OnOK() {
  if (GetDlgItem(kA3OuPrintBook)->isEnabled()) Print(kA3OuPrintBook);
}

void CDialogEp2::OnCommand(int id) {
  switch (id) {
    case kA3OuAddPreset: AddPreset(); break;
    case kA3OuDeletePreset: DeletePreset(); break;
    case kA3OuPrintBranch: Print(id); break;
    default: break;
  }
}

void CDialogEp2::contextMenuEvent(QContextMenuEvent* event) {
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) {
    LoadControls();
    Item<QComboBox>(kA3OuPresetCombo)->setCurrentIndex(0);
    if (m_configurationOpened) m_configurationOpened();
  }
}
