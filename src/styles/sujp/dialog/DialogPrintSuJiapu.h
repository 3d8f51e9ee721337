#pragma once
#include <functional>

#include "settings/dialog/LayoutFormDialog.h"
#include "styles/sujp/SuJiapuOutputSettings.h"

// Dialog 268 "欧式家谱": the form of the printing-house Su-style book over
// the headless SuJiapuOutputSettings. An opened configuration tells
// `m_configurationOpened`: the print set is collected and the surface
// opened again by the next command.
class CDialogPrint_su_jiapu : public CLayoutFormDialog {
  Q_OBJECT
 public:
  explicit CDialogPrint_su_jiapu(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, mode,
  // generation range).
  SuJiapuOutputSettings m_settings;
  // A print command or layout pass (its button id), once the form has been
  // read; the run checks and saves it itself, as its surface's resolution
  // is known only once the surface is open.
  std::function<void(int command)> m_run;

  void StartRun(int command);

 protected:
  void OnOK() override {}
  PrintSettingsForm& Form() override;
  void LoadSettings() override;
  bool ApplyPresetEntry(int position, const QString& name) override;
  // A preset is stored whole or not at all: a refused value stores nothing.
  std::optional<StoredPreset> PresetOfForm() override;
  // The style radios are one choice outside the control table.
  void ReadChoices() override;
  void ShowChoices() override;
  // The mode's own controls: 打印排版 in mode 1, 直系代数 in mode 2.
  void PrepareControls() override;
  void ArrangeControls() override;
  void OnFormCommand(int id) override;
};

// The tool tip of the print commands while no run is connected.
QString SuJiapuPrintUnavailableTip();
