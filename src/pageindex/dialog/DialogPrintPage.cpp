#include "pageindex/dialog/DialogPrintPage.h"

#include <QComboBox>

#include "pageindex/PageIndexControls.h"
#include "pageindex/PageIndexFormTable.h"
#include "pageindex/PageIndexPresets.h"
#include "pageindex/dialog/PageIndexTemplate.h"
#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PresetList.h"

CDialogPrintPage::CDialogPrintPage(QWidget* parent) : CFeatureDialog(PageIndexTemplate(), parent) {}

bool CDialogPrintPage::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  InstallFormTips(*this, PageIndexFormTable());
  FillSideBoxes(*this, PageIndexFormTable());
  LoadControls();
  EnableDlgItem(kPagePrintNumbers, bool(m_printNumbers));
  EnableDlgItem(kPagePrintOverview, bool(m_printOverview));
  auto* presets = Item<QComboBox>(kPagePresetCombo);
  FillPresetList(*presets, PageIndexPresetFamily());
  connect(presets, &QComboBox::activated, this, &CDialogPrintPage::ApplyPreset);
  return true;
}

void CDialogPrintPage::LoadControls() {
  m_settings.LoadForm();
  FillFontBoxes(*this, PageIndexFormTable(), m_settings.form.FontList().value_or(QStringList()), FontEntry::Typed);
  ShowForm();
}

void CDialogPrintPage::ReadForm() {
  ReadFormValues(*this, PageIndexFormTable(), m_settings.form);
  m_settings.SetPaper(IsDlgButtonChecked(kPageA3Paper) ? 1 : 0);
}

void CDialogPrintPage::ShowForm() {
  ShowFormValues(*this, PageIndexFormTable(), m_settings.form, UnlistedText::KeepChoice);
  // The radios are one choice; the chosen one is set last so it holds.
  CheckDlgButton(m_settings.PaperChoice() == 1 ? kPageA3Paper : kPageA4Paper, true);
}

void CDialogPrintPage::ApplyPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  ReadForm();
  if (ApplyPageIndexPresetEntry(index, Item<QComboBox>(kPagePresetCombo)->itemText(index), m_settings)) ShowForm();
}

void CDialogPrintPage::MirrorMargins() {
  ReadForm();
  m_settings.MirrorMargins();
  ShowForm();
}

void CDialogPrintPage::AddPreset() {
  ReadForm();
  AddListedPreset(*Item<QComboBox>(kPagePresetCombo), PageIndexPresetFamily(), PageIndexPresetOf(m_settings));
}

void CDialogPrintPage::DeletePreset() {
  RemoveListedPreset(*Item<QComboBox>(kPagePresetCombo), PageIndexPresetFamily());
}

void CDialogPrintPage::PrintNumbers() {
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

void CDialogPrintPage::OnCommand(int id) {
  switch (id) {
    case kPageSymmetric: MirrorMargins(); break;
    case kPageAddPreset: AddPreset(); break;
    case kPageDeletePreset: DeletePreset(); break;
    case kPagePrintNumbers: PrintNumbers(); break;
    case kPagePrintOverview: PrintOverview(); break;
    default: break;
  }
}

void CDialogPrintPage::contextMenuEvent(QContextMenuEvent* event) {
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) ReloadForm();
}

void CDialogPrintPage::ReloadForm() {
  m_settings.LoadForm();
  ShowForm();
  Item<QComboBox>(kPagePresetCombo)->setCurrentIndex(0);
}
