/*
 * Moves the print configuration between the widgets and short-lived PrintSettingsForm objects; no
 * form is kept between actions. Loading fills a new form from the stored settings and shows it,
 * while saving and adding a preset read a new form from the widgets. The contact label is outside
 * the shared form table, so ShowForm and ApplyPrintPreset carry it by hand. OK saves and leaves
 * the dialog open.
 */
#include "settings/dialog/DialogInfoCfg.h"

#include <QComboBox>
#include <QLabel>

#include "platform/MessageService.h"
#include "settings/PrintConfigPresets.h"
#include "settings/PrintSettings.h"
#include "settings/PrintSettingsControls.h"
#include "settings/PrintSettingsForm.h"
#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PresetList.h"
#include "settings/dialog/PrintConfigTemplate.h"
#include "store/TreeListData.h"

namespace {

// Offered in this order and stored as these texts. The combo is editable, so another name can be
// typed or shown.
const char* const kCharsets[] = {"DEFAULT_CHARSET",     "GB2312_CHARSET", "ANSI_CHARSET",
                                 "CHINESEBIG5_CHARSET", "OEM_CHARSET",    "HANGEUL_CHARSET",
                                 "HANGUL_CHARSET"};

}  // namespace

CDialogInfoCfg::CDialogInfoCfg(QWidget* parent) : CTemplateDialog(PrintConfigTemplate(), parent) {}

// The font and charset lists are filled before LoadControls, which selects stored values in them.
// Without a tree the font boxes get no faces.
bool CDialogInfoCfg::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  const QStringList faces = m_pTreeList ? m_pTreeList->LoadFontChoices() : QStringList();
  FillFontBoxes(*this, PrintConfigFormTable(), faces, FontEntry::ChosenOrTyped);
  InstallFormTips(*this, PrintConfigFormTable());
  auto* charset = Item<QComboBox>(kCharsetCombo);
  charset->setEditable(true);
  for (const char* name : kCharsets) charset->addItem(QString::fromLatin1(name));
  LoadControls();
  auto* presets = Item<QComboBox>(kPresetCombo);
  FillPresetList(*presets, PrintConfigPresetFamily());
  connect(presets, &QComboBox::activated, this, &CDialogInfoCfg::ApplyPrintPreset);
  return true;
}

// Rereads the stored settings, dropping unsaved edits. Without a tree the form has no font list,
// and SelectFont then takes a face as given.
void CDialogInfoCfg::LoadControls() {
  PrintSettingsForm form;
  if (m_pTreeList) form.SetFontList(m_pTreeList->LoadFontChoices());
  LoadPrintSettings(form);
  ShowForm(form);
}

PrintSettingsForm CDialogInfoCfg::ReadForm() const {
  PrintSettingsForm form;
  ReadFormValues(*this, PrintConfigFormTable(), form);
  return form;
}

void CDialogInfoCfg::ShowForm(const PrintSettingsForm& form) {
  ShowFormValues(*this, PrintConfigFormTable(), form, UnlistedText::ShowNothing);
  // ReadForm does not fill this text, so a form that comes from it must be given the label before
  // it is shown, or the label goes blank.
  if (auto* live = Item<QLabel>(kLiveLabel)) live->setText(form.Text(kLiveLabel));
}

// Asks before anything is read, so a refusal leaves the controls untouched.
void CDialogInfoCfg::ApplyPrintPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  PrintSettingsForm form = ReadForm();
  // Keeps the present label text unless the preset replaces it.
  form.SetText(kLiveLabel, Item<QLabel>(kLiveLabel)->text());
  if (ApplyPrintPresetEntry(index, Item<QComboBox>(kPresetCombo)->itemText(index), form))
    ShowForm(form);
}

void CDialogInfoCfg::SavePrintConfig() {
  // The text of the preset box goes along as the preset name. The result is not needed, as
  // SavePrintSettings reports success or failure itself.
  SavePrintSettings(ReadForm(), GetDlgItemText(kPresetCombo), m_pTreeList);
}

void CDialogInfoCfg::AddPrintPreset() {
  const PrintSettingsForm form = ReadForm();
  // Checked here because this path does not go through SavePrintSettings, which makes the same
  // check for a save.
  const QString invalid = FirstInvalidEntry(form);
  if (!invalid.isEmpty()) {
    ShowMessage(QStringLiteral("%1设置不正确，请修改！").arg(invalid));
    return;
  }
  AddListedPreset(*Item<QComboBox>(kPresetCombo), PrintConfigPresetFamily(), PrintPresetOf(form));
}

void CDialogInfoCfg::DeletePrintPreset() {
  RemoveListedPreset(*Item<QComboBox>(kPresetCombo), PrintConfigPresetFamily());
}

// Only the two preset buttons are handled here; saving arrives through OnOK.
void CDialogInfoCfg::OnCommand(int id) {
  if (id == kAddPresetButton) AddPrintPreset();
  else if (id == kDeletePresetButton) DeletePrintPreset();
}

void CDialogInfoCfg::contextMenuEvent(QContextMenuEvent* event) {
  // True only when a configuration was opened. A save or a dismissed menu leaves the controls as
  // they are.
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) {
    LoadControls();
    // Back to the first entry, since an earlier choice no longer describes the controls. Setting
    // the index in code does not emit activated, so no preset is applied.
    Item<QComboBox>(kPresetCombo)->setCurrentIndex(0);
  }
}
