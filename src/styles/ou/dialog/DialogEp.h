#pragma once
#include <functional>

#include "settings/dialog/LayoutFormDialog.h"
#include "styles/ou/OuOutputSettings.h"

// Dialog 249 "欧式输出": the form of the Ou-style book over the headless
// OuOutputSettings. Its right-click menu is "欧式配置".
class CDialogEp : public CLayoutFormDialog {
  Q_OBJECT
 public:
  explicit CDialogEp(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, style,
  // generation range).
  OuOutputSettings m_settings;
  // The print run of a print button (its id), once the form has been read,
  // checked and saved; `m_openSurface` opens the print surface before the
  // settings are saved (false: it could not, and has said why), told the
  // print button's id. Without a run both 打印输出 buttons stay disabled.
  std::function<bool(int command)> m_openSurface;
  std::function<void(int command)> m_run;

  void MirrorMargins() override;
  // 打印输出 of 连续打印 (kOuContinuousPrint) or of the branch group
  // (kOuBranchPrint), or the hidden 打印页码 (kOuPageNumberList): the steps
  // before the run, then the run. The dialog stays open.
  void Print(int command);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  PrintSettingsForm& Form() override;
  void LoadSettings() override;
  bool ApplyPresetEntry(int position, const QString& name) override;
  std::optional<StoredPreset> PresetOfForm() override;
  // Shows the controls the style uses besides the common ones.
  void PrepareControls() override;
  void ArrangeControls() override;
  void OnFormCommand(int id) override;

 private:
  // 鱼尾位置 and 堂号位置 as the run will place them for what the form
  // holds now (a heading typed, a measure it is placed from).
  void ShowRunFoldPlaces();
};

// The tool tip of the print buttons while no run is connected.
QString OuPrintUnavailableTip();
