/*
 * Runs the Su output form on top of CLayoutFormDialog, which gets the control table and presets
 * and calls back through the overrides here. Values pass between the controls and m_settings, and
 * the print mode decides which controls are visible. The run buttons read the form into
 * m_settings, have it checked there, and only then call m_run.
 */
#include "styles/su/dialog/DialogPrintSu.h"

#include "settings/SymmetricMargin.h"
#include "styles/su/SuFormControls.h"
#include "styles/su/SuPresets.h"
#include "styles/su/dialog/SuOutputTemplate.h"

namespace {

// The controls each print mode hides; the rest of the table is shown.
constexpr int kChoiceRadios[] = {1025, 1233, 1026, 1027, 1315, 1341};
// kSuPassGroup is in this list, so it moves together with its contents.
constexpr int kPassControls[] = {kSuPassGroup, kSuPassHint, kSuContinuousLayout, kSuBranchLayout};

}  // namespace

// The base is constructed before m_settings, so only the static table and preset family are passed
// to it; nothing in this call may use m_settings.
CDialogPrint_su::CDialogPrint_su(QWidget* parent)
    : CLayoutFormDialog(SuOutputTemplate(),
                        {.table = SuFormTable(),
                         .presets = SuPresetFamily(),
                         .presetCombo = kSuPresetCombo,
                         .addPreset = kSuAddPreset,
                         .deletePreset = kSuDeletePreset,
                         .symmetric = kSuSymmetric},
                        parent) {}

PrintSettingsForm& CDialogPrint_su::Form() { return m_settings.form; }

void CDialogPrint_su::LoadSettings() { m_settings.LoadForm(); }

bool CDialogPrint_su::ApplyPresetEntry(int position, const QString& name) {
  return ApplySuPresetEntry(position, name, m_settings);
}

std::optional<StoredPreset> CDialogPrint_su::PresetOfForm() { return SuPresetOf(m_settings); }

// The index in kSuLayoutRadios is the choice itself, and SuRunSettingsOf tests it against 0 and 3,
// so the order of the radios matters. With none checked the former choice stays.
void CDialogPrint_su::ReadChoices() {
  for (int choice = 0; choice < int(std::size(kSuLayoutRadios)); ++choice)
    if (IsDlgButtonChecked(kSuLayoutRadios[choice])) m_settings.layoutChoice = choice;
}

void CDialogPrint_su::ShowChoices() {
  const int choice = m_settings.layoutChoice;
  if (choice >= 0 && choice < int(std::size(kSuLayoutRadios)))
    CheckDlgButton(kSuLayoutRadios[choice], true);
}

void CDialogPrint_su::ArrangeControls() { ArrangeForMode(m_settings.printMode); }

// Modes 1, 7 and 8 show the pass group, the other modes up to 6 the choices. A mode outside 0 to 8
// leaves visibility alone but is still stored and applied.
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
    // The shift is taken before anything moves. On a second call the group already stands at the
    // corner, so the shift is zero and nothing drifts.
    for (int id : kPassControls) GetDlgItem(id)->move(GetDlgItem(id)->pos() + shift);
  } else if (mode >= 0 && mode <= 6) {
    for (int id : kPassControls) ShowDlgItem(id, false);
    // Has to follow the loop above, which hides this button with the rest of the pass group.
    if (mode == 2) ShowDlgItem(kSuBranchLayout, true);
    if (mode == 3 || mode == 4)
      for (int id : kChoiceRadios) ShowDlgItem(id, false);
    if (mode != 3) ShowDlgItem(1361, false);
    if (mode != 4) ShowDlgItem(1386, false);
  }
  m_settings.printMode = mode;
  // Takes the mode from m_settings, so the mode is stored first. It may force the layout choice,
  // which is why the form is shown again afterwards.
  m_settings.ApplyPrintMode();
  ShowForm();
}

// Works on the texts in the controls; m_settings gets the new back margin when the form is next
// read.
void CDialogPrint_su::MirrorMargins() {
  SetDlgItemText(kSuBackMargin, SymmetricBackMargin(GetDlgItemText(kSuPageWidth),
                                                    GetDlgItemText(kSuFrontMargin)));
}

void CDialogPrint_su::StartRun(int command) {
  ReadForm();
  if (!m_settings.ReadLayoutSettings()) return;
  // Without a receiver the form is still read and checked, and nothing runs.
  if (m_run) m_run(command);
}

void CDialogPrint_su::OnFormCommand(int id) {
  switch (id) {
    // The button id is passed on unchanged, so m_run can tell a print from a layout pass.
    case kSuContinuousPrint:
    case kSuBranchPrint:
    case kSuContinuousLayout:
    case kSuBranchLayout: StartRun(id); break;
    default: break;
  }
}
