/*
 * Connects the book form's controls to m_settings and hands print commands to the m_run callback.
 * The base dialog works on the form returned by Form() and on the table and preset ids given to
 * the constructor, while the style radios are read and shown here by hand. A print or layout
 * button reads the form first and then calls m_run with its own id.
 */
#include "styles/sujp/dialog/DialogPrintSuJiapu.h"

#include "platform/MessageService.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "styles/sujp/SuJiapuPresets.h"
#include "styles/sujp/dialog/SuJiapuTemplate.h"

QString SuJiapuPrintUnavailableTip() { return QStringLiteral("印刷厂版本家谱的排版输出尚未开放"); }

CDialogPrint_su_jiapu::CDialogPrint_su_jiapu(QWidget* parent)
    : CLayoutFormDialog(SuJiapuTemplate(),
                        {.table = SuJiapuFormTable(),
                         .presets = SuJiapuPresetFamily(),
                         .presetCombo = kSjPresetCombo,
                         .addPreset = kSjAddPreset,
                         .deletePreset = kSjDeletePreset},
                        parent) {}

PrintSettingsForm& CDialogPrint_su_jiapu::Form() { return m_settings.form; }

void CDialogPrint_su_jiapu::LoadSettings() { m_settings.LoadForm(); }

bool CDialogPrint_su_jiapu::ApplyPresetEntry(int position, const QString& name) {
  return ApplySuJiapuPresetEntry(position, name, m_settings);
}

std::optional<StoredPreset> CDialogPrint_su_jiapu::PresetOfForm() {
  // A non-empty refusal is the message to show; no preset is built from such a form.
  if (const QString refusal = SuJiapuPresetRefusal(m_settings.form); !refusal.isEmpty()) {
    ShowMessage(refusal);
    return std::nullopt;
  }
  return SuJiapuPresetOf(m_settings);
}

void CDialogPrint_su_jiapu::ReadChoices() {
  // Stays -1 when no radio is checked, and ShowChoices then clears them all because no index
  // equals -1.
  m_settings.styleChoice = -1;
  for (int style = 0; style < int(std::size(kSjStyleRadios)); ++style)
    if (IsDlgButtonChecked(kSjStyleRadios[style])) m_settings.styleChoice = style;
}

void CDialogPrint_su_jiapu::ShowChoices() {
  for (int style = 0; style < int(std::size(kSjStyleRadios)); ++style)
    CheckDlgButton(kSjStyleRadios[style], style == m_settings.styleChoice);
}

void CDialogPrint_su_jiapu::PrepareControls() {
  // These buttons are hidden in the template, so a mode other than 1 leaves them out of sight.
  if (m_settings.mode == 1) {
    ShowDlgItem(kSjLayoutBranch, true);
    ShowDlgItem(kSjLayoutContinuous, true);
  }
  if (m_settings.mode == 2) {
    ShowDlgItem(kSjDirectGenerations, true);
    ShowDlgItem(kSjDirectGenerationsLabel, true);
  }
}

void CDialogPrint_su_jiapu::ArrangeControls() {
  // Whether a run is connected is tested at this call, so m_run has to be set before it.
  OfferCommandsIf(bool(m_run), {kSjPrintBranch, kSjPrintContinuous, kSjLayoutBranch, kSjLayoutContinuous},
                  SuJiapuPrintUnavailableTip());
}

void CDialogPrint_su_jiapu::StartRun(int command) {
  // The form is read before the callback, as the run takes its values from m_settings.
  ReadForm();
  if (m_run) m_run(command);
}

void CDialogPrint_su_jiapu::OnFormCommand(int id) {
  switch (id) {
    case kSjPrintBranch:
    case kSjPrintContinuous:
    case kSjLayoutBranch:
    case kSjLayoutContinuous: StartRun(id); break;
    default: break;
  }
}
