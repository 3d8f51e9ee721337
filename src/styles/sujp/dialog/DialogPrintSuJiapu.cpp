#include "styles/sujp/dialog/DialogPrintSuJiapu.h"

#include <QComboBox>

#include "platform/MessageService.h"
#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PresetList.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuFormTable.h"
#include "styles/sujp/SuJiapuPresets.h"
#include "styles/sujp/dialog/SuJiapuTemplate.h"

QString SuJiapuPrintUnavailableTip() { return QStringLiteral("印刷厂版本家谱的排版输出尚未开放"); }

CDialogPrint_su_jiapu::CDialogPrint_su_jiapu(QWidget* parent) : CFeatureDialog(SuJiapuTemplate(), parent) {}

bool CDialogPrint_su_jiapu::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  InstallFormTips(*this, SuJiapuFormTable());
  FillSideBoxes(*this, SuJiapuFormTable());
  if (m_settings.mode == 1) {
    ShowDlgItem(kSjLayoutBranch, true);
    ShowDlgItem(kSjLayoutContinuous, true);
  }
  if (m_settings.mode == 2) {
    ShowDlgItem(kSjDirectGenerations, true);
    ShowDlgItem(kSjDirectGenerationsLabel, true);
  }
  LoadControls();
  // Without a run the commands that would print are disabled.
  for (int id : {kSjPrintBranch, kSjPrintContinuous, kSjLayoutBranch, kSjLayoutContinuous}) {
    EnableDlgItem(id, bool(m_run));
    if (!m_run) GetDlgItem(id)->setToolTip(SuJiapuPrintUnavailableTip());
  }
  auto* presets = Item<QComboBox>(kSjPresetCombo);
  FillPresetList(*presets, SuJiapuPresetFamily());
  connect(presets, &QComboBox::activated, this, &CDialogPrint_su_jiapu::ApplyPreset);
  return true;
}

void CDialogPrint_su_jiapu::LoadControls() {
  m_settings.LoadForm();
  FillFontBoxes(*this, SuJiapuFormTable(), m_settings.form.FontList().value_or(QStringList()),
                FontEntry::ChosenOrTyped);
  ShowForm();
}

void CDialogPrint_su_jiapu::ReadForm() {
  ReadFormValues(*this, SuJiapuFormTable(), m_settings.form);
  m_settings.styleChoice = -1;
  for (int style = 0; style < int(std::size(kSjStyleRadios)); ++style)
    if (IsDlgButtonChecked(kSjStyleRadios[style])) m_settings.styleChoice = style;
}

void CDialogPrint_su_jiapu::ShowForm() {
  ShowFormValues(*this, SuJiapuFormTable(), m_settings.form, UnlistedText::KeepChoice);
  for (int style = 0; style < int(std::size(kSjStyleRadios)); ++style)
    CheckDlgButton(kSjStyleRadios[style], style == m_settings.styleChoice);
}

void CDialogPrint_su_jiapu::ApplyPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  ReadForm();
  if (ApplySuJiapuPresetEntry(index, Item<QComboBox>(kSjPresetCombo)->itemText(index), m_settings)) ShowForm();
}

void CDialogPrint_su_jiapu::AddPreset() {
  ReadForm();
  // A preset is stored whole or not at all.
  if (const QString refusal = SuJiapuPresetRefusal(m_settings.form); !refusal.isEmpty()) {
    ShowMessage(refusal);
    return;
  }
  AddListedPreset(*Item<QComboBox>(kSjPresetCombo), SuJiapuPresetFamily(), SuJiapuPresetOf(m_settings));
}

void CDialogPrint_su_jiapu::DeletePreset() {
  RemoveListedPreset(*Item<QComboBox>(kSjPresetCombo), SuJiapuPresetFamily());
}

void CDialogPrint_su_jiapu::StartRun(int command) {
  ReadForm();
  if (m_run) m_run(command);
}

void CDialogPrint_su_jiapu::OnCommand(int id) {
  switch (id) {
    case kSjAddPreset: AddPreset(); break;
    case kSjDeletePreset: DeletePreset(); break;
    case kSjPrintBranch:
    case kSjPrintContinuous:
    case kSjLayoutBranch:
    case kSjLayoutContinuous: StartRun(id); break;
    default: break;
  }
}

void CDialogPrint_su_jiapu::contextMenuEvent(QContextMenuEvent* event) {
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) {
    LoadControls();
    Item<QComboBox>(kSjPresetCombo)->setCurrentIndex(0);
    if (m_formReloaded) m_formReloaded();
  }
}
