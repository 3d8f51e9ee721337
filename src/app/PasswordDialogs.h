#pragma once
#include "app/DialogBase.h"

class CTreeListData;

// The database password's three dialogs. The member tree decides: the
// dialogs only move the typed texts to it.

// 用户权限: the password request before a genealogy is opened, created or
// renamed. 密码修改 opens the change dialog and leaves the request open.
class CDialogLogin2 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogLogin2(QWidget* parent = nullptr);
  enum ControlId { kEntry = 1049, kChange = 1066 };
  QString m_entry;
  CTreeListData* m_tree = nullptr;

 protected:
  void OnOK() override;
  void OnCommand(int id) override;
};

// 密码修改: the old and the new password.
class CDialogLogin_1 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogLogin_1(QWidget* parent = nullptr);
  enum ControlId { kOld = 1220, kNew = 1221 };
  CTreeListData* m_tree = nullptr;

 protected:
  void OnOK() override;
};

// 设置密码: the password typed twice.
class CDialogLogin_2 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogLogin_2(QWidget* parent = nullptr);
  enum ControlId { kFirst = 1049, kSecond = 1050 };
  QString m_accepted;

 protected:
  void OnOK() override;
};
