#pragma once
#include "app/DialogBase.h"

// The shared yes/no confirmations. Each returns IDOK from its first button
// and IDCANCEL from its second, Esc or the close box.

// Deleting a member or an event (mode 0), or choosing a preset (mode 1).
class CDialog2 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialog2(QWidget* parent = nullptr);
  int m_mode = 0;

 protected:
  bool OnInitDialog() override;
};

// "删除信息" of the member list page.
class CDialog5 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialog5(QWidget* parent = nullptr);
};

// Deleting a genealogy.
class CDialog16 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialog16(QWidget* parent = nullptr);
};

// Updating the database from the generation-name dialog.
class CDialog28 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialog28(QWidget* parent = nullptr);
};

// The exit confirmation.
class CDialogEx : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogEx(QWidget* parent = nullptr);
};

// Adding a member whose name is taken.
class CDialogRename : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogRename(QWidget* parent = nullptr);
};
