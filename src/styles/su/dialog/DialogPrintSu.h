#pragma once
#include <functional>

#include "platform/dialog/ProgramControls.h"
#include "styles/su/SuOutputSettings.h"

// Dialog 232 "苏式树形输出": the form of the Su-style tree book. It only
// moves values between its controls and the headless SuOutputSettings, which
// the print runs and layout passes read.
class CDialogPrint_su : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogPrint_su(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, print
  // mode, generation range).
  SuOutputSettings m_settings;
  // The right-click menu "苏式配置": the opener's naming dialogs save or open
  // a named configuration; true when one was opened (the form reloads).
  std::function<bool()> m_saveConfiguration;
  std::function<bool()> m_openConfiguration;
  // A print run or layout pass (its button id) once the form has been read
  // and accepted.
  std::function<void(int command)> m_run;

  // The controls into the settings' form (and the layout choice), and back.
  void ReadForm();
  void ShowForm();
  // Shows, hides and moves controls for a print mode; may force the choice.
  void ArrangeForMode(int mode);
  // The list entry at `index` of "默认设置" chosen: asks, then fills the form.
  void ApplyPreset(int index);
  // 对称: the back margin from the page width and the front margin.
  void MakeMarginsSymmetric();
  void AddPreset();
  void DeletePreset();
  // The start of a run: the form is read and checked; nothing runs when a
  // value is refused.
  void StartRun(int command);

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void LoadControls();
};
