#pragma once
#include <functional>

#include "pageindex/PageIndexSettings.h"
#include "settings/dialog/LayoutFormDialog.h"

// Dialog 266 "打印输出": the page-number output's form over the headless
// PageIndexSettings. Its right-click menu is "页码配置".
class CDialogPrintPage : public CLayoutFormDialog {
  Q_OBJECT
 public:
  explicit CDialogPrintPage(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, output
  // mode, the given text).
  PageIndexSettings m_settings;
  // The runs of 打印页码 and 打印概况, given the form as the dialog shows it
  // (each opens its surface, then reads the layout). Without a run its
  // button stays disabled.
  std::function<void(PageIndexSettings&)> m_printNumbers;
  std::function<void(PageIndexSettings&)> m_printOverview;

  void MirrorMargins() override;
  void PrintNumbers();
  void PrintOverview();
  void ChoosePaper(int paperChoice);

 protected:
  // Enter presses the default button; the dialog never closes through OK.
  void OnOK() override {}
  PrintSettingsForm& Form() override;
  void LoadSettings() override;
  bool ApplyPresetEntry(int position, const QString& name) override;
  std::optional<StoredPreset> PresetOfForm() override;
  // The paper radios are one choice outside the control table.
  void ReadChoices() override;
  void ShowChoices() override;
  void ArrangeControls() override;
  void OnFormCommand(int id) override;
};
