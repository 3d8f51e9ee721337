#pragma once
#include <functional>

#include "platform/dialog/ProgramControls.h"
#include "styles/a3su/A3SuOutputSettings.h"

// Dialog 254 "传统苏式打印": the form of the A3 Su-style book. It only moves
// values between its controls and the headless A3SuOutputSettings, which the
// presets, the commands and the layout read.
class CDialogPrint_su2 : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogPrint_su2(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name,
  // generation range).
  A3SuOutputSettings m_settings;
  // The right-click menu "苏式传统": the opener's naming dialogs save or open
  // a named configuration; true when one was opened (the form reloads).
  std::function<bool()> m_saveConfiguration;
  std::function<bool()> m_openConfiguration;
  // The run of a command (its button id), once the form has been read,
  // checked and saved: `m_openSurface` opens the print surface before the
  // settings are saved (false: it could not, and has said why),
  // `m_surfaceDpi` gives the resolution the sizes are saved for and
  // `m_pagesRecorded` whether a typeset pass of the open genealogy recorded
  // its pages. Without a run the four commands stay disabled.
  std::function<bool()> m_openSurface;
  std::function<int()> m_surfaceDpi;
  std::function<bool()> m_pagesRecorded;
  std::function<void(int command)> m_run;

  // The controls into the settings' form, and back.
  void ReadForm();
  void ShowForm();
  // The list entry at `index` of "默认设置" chosen: asks, then fills the form.
  void ApplyPreset(int index);
  void AddPreset();
  void DeletePreset();
  // A command's button: the steps before the run, then the run. The dialog
  // stays open.
  void RunCommand(int command);

 protected:
  bool OnInitDialog() override;
  // Enter presses the default button; the dialog never closes through OK.
  void OnOK() override {}
  void OnCommand(int id) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void LoadControls();
};

// The tool tip of the four commands while no run is connected.
QString A3SuPrintUnavailableTip();
