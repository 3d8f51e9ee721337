#pragma once
#include <functional>

#include "platform/dialog/ProgramControls.h"
#include "styles/ou/OuOutputSettings.h"

// Dialog 249 "欧式输出": the form of the Ou-style book. It only moves values
// between its controls and the headless OuOutputSettings, which the presets,
// the print commands and the runs read.
class CDialogEp : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogEp(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, style,
  // generation range).
  OuOutputSettings m_settings;
  // The right-click menu "欧式配置": the opener's naming dialogs save or open
  // a named configuration; true when one was opened (the form reloads).
  std::function<bool()> m_saveConfiguration;
  std::function<bool()> m_openConfiguration;
  // The print run of a print button (its id), once the form has been read,
  // checked and saved; `m_openSurface` opens the print surface before the
  // settings are saved (false: it could not, and has said why), told the
  // print button's id. Without a run both 打印输出 buttons stay disabled.
  std::function<bool(int command)> m_openSurface;
  std::function<void(int command)> m_run;

  // The controls into the settings' form, and back.
  void ReadForm();
  void ShowForm();
  // The list entry at `index` of "默认设置" chosen: asks, then fills the form.
  void ApplyPreset(int index);
  // 对称: the back margin from the page width and the front margin.
  void MirrorMargins();
  void AddPreset();
  void DeletePreset();
  // 打印输出 of 连续打印 (kOuContinuousPrint) or of the branch group
  // (kOuBranchPrint), or the hidden 打印页码 (kOuPageNumberList): the steps
  // before the run, then the run. The dialog stays open.
  void Print(int command);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCommand(int id) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void LoadControls();
  // Shows the controls the style uses besides the common ones.
  void ShowStyleControls();
};

// The tool tip of the print buttons while no run is connected.
QString OuPrintUnavailableTip();
