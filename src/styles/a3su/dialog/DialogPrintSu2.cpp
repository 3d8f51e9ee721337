#include "styles/a3su/dialog/DialogPrintSu2.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

#include "settings/dialog/ConfigurationMenu.h"
#include "settings/dialog/FormWidgets.h"
#include "settings/dialog/PresetList.h"
#include "styles/a3su/A3SuFormControls.h"
#include "styles/a3su/A3SuFormTable.h"
#include "styles/a3su/A3SuPresets.h"
#include "styles/a3su/dialog/A3SuOutputTemplate.h"

namespace {

constexpr int kCommands[] = {kA3SuPrintContinuous, kA3SuPrintBranch, kA3SuTypesetContinuous, kA3SuTypesetBranch};
constexpr int kStyleRadios[] = {kA3SuBiographyStyle, kA3SuSmallFiveStyle};

}  // namespace

QString A3SuPrintUnavailableTip() { return QStringLiteral("苏式传统家谱(a3纸张)的打印输出尚未开放"); }

CDialogPrint_su2::CDialogPrint_su2(QWidget* parent) : CFeatureDialog(A3SuOutputTemplate(), parent) {}

bool CDialogPrint_su2::OnInitDialog() {
  SetBackgroundColour(QColor(248, 214, 163));
  InstallFormTips(*this, A3SuFormTable());
  FillSideBoxes(*this, A3SuFormTable());
  LoadControls();
  const bool canRun = bool(m_run);
  for (int id : kCommands) {
    EnableDlgItem(id, canRun);
    if (!canRun) GetDlgItem(id)->setToolTip(A3SuPrintUnavailableTip());
  }
  // 世系苏式 prints over the small-five blocks: checking it chooses them.
  connect(Item<QAbstractButton>(kA3SuLineageStyle), &QAbstractButton::toggled, this, [this](bool on) {
    if (!on) return;
    // The two style radios stand in groups of their own: the biography
    // style's is let go by hand.
    auto* biography = Item<QAbstractButton>(kA3SuBiographyStyle);
    QButtonGroup* group = biography->group();
    if (group) group->setExclusive(false);
    biography->setChecked(false);
    if (group) group->setExclusive(true);
    CheckDlgButton(kA3SuSmallFiveStyle, true);
  });
  auto* presets = Item<QComboBox>(kA3SuPresetCombo);
  FillPresetList(*presets, A3SuPresetFamily());
  connect(presets, &QComboBox::activated, this, &CDialogPrint_su2::ApplyPreset);
  return true;
}

void CDialogPrint_su2::LoadControls() {
  m_settings.LoadForm();
  FillFontBoxes(*this, A3SuFormTable(), m_settings.form.FontList().value_or(QStringList()), FontEntry::ChosenOrTyped);
  ShowForm();
}

void CDialogPrint_su2::ReadForm() {
  ReadFormValues(*this, A3SuFormTable(), m_settings.form);
  for (int id : kStyleRadios) m_settings.form.SetChecked(id, IsDlgButtonChecked(id));
}

void CDialogPrint_su2::ShowForm() {
  ShowFormValues(*this, A3SuFormTable(), m_settings.form, UnlistedText::KeepChoice);
  for (int id : kStyleRadios)
    if (m_settings.form.Checked(id)) CheckDlgButton(id, true);
}

void CDialogPrint_su2::ApplyPreset(int index) {
  if (!ConfirmApplyPreset()) return;
  ReadForm();
  if (ApplyA3SuPresetEntry(index, Item<QComboBox>(kA3SuPresetCombo)->itemText(index), m_settings)) ShowForm();
}

void CDialogPrint_su2::AddPreset() {
  ReadForm();
  AddListedPreset(*Item<QComboBox>(kA3SuPresetCombo), A3SuPresetFamily(), A3SuPresetOf(m_settings));
}

void CDialogPrint_su2::DeletePreset() {
  RemoveListedPreset(*Item<QComboBox>(kA3SuPresetCombo), A3SuPresetFamily());
}

void CDialogPrint_su2::RunCommand(int command) {
  if (!m_run) return;
  ReadForm();
  const int dpi = m_surfaceDpi ? m_surfaceDpi() : 600;
  const bool recorded = m_pagesRecorded && m_pagesRecorded();
  if (!m_settings.PrepareCommand(command, recorded, dpi, [this] { return !m_openSurface || m_openSurface(); }))
    return;
  m_run(command);
}

void CDialogPrint_su2::OnCommand(int id) {
  switch (id) {
    case kA3SuAddPreset: AddPreset(); break;
    case kA3SuDeletePreset: DeletePreset(); break;
    case kA3SuPrintContinuous:
    case kA3SuPrintBranch:
    case kA3SuTypesetContinuous:
    case kA3SuTypesetBranch: RunCommand(id); break;
    default: break;
  }
}

void CDialogPrint_su2::contextMenuEvent(QContextMenuEvent* event) {
  if (RunConfigurationMenu(*this, *event, m_saveConfiguration, m_openConfiguration)) {
    LoadControls();
    Item<QComboBox>(kA3SuPresetCombo)->setCurrentIndex(0);
  }
}
