#pragma once
#include <functional>

#include "platform/dialog/ProgramControls.h"
#include "styles/sujp/SuJiapuOutputSettings.h"

// Dialog 268 "欧式家谱": the form of the printing-house Su-style book. It
// only moves values between its controls and the headless
// SuJiapuOutputSettings, which the presets, the print commands and the
// layout read.
class CDialogPrint_su_jiapu : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogPrint_su_jiapu(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, mode,
  // generation range).
  SuJiapuOutputSettings m_settings;
  // The right-click menu: the opener's naming dialogs save or open a named
  // configuration; true when one was opened (the form reloads).
  std::function<bool()> m_saveConfiguration;
  std::function<bool()> m_openConfiguration;
  // A print command or layout pass (its button id), once the form has been
  // read; the run checks and saves it itself, as its surface's resolution
  // is known only once the surface is open.
  std::function<void(int command)> m_run;
  // Told when "打开配置" loaded the form anew: the print set is collected
  // and the surface opened again by the next command.
  std::function<void()> m_formReloaded;

  // The controls into the settings' form (and the style), and back.
  void ReadForm();
  void ShowForm();
  // The list entry at `index` of "默认设置" chosen: asks, then fills the form.
  void ApplyPreset(int index);
  void AddPreset();
  void DeletePreset();
  void StartRun(int command);

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}
  void OnCommand(int id) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void LoadControls();
};

// The tool tip of the print commands while no run is connected.
QString SuJiapuPrintUnavailableTip();
