/*
 * Connects the page-number form's controls to m_settings, which holds the values the presets and
 * print runs work on. A command reads the controls into the settings, lets the settings or a run
 * change them, and shows the result again, so values altered on the way appear in the form. The
 * print runs are functions supplied by the opener.
 */
#include "pageindex/dialog/DialogPrintPage.h"

#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexFormTable.h"
#include "pageindex/PageIndexPresets.h"
#include "pageindex/dialog/PageIndexTemplate.h"

CDialogPrintPage::CDialogPrintPage(QWidget* parent)
    : CLayoutFormDialog(PageIndexTemplate(),
                        {.table = PageIndexFormTable(),
                         .presets = PageIndexPresetFamily(),
                         .presetCombo = kPagePresetCombo,
                         .addPreset = kPageAddPreset,
                         .deletePreset = kPageDeletePreset,
                         .symmetric = kPageSymmetric,
                         .fonts = FontEntry::Typed},
                        parent) {}

PrintSettingsForm& CDialogPrintPage::Form() { return m_settings.form; }

void CDialogPrintPage::LoadSettings() { m_settings.LoadForm(); }

bool CDialogPrintPage::ApplyPresetEntry(int position, const QString& name) {
  return ApplyPageIndexPresetEntry(position, name, m_settings);
}

std::optional<StoredPreset> CDialogPrintPage::PresetOfForm() { return PageIndexPresetOf(m_settings); }

// Only the A3 radio is asked, so a form with neither radio ticked counts as paper 0.
void CDialogPrintPage::ReadChoices() { m_settings.SetPaper(IsDlgButtonChecked(kPageA3Paper) ? 1 : 0); }

void CDialogPrintPage::ShowChoices() {
  // The radios are one choice; the chosen one is set last so it holds.
  CheckDlgButton(m_settings.PaperChoice() == 1 ? kPageA3Paper : kPageA4Paper, true);
}

void CDialogPrintPage::ArrangeControls() {
  // The buttons follow whether a run is set at this moment; a run assigned later does not enable
  // its button by itself.
  EnableDlgItem(kPagePrintNumbers, bool(m_printNumbers));
  EnableDlgItem(kPagePrintOverview, bool(m_printOverview));
}

void CDialogPrintPage::MirrorMargins() {
  ReadForm();
  m_settings.MirrorMargins();
  ShowForm();
}

void CDialogPrintPage::PrintNumbers() {
  // Calling an empty std::function would throw, and this method is public, so the disabled button
  // alone is not enough.
  if (!m_printNumbers) return;
  ReadForm();
  m_printNumbers(m_settings);
  ShowForm();
}

void CDialogPrintPage::PrintOverview() {
  if (!m_printOverview) return;
  ReadForm();
  m_printOverview(m_settings);
  ShowForm();
}

void CDialogPrintPage::ChoosePaper(int paperChoice) {
  ReadForm();
  ChoosePageIndexPaper(m_settings, paperChoice);
  ShowForm();
}

void CDialogPrintPage::OnFormCommand(int id) {
  if (id == kPageA4Paper) ChoosePaper(0);
  if (id == kPageA3Paper) ChoosePaper(1);
  if (id == kPagePrintNumbers) PrintNumbers();
  if (id == kPagePrintOverview) PrintOverview();
}
