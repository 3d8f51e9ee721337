#include "styles/su/dialog/DialogPrintSu.h"

#include <QComboBox>

#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PresetList.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuPresets.h"
#include "styles/su/dialog/SuOutputTemplate.h"

namespace {

// The controls each print mode hides; the rest of the table is shown.
constexpr int kChoiceRadios[] = {1025, 1233, 1026, 1027, 1315, 1341};
constexpr int kPassControls[] = {kSuPassGroup, kSuPassHint, kSuContinuousLayout, kSuBranchLayout};

}  // namespace

CDialogPrint_su::CDialogPrint_su(QWidget* parent) : CFeatureDialog(SuOutputTemplate(), parent) {}

bool CDialogPrint_su::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  InstallFormTips(*this, SuFormTable());
  FillSideBoxes(*this, SuFormTable());
  LoadControls();
  ArrangeForMode(m_settings.printMode);
  auto* presets = Item<QComboBox>(kSuPresetCombo);
  FillPresetList(*presets, SuPresetFamily());
  connect(presets, &QComboBox::activated, this, &CDialogPrint_su::ApplyPreset);
  return true;
}

void CDialogPrint_su::LoadControls() {
  m_settings.LoadForm();
  FillFontBoxes(*this, SuFormTable(), m_settings.form.FontList().value_or(QStringList()), FontEntry::ChosenOrTyped);
  ShowForm();
}

void CDialogPrint_su::ReadForm() {
  ReadFormValues(*this, SuFormTable(), m_settings.form);
  for (int choice = 0; choice < int(std::size(kSuLayoutRadios)); ++choice)
    if (IsDlgButtonChecked(kSuLayoutRadios[choice])) m_settings.layoutChoice = choice;
}

void CDialogPrint_su::ShowForm() {
  ShowFormValues(*this, SuFormTable(), m_settings.form, UnlistedText::KeepChoice);
  const int choice = m_settings.layoutChoice;
  if (choice >= 0 && choice < int(std::size(kSuLayoutRadios)))
    CheckDlgButton(kSuLayoutRadios[choice], true);
}

void CDialogPrint_su::ArrangeForMode(int mode) {
  auto hide = [this](std::initializer_list<int> ids) {
    for (int id : ids) ShowDlgItem(id, false);
  };
  const bool smallFive = mode == 1 || mode == 7 || mode == 8;
  if (smallFive) {
    // The layout-pass group takes the place of the choices.
    ShowDlgItem(kSuChoiceGroup, false);
    for (int id : kChoiceRadios) ShowDlgItem(id, false);
    hide({1361, 1386});
    // The group moves to the corner of the choices with its contents; it
    // keeps its column's width, as the settings stand to its right.
    const QPoint shift = GetDlgItem(kSuChoiceGroup)->pos() - GetDlgItem(kSuPassGroup)->pos();
    for (int id : kPassControls) GetDlgItem(id)->move(GetDlgItem(id)->pos() + shift);
  } else if (mode >= 0 && mode <= 6) {
    for (int id : kPassControls) ShowDlgItem(id, false);
    if (mode == 2) ShowDlgItem(kSuBranchLayout, true);
    if (mode == 3 || mode == 4)
      for (int id : kChoiceRadios) ShowDlgItem(id, false);
    if (mode != 3) ShowDlgItem(1361, false);
    if (mode != 4) ShowDlgItem(1386, false);
  }
  m_settings.printMode = mode;
  m_settings.ApplyPrintMode();
  ShowForm();
}

void CDialogPrint_su::ApplyPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  ReadForm();
  if (ApplySuPresetEntry(index, Item<QComboBox>(kSuPresetCombo)->itemText(index), m_settings))
    ShowForm();
}

void CDialogPrint_su::MakeMarginsSymmetric() {
  SetDlgItemText(kSuBackMargin, SymmetricBackMargin(GetDlgItemText(kSuPageWidth),
                                                    GetDlgItemText(kSuFrontMargin)));
}

void CDialogPrint_su::AddPreset() {
  ReadForm();
  AddListedPreset(*Item<QComboBox>(kSuPresetCombo), SuPresetFamily(), SuPresetOf(m_settings));
}

void CDialogPrint_su::DeletePreset() {
  RemoveListedPreset(*Item<QComboBox>(kSuPresetCombo), SuPresetFamily());
}

void CDialogPrint_su::StartRun(int command) {
  ReadForm();
  if (!m_settings.ReadLayoutSettings()) return;
  if (m_run) m_run(command);
}

void CDialogPrint_su::OnCommand(int id) {
  switch (id) {
    case kSuSymmetric: MakeMarginsSymmetric(); break;
    case kSuAddPreset: AddPreset(); break;
    case kSuDeletePreset: DeletePreset(); break;
    case kSuContinuousPrint:
    case kSuBranchPrint:
    case kSuContinuousLayout:
    case kSuBranchLayout: StartRun(id); break;
    default: break;
  }
}

void CDialogPrint_su::contextMenuEvent(QContextMenuEvent* event) {
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) {
    LoadControls();
    Item<QComboBox>(kSuPresetCombo)->setCurrentIndex(0);
  }
}
