#include "styles/gua/dialog/DialogGua.h"

#include <QComboBox>

#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PresetList.h"
#include "styles/gua/GuaFormControls.h"
#include "styles/gua/GuaFormTable.h"
#include "styles/gua/GuaPresets.h"
#include "styles/gua/dialog/GuaOutputTemplate.h"

QString GuaPrintUnavailableTip() { return QStringLiteral("瓜迭家谱的打印输出尚未开放"); }

CDialogGua::CDialogGua(QWidget* parent) : CFeatureDialog(GuaOutputTemplate(), parent) {}

bool CDialogGua::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  InstallFormTips(*this, GuaFormTable());
  FillSideBoxes(*this, GuaFormTable());
  LoadControls();
  const bool canPrint = bool(m_run);
  EnableDlgItem(kGuaPrint, canPrint);
  if (!canPrint) GetDlgItem(kGuaPrint)->setToolTip(GuaPrintUnavailableTip());
  auto* presets = Item<QComboBox>(kGuaPresetCombo);
  FillPresetList(*presets, GuaPresetFamily());
  connect(presets, &QComboBox::activated, this, &CDialogGua::ApplyPreset);
  return true;
}

void CDialogGua::LoadControls() {
  m_settings.LoadForm();
  FillFontBoxes(*this, GuaFormTable(), m_settings.form.FontList().value_or(QStringList()), FontEntry::ChosenOrTyped);
  ShowForm();
}

void CDialogGua::ReadForm() { ReadFormValues(*this, GuaFormTable(), m_settings.form); }

void CDialogGua::ShowForm() { ShowFormValues(*this, GuaFormTable(), m_settings.form, UnlistedText::KeepChoice); }

void CDialogGua::ApplyPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  ReadForm();
  if (ApplyGuaPresetEntry(index, Item<QComboBox>(kGuaPresetCombo)->itemText(index), m_settings)) ShowForm();
}

void CDialogGua::MirrorMargins() {
  ReadForm();
  m_settings.MirrorMargins();
  ShowForm();
}

void CDialogGua::AddPreset() {
  ReadForm();
  AddListedPreset(*Item<QComboBox>(kGuaPresetCombo), GuaPresetFamily(), GuaPresetOf(m_settings));
}

void CDialogGua::DeletePreset() { RemoveListedPreset(*Item<QComboBox>(kGuaPresetCombo), GuaPresetFamily()); }

void CDialogGua::Print() {
  if (!m_run) return;
  ReadForm();
  const int dpi = m_surfaceDpi ? m_surfaceDpi() : 600;
  if (!m_settings.PrepareRun(dpi, [this] { return !m_openSurface || m_openSurface(); })) return;
  m_run();
}

void CDialogGua::OnCommand(int id) {
  switch (id) {
    case kGuaSymmetric: MirrorMargins(); break;
    case kGuaAddPreset: AddPreset(); break;
    case kGuaDeletePreset: DeletePreset(); break;
    case kGuaPrint: Print(); break;
    default: break;
  }
}

void CDialogGua::contextMenuEvent(QContextMenuEvent* event) {
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) {
    LoadControls();
    Item<QComboBox>(kGuaPresetCombo)->setCurrentIndex(0);
  }
}
