/*
 * Connects the generic layout form dialog to the Gua settings: the base class gets the template,
 * field table and presets, and the overrides hand each step to m_settings or the preset functions.
 * Printing goes from the controls to the settings, through their preparation, and then to the
 * opener's m_run.
 */
#include "styles/gua/dialog/DialogGua.h"

#include "styles/gua/GuaFormControls.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaPresets.h"
#include "styles/gua/dialog/GuaOutputTemplate.h"

QString GuaPrintUnavailableTip() { return QStringLiteral("瓜迭家谱的打印输出尚未开放"); }

CDialogGua::CDialogGua(QWidget* parent)
    : CLayoutFormDialog(GuaOutputTemplate(),
                        {.table = GuaFormTable(),
                         .presets = GuaPresetFamily(),
                         .presetCombo = kGuaPresetCombo,
                         .addPreset = kGuaAddPreset,
                         .deletePreset = kGuaDeletePreset,
                         .symmetric = kGuaSymmetric,
                         .fonts = FontEntry::Typed},
                        parent) {}

PrintSettingsForm& CDialogGua::Form() { return m_settings.form; }

void CDialogGua::LoadSettings() { m_settings.LoadForm(); }

bool CDialogGua::ApplyPresetEntry(int position, const QString& name) {
  return ApplyGuaPresetEntry(position, name, m_settings);
}

std::optional<StoredPreset> CDialogGua::PresetOfForm() { return GuaPresetOf(m_settings); }

void CDialogGua::ArrangeControls() { OfferCommandsIf(bool(m_run), {kGuaPrint}, GuaPrintUnavailableTip()); }

void CDialogGua::MirrorMargins() {
  // Read first, so that margins just typed are the ones mirrored; ShowForm then puts the result
  // back into the controls.
  ReadForm();
  m_settings.MirrorMargins();
  ShowForm();
}

void CDialogGua::Print() {
  if (!m_run) return;
  ReadForm();
  const int dpi = m_surfaceDpi ? m_surfaceDpi() : 600;
  // With no m_openSurface set the surface counts as opened; a false from PrepareRun ends here,
  // before m_run.
  if (!m_settings.PrepareRun(dpi, [this] { return !m_openSurface || m_openSurface(); })) return;
  m_run();
}

void CDialogGua::OnFormCommand(int id) {
  if (id == kGuaPrint) Print();
}
