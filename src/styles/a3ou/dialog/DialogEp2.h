#pragma once
#include <functional>

#include "settings/dialog/LayoutFormDialog.h"
#include "styles/a3ou/A3OuOutputSettings.h"

// Dialog 256 "欧式家谱": the form of the A3 Ou-style book over the headless
// A3OuOutputSettings. Its right-click menu is "欧式传统".
class CDialogEp2 : public CLayoutFormDialog {
  Q_OBJECT
 public:
  explicit CDialogEp2(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, style,
  // generation range).
  A3OuOutputSettings m_settings;
  // The print run of a print button (its id), once the form has been read,
  // checked and saved; `m_openSurface` opens the print surface before the
  // settings are saved (false: it could not, and has said why). Without a
  // run both 打印输出 buttons stay disabled.
  std::function<bool(int command)> m_openSurface;
  std::function<void(int command)> m_run;

  // 打印输出 of 连续打印 (kA3OuPrintBook) or of the branch group
  // (kA3OuPrintBranch): the steps before the run, then the run. The dialog
  // stays open.
  void Print(int command);

 protected:
  void OnOK() override;
  PrintSettingsForm& Form() override;
  void LoadSettings() override;
  bool ApplyPresetEntry(int position, const QString& name) override;
  std::optional<StoredPreset> PresetOfForm() override;
  void ArrangeControls() override;
  void OnFormCommand(int id) override;
};
