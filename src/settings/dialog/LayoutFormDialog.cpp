/*
 * Runs the part of a layout form that its styles share, using the ids and table in `parts_` and
 * leaving the rest to virtual hooks. Values go from the settings to the controls through
 * LoadSettings and ShowForm, and back through ReadForm. Applying or adding a preset reads the
 * controls into the settings first, since presets work on the settings and not on the widgets.
 */
#include "settings/dialog/LayoutFormDialog.h"

#include <QComboBox>

#include "settings/PrintSettingsForm.h"
#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/PresetList.h"

CLayoutFormDialog::CLayoutFormDialog(const DialogTemplate& dialogTemplate, const LayoutFormParts& parts,
                                     QWidget* parent)
    : CFeatureDialog(dialogTemplate, parent), parts_(parts) {}

bool CLayoutFormDialog::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  InstallFormTips(*this, parts_.table);
  FillSideBoxes(*this, parts_.table);
  PrepareControls();
  LoadControls();
  ArrangeControls();
  auto* presets = Item<QComboBox>(parts_.presetCombo);
  FillPresetList(*presets, parts_.presets);
  connect(presets, &QComboBox::activated, this, &CLayoutFormDialog::ApplyPreset);
  return true;
}

void CLayoutFormDialog::OfferCommandsIf(bool canRun, std::initializer_list<int> ids, const QString& tip) {
  for (int id : ids) {
    EnableDlgItem(id, canRun);
    if (!canRun) GetDlgItem(id)->setToolTip(tip);
  }
}

void CLayoutFormDialog::LoadControls() {
  LoadSettings();
  // Filling clears the font boxes, so it must come before ShowForm puts the chosen faces back.
  FillFontBoxes(*this, parts_.table, Form().FontList().value_or(QStringList()), parts_.fonts);
  ShowForm();
}

void CLayoutFormDialog::ReadForm() {
  ReadFormValues(*this, parts_.table, Form());
  ReadChoices();
}

void CLayoutFormDialog::ShowForm() {
  ShowFormValues(*this, parts_.table, Form(), UnlistedText::KeepChoice);
  ShowChoices();
}

void CLayoutFormDialog::ApplyPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  // Brings typed edits into the settings first; otherwise ShowForm would overwrite those the
  // preset leaves alone with older values.
  ReadForm();
  if (ApplyPresetEntry(index, Item<QComboBox>(parts_.presetCombo)->itemText(index))) ShowForm();
}

void CLayoutFormDialog::AddPreset() {
  ReadForm();
  if (const std::optional<StoredPreset> preset = PresetOfForm())
    AddListedPreset(*Item<QComboBox>(parts_.presetCombo), parts_.presets, *preset);
}

void CLayoutFormDialog::DeletePreset() {
  RemoveListedPreset(*Item<QComboBox>(parts_.presetCombo), parts_.presets);
}

void CLayoutFormDialog::OnCommand(int id) {
  if (id == parts_.addPreset) {
    AddPreset();
  } else if (id == parts_.deletePreset) {
    DeletePreset();
  } else if (parts_.symmetric != 0 && id == parts_.symmetric) {
    MirrorMargins();
  } else {
    OnFormCommand(id);
  }
}

void CLayoutFormDialog::contextMenuEvent(QContextMenuEvent* event) {
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) ReloadForm();
}

void CLayoutFormDialog::ReloadForm() {
  LoadControls();
  // setCurrentIndex does not emit `activated`, so the first entry is shown as chosen without
  // ApplyPreset running over the reloaded values.
  Item<QComboBox>(parts_.presetCombo)->setCurrentIndex(0);
  if (m_configurationOpened) m_configurationOpened();
}
