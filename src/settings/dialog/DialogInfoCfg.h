#pragma once
#include <QString>
#include <functional>

#include "platform/dialog/TemplateDialog.h"

class CTreeListData;
class PrintSettingsForm;

// Dialog 258 "打印配置": the print field rows, the CONTENT and PRINT options
// of key.ini and the print presets. It only moves values between its
// controls and a PrintSettingsForm; loading, saving and the presets are the
// settings library's.
class CDialogInfoCfg : public CTemplateDialog {
  Q_OBJECT
 public:
  explicit CDialogInfoCfg(QWidget* parent = nullptr);

  QString m_genealogyName;
  CTreeListData* m_pTreeList = nullptr;  // not owned; its print configuration follows a save
  // The right-click menu "配置信息": the opener's naming dialogs save or open
  // a named configuration; true when one was opened (the controls reload).
  std::function<bool()> m_saveConfiguration;
  std::function<bool()> m_openConfiguration;

  PrintSettingsForm ReadForm() const;
  void ShowForm(const PrintSettingsForm& form);
  // The list entry at `index` of "默认设置" chosen: asks, then fills the controls.
  void ApplyPrintPreset(int index);
  // "保存": the rows, key.ini and the preset named in the list; stays open.
  void SavePrintConfig();
  void AddPrintPreset();
  void DeletePrintPreset();

 protected:
  bool OnInitDialog() override;
  void OnOK() override { SavePrintConfig(); }
  void OnCommand(int id) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void LoadControls();
};
