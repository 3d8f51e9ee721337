/*
 * Connects the output form to its settings, presets and the two print commands. Both commands go
 * through one path: read the controls, prepare the run, then call the run callback with the
 * command's id. Without that callback the commands are offered as unavailable and printing returns
 * at once.
 */
#include "styles/a3ou/dialog/DialogEp2.h"

#include "styles/a3ou/A3OuFormControls.h"
#include "styles/a3ou/A3OuFormTable.h"
#include "styles/a3ou/A3OuPresets.h"
#include "styles/a3ou/A3OuRunState.h"
#include "styles/a3ou/dialog/A3OuOutputTemplate.h"

CDialogEp2::CDialogEp2(QWidget* parent)
    : CLayoutFormDialog(A3OuOutputTemplate(),
                        {.table = A3OuFormTable(),
                         .presets = A3OuPresetFamily(),
                         .presetCombo = kA3OuPresetCombo,
                         .addPreset = kA3OuAddPreset,
                         .deletePreset = kA3OuDeletePreset,
                         .fonts = FontEntry::Typed},
                        parent) {}

PrintSettingsForm& CDialogEp2::Form() { return m_settings.form; }

void CDialogEp2::LoadSettings() { m_settings.LoadForm(); }

bool CDialogEp2::ApplyPresetEntry(int position, const QString& name) {
  return ApplyA3OuPresetEntry(position, name, m_settings);
}

std::optional<StoredPreset> CDialogEp2::PresetOfForm() { return A3OuPresetOf(m_settings); }

void CDialogEp2::ArrangeControls() {
  OfferCommandsIf(bool(m_run), {kA3OuPrintBook, kA3OuPrintBranch}, A3OuPrintUnavailableMessage());
}

void CDialogEp2::Print(int command) {
  if (!m_run) return;
  // The controls are read first, so the run is prepared from what the form shows now.
  ReadForm();
  // With no surface callback set, the surface counts as opened and the run can go on.
  const auto openSurface = [this, command] { return !m_openSurface || m_openSurface(command); };
  if (!m_settings.PrepareRun(command == kA3OuPrintBranch, openSurface)) return;
  m_run(command);
}

// Button 1 is 连续打印's 打印输出: it prints and never closes the dialog.
void CDialogEp2::OnOK() {
  // OnOK can be reached other than by clicking the button, so its enabled state is tested here.
  if (GetDlgItem(kA3OuPrintBook)->isEnabled()) Print(kA3OuPrintBook);
}

void CDialogEp2::OnFormCommand(int id) {
  if (id == kA3OuPrintBranch) Print(id);
}
