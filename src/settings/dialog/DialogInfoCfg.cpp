#include "settings/dialog/DialogInfoCfg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/MessageService.h"
#include "settings/PrintConfigPresets.h"
#include "settings/PrintSettings.h"
#include "settings/PrintSettingsControls.h"
#include "settings/PrintSettingsForm.h"
#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/PresetList.h"
#include "settings/dialog/PrintConfigTemplate.h"
#include "settings/dialog/PrintConfigTips.h"
#include "store/TreeListData.h"

namespace {

constexpr int kFontCombos[] = {1231, 1237, 1242, 1243, 1244};
const char* const kCharsets[] = {"DEFAULT_CHARSET",     "GB2312_CHARSET", "ANSI_CHARSET",
                                 "CHINESEBIG5_CHARSET", "OEM_CHARSET",    "HANGEUL_CHARSET",
                                 "HANGUL_CHARSET"};

// Every control that carries a value of the form, by id.
template <class Fn>
void ForEachValueControl(const CTemplateDialog& dialog, Fn fn) {
  for (const ControlEntry& entry : PrintConfigTemplate().controls) {
    if (entry.id <= 2 || entry.id == kPresetCombo) continue;
    if (QWidget* w = dialog.GetDlgItem(entry.id)) fn(entry.id, w);
  }
}

}  // namespace

CDialogInfoCfg::CDialogInfoCfg(QWidget* parent) : CTemplateDialog(PrintConfigTemplate(), parent) {}

bool CDialogInfoCfg::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  const QStringList faces = m_pTreeList ? m_pTreeList->LoadFontChoices() : QStringList();
  for (int id : kFontCombos) {
    auto* combo = Item<QComboBox>(id);
    combo->addItems(faces);
    combo->setEditable(faces.isEmpty());  // without a font list any face can be typed
  }
  InstallPrintConfigTips(*this);
  auto* charset = Item<QComboBox>(kCharsetCombo);
  charset->setEditable(true);
  for (const char* name : kCharsets) charset->addItem(QString::fromLatin1(name));
  LoadControls();
  auto* presets = Item<QComboBox>(kPresetCombo);
  FillPresetList(*presets, PrintConfigPresetFamily());
  connect(presets, &QComboBox::activated, this, &CDialogInfoCfg::ApplyPrintPreset);
  return true;
}

void CDialogInfoCfg::LoadControls() {
  PrintSettingsForm form;
  if (m_pTreeList) form.SetFontList(m_pTreeList->LoadFontChoices());
  LoadPrintSettings(form);
  ShowForm(form);
}

PrintSettingsForm CDialogInfoCfg::ReadForm() const {
  PrintSettingsForm form;
  ForEachValueControl(*this, [&](int id, QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) form.SetText(id, edit->text());
    else if (auto* box = qobject_cast<QCheckBox*>(w)) form.SetChecked(id, box->isChecked());
    else if (auto* combo = qobject_cast<QComboBox*>(w)) form.SetText(id, combo->currentText());
  });
  const auto* firstFont = Item<QComboBox>(kFontCombos[0]);
  if (firstFont && !firstFont->isEditable()) {
    QStringList faces;
    for (int i = 0; i < firstFont->count(); ++i) faces << firstFont->itemText(i);
    form.SetFontList(faces);
  }
  return form;
}

void CDialogInfoCfg::ShowForm(const PrintSettingsForm& form) {
  ForEachValueControl(*this, [&](int id, QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      edit->setText(form.Text(id));
    } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
      box->setChecked(form.Checked(id));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
      if (combo->isEditable()) combo->setEditText(form.Text(id));
      else combo->setCurrentIndex(combo->findText(form.Text(id)));
    }
  });
  if (auto* live = Item<QLabel>(kLiveLabel)) live->setText(form.Text(kLiveLabel));
}

void CDialogInfoCfg::ApplyPrintPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  PrintSettingsForm form = ReadForm();
  form.SetText(kLiveLabel, Item<QLabel>(kLiveLabel)->text());
  if (ApplyPrintPresetEntry(index, Item<QComboBox>(kPresetCombo)->itemText(index), form))
    ShowForm(form);
}

void CDialogInfoCfg::SavePrintConfig() {
  SavePrintSettings(ReadForm(), GetDlgItemText(kPresetCombo), m_pTreeList);
}

void CDialogInfoCfg::AddPrintPreset() {
  const PrintSettingsForm form = ReadForm();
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

void CDialogInfoCfg::OnCommand(int id) {
  if (id == kAddPresetButton) AddPrintPreset();
  else if (id == kDeletePresetButton) DeletePrintPreset();
}

void CDialogInfoCfg::contextMenuEvent(QContextMenuEvent* event) {
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) {
    LoadControls();
    Item<QComboBox>(kPresetCombo)->setCurrentIndex(0);
  }
}
