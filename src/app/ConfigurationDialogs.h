#pragma once
#include "app/DialogBase.h"

class CTreeListData;

// The two small dialogs of the named print configurations, and the save and
// open commands every print-settings dialog runs through them.

// 保存配置: the name to save under.
class CDialogCfgSave : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogCfgSave(QWidget* parent = nullptr);
  enum ControlId { kName = 1000 };
  QString m_name;

 protected:
  void OnOK() override;
};

// 打开配置: the stored configurations; 删除 removes the chosen one at once.
class CDialogCfgOpen : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogCfgOpen(QWidget* parent = nullptr);
  enum ControlId { kName = 1364, kDelete = 1014 };
  QString m_name;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCommand(int id) override;
};

// 保存配置 of a print-settings dialog: asks for a name and saves the
// current print fields and key.ini under it. True when saved.
bool RunSaveConfiguration(QWidget* parent);
// 打开配置: asks for a name and puts that configuration in force (the tree,
// when given, reloads its print configuration). True when opened; the
// calling dialog then fills its controls again.
bool RunOpenConfiguration(QWidget* parent, CTreeListData* tree);
