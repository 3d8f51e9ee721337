#pragma once
#include <functional>

#include "platform/dialog/ProgramControls.h"
#include "styles/a3ou/A3OuOutputSettings.h"

// Dialog 256 "欧式家谱": the form of the A3 Ou-style book. It only moves
// values between its controls and the headless A3OuOutputSettings, which the
// presets, the print commands and the runs read.
class CDialogEp2 : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogEp2(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, style,
  // generation range).
  A3OuOutputSettings m_settings;
  // The right-click menu "欧式传统": the opener's naming dialogs save or open
  // a named configuration; true when one was opened (the form reloads and
  // `m_configurationOpened` is told, so the next print opens its surface
  // again).
  std::function<bool()> m_saveConfiguration;
  std::function<bool()> m_openConfiguration;
  std::function<void()> m_configurationOpened;
  // The print run of a print button (its id), once the form has been read,
  // checked and saved; `m_openSurface` opens the print surface before the
  // settings are saved (false: it could not, and has said why). Without a
  // run both 打印输出 buttons stay disabled.
  std::function<bool(int command)> m_openSurface;
  std::function<void(int command)> m_run;

  // The controls into the settings' form, and back.
  void ReadForm();
  void ShowForm();
  // The list entry at `index` of "默认设置" chosen: asks, then fills the form.
  void ApplyPreset(int index);
  void AddPreset();
  void DeletePreset();
  // 打印输出 of 连续打印 (kA3OuPrintBook) or of the branch group
  // (kA3OuPrintBranch): the steps before the run, then the run. The dialog
  // stays open.
  void Print(int command);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCommand(int id) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void LoadControls();
};
