#pragma once
#include <functional>

#include "pageindex/PageIndexSettings.h"
#include "platform/dialog/ProgramControls.h"

// Dialog 266 "打印输出": the page-number output's form. It only moves values
// between its controls and the headless PageIndexSettings, which the
// presets, the print runs and the pages read.
class CDialogPrintPage : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogPrintPage(QWidget* parent = nullptr);

  // Set by the opener before the dialog runs (tree, genealogy name, output
  // mode, the given text).
  PageIndexSettings m_settings;
  // The right-click menu "页码配置": the opener's naming dialogs save or open
  // a named configuration; true when one was opened (the form reloads).
  std::function<bool()> m_saveConfiguration;
  std::function<bool()> m_openConfiguration;
  // The runs of 打印页码 and 打印概况, given the form as the dialog shows it
  // (each opens its surface, then reads the layout). Without a run its
  // button stays disabled.
  std::function<void(PageIndexSettings&)> m_printNumbers;
  std::function<void(PageIndexSettings&)> m_printOverview;

  // The controls into the settings' form, and back.
  void ReadForm();
  void ShowForm();
  // The list entry at `index` of "默认设置" chosen: asks, then fills the form.
  void ApplyPreset(int index);
  // 对称: the back margin from the page width and the front margin.
  void MirrorMargins();
  void AddPreset();
  void DeletePreset();
  // After a configuration was opened: the form again from the restored
  // key.ini and headings, the first preset entry chosen; the lists stay.
  void ReloadForm();
  void PrintNumbers();
  void PrintOverview();

 protected:
  bool OnInitDialog() override;
  // Enter presses the default button; the dialog never closes through OK.
  void OnOK() override {}
  void OnCommand(int id) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void LoadControls();
};
