#pragma once
#include "app/DialogBase.h"

class CTreeListData;

// The dialogs of the genealogy commands. With a member tree given, the new
// and rename dialogs check the names before they close.

// 新建族谱: the new genealogy's name.
class CNewTab : public CDialogBase {
  Q_OBJECT
 public:
  explicit CNewTab(QWidget* parent = nullptr);
  enum ControlId { kName = 1049 };
  QString m_name;
  const CTreeListData* m_tree = nullptr;

 protected:
  void OnOK() override;
};

// 族谱打开: chooses a genealogy to open (with its load options) or to delete.
class CDialogOp : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogOp(QWidget* parent = nullptr);
  enum ControlId {
    kList = 1077, kDelete = 1115, kHideGeneration = 1214, kRightToLeft = 1215, kHideHeirs = 1212,
    kUtf8 = 1216, kHideWomen = 1356, kHideCounted = 1415, kSimpleLoad = 1285, kQuickLoad = 1496
  };
  bool m_delete = false;
  QString m_name;
  // The load options, 1 when ticked, set by 打开家谱 only.
  int m_hideGeneration = 0, m_rightToLeft = 0, m_hideHeirs = 0, m_utf8 = 0, m_hideWomen = 0,
      m_hideCounted = 0, m_simpleLoad = 0, m_quickLoad = 0;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCommand(int id) override;

 private:
  QString ChosenName() const;
  void UpdateButtons();
};

// 修改家谱名称: the old and the new name.
class CDlgC1 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDlgC1(QWidget* parent = nullptr);
  enum ControlId { kOldName = 1049, kNewName = 1050 };
  QString m_oldName;
  QString m_newName;
  const CTreeListData* m_tree = nullptr;

 protected:
  void OnOK() override;
};

// "修改家谱   ?" before a rename.
class CDlg11 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDlg11(QWidget* parent = nullptr);
};
