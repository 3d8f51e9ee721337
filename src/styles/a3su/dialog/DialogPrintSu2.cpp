/*
 * Connects the print form's controls to `m_settings` and runs its four commands through callbacks
 * the opener supplies. The base dialog handles the table's fields and the preset list through the
 * overrides here, while the two style radios are carried to and from the form by hand. The
 * callbacks must be set before the controls are arranged, since that is when the commands are
 * offered or disabled.
 */
#include "styles/a3su/dialog/DialogPrintSu2.h"


#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuPresets.h"
#include "styles/a3su/dialog/A3SuOutputTemplate.h"

namespace {

constexpr int kStyleRadios[] = {kA3SuBiographyStyle, kA3SuSmallFiveStyle};

}  // namespace

QString A3SuPrintUnavailableTip() { return QStringLiteral("苏式传统家谱(a3纸张)的打印输出尚未开放"); }

CDialogPrint_su2::CDialogPrint_su2(QWidget* parent)
    : CLayoutFormDialog(A3SuOutputTemplate(),
                        {.table = A3SuFormTable(),
                         .presets = A3SuPresetFamily(),
                         .presetCombo = kA3SuPresetCombo,
                         .addPreset = kA3SuAddPreset,
                         .deletePreset = kA3SuDeletePreset},
                        parent) {}

PrintSettingsForm& CDialogPrint_su2::Form() { return m_settings.form; }

void CDialogPrint_su2::LoadSettings() { m_settings.LoadForm(); }

bool CDialogPrint_su2::ApplyPresetEntry(int position, const QString& name) {
  return ApplyA3SuPresetEntry(position, name, m_settings);
}

std::optional<StoredPreset> CDialogPrint_su2::PresetOfForm() { return A3SuPresetOf(m_settings); }

void CDialogPrint_su2::ReadChoices() {
  for (int id : kStyleRadios) m_settings.form.SetChecked(id, IsDlgButtonChecked(id));
}

void CDialogPrint_su2::ShowChoices() {
  // Only the chosen radio is set; with neither style checked in the form, the buttons are left as
  // they are.
  for (int id : kStyleRadios)
    if (m_settings.form.Checked(id)) CheckDlgButton(id, true);
}

void CDialogPrint_su2::ArrangeControls() {
  OfferCommandsIf(bool(m_run), {kA3SuPrintContinuous, kA3SuPrintBranch, kA3SuTypesetContinuous, kA3SuTypesetBranch},
                  A3SuPrintUnavailableTip());
}

void CDialogPrint_su2::RunCommand(int command) {
  if (!m_run) return;
  // The controls are read first, because both the recorded-pages question and the preparation work
  // from `m_settings`.
  ReadForm();
  const int dpi = m_surfaceDpi ? m_surfaceDpi() : 600;
  // Without the callback the pages count as not recorded.
  const bool recorded = m_pagesRecorded && m_pagesRecorded(m_settings);
  // A missing `m_openSurface` counts as a surface that opened. When the preparation returns false
  // the run is not started, and the dialog stays as it is.
  if (!m_settings.PrepareCommand(command, recorded, dpi, [this, command] { return !m_openSurface || m_openSurface(command); }))
    return;
  m_run(command);
}

void CDialogPrint_su2::OnFormCommand(int id) {
  switch (id) {
    case kA3SuPrintContinuous:
    case kA3SuPrintBranch:
    case kA3SuTypesetContinuous:
    case kA3SuTypesetBranch: RunCommand(id); break;
    default: break;
  }
}
