#pragma once
#include <functional>

#include "settings/dialog/LayoutFormDialog.h"
#include "styles/a3su/A3SuOutputSettings.h"

// Dialog 254 "传统苏式打印": the form of the A3 Su-style book over the
// headless A3SuOutputSettings. Its right-click menu is "苏式传统".
class CDialogPrint_su2 : public CLayoutFormDialog {
  Q_OBJECT
 public:
  explicit CDialogPrint_su2(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name,
  // generation range).
  A3SuOutputSettings m_settings;
  // The run of a command (its button id), once the form has been read,
  // checked and saved: `m_openSurface` opens the print surface before the
  // settings are saved (false: it could not, and has said why),
  // `m_surfaceDpi` gives the resolution the sizes are saved for and
  // `m_pagesRecorded` whether a typeset pass of the open genealogy recorded
  // the pages of the layout the form chooses. Without a run the four
  // commands stay disabled.
  std::function<bool(int command)> m_openSurface;
  std::function<int()> m_surfaceDpi;
  std::function<bool(const A3SuOutputSettings& settings)> m_pagesRecorded;
  std::function<void(int command)> m_run;

  // A command's button: the steps before the run, then the run. The dialog
  // stays open.
  void RunCommand(int command);

 protected:
  // Enter presses the default button; the dialog never closes through OK.
  void OnOK() override {}
  PrintSettingsForm& Form() override;
  void LoadSettings() override;
  bool ApplyPresetEntry(int position, const QString& name) override;
  std::optional<StoredPreset> PresetOfForm() override;
  // The style radios are kept in the form beside the control table.
  void ReadChoices() override;
  void ShowChoices() override;
  void ArrangeControls() override;
  void OnFormCommand(int id) override;
};

// The tool tip of the four commands while no run is connected.
QString A3SuPrintUnavailableTip();
