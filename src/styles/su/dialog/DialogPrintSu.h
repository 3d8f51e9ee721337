#pragma once
#include <functional>

#include "settings/dialog/LayoutFormDialog.h"
#include "styles/su/SuOutputSettings.h"

// Dialog 232 "苏式树形输出": the form of the Su-style tree book. It only
// moves values between its controls and the headless SuOutputSettings, which
// the print runs and layout passes read.
class CDialogPrint_su : public CLayoutFormDialog {
  Q_OBJECT
 public:
  explicit CDialogPrint_su(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, print
  // mode, generation range).
  SuOutputSettings m_settings;
  // A print run or layout pass (its button id) once the form has been read
  // and accepted.
  std::function<void(int command)> m_run;

  // Shows, hides and moves controls for a print mode; may force the choice.
  void ArrangeForMode(int mode);
  void MirrorMargins() override;
  // The start of a run: the form is read and checked; nothing runs when a
  // value is refused.
  void StartRun(int command);

 protected:
  PrintSettingsForm& Form() override;
  void LoadSettings() override;
  bool ApplyPresetEntry(int position, const QString& name) override;
  std::optional<StoredPreset> PresetOfForm() override;
  // The layout choice is a row of radios outside the control table.
  void ReadChoices() override;
  void ShowChoices() override;
  void ArrangeControls() override;
  void OnFormCommand(int id) override;
};
