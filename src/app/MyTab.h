#pragma once
#include <functional>

#include "app/DialogBase.h"

class QTabWidget;

// Two property pages (templates 146 and 147, caption "Dialog", 确定 and 取消)
// with no code of their own.
class CMyProperPage1 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CMyProperPage1(QWidget* parent = nullptr);
};
class CMyProperPage2 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CMyProperPage2(QWidget* parent = nullptr);
};

// Template 148 "Dialog": its OK builds a property sheet of the two pages as
// a visible child at (0, 0), and takes it down again when OK's handling
// ends; the dialog stays open.
class CMyTab : public CDialogBase {
  Q_OBJECT
 public:
  explicit CMyTab(QWidget* parent = nullptr);
  // Told of the sheet while it stands (a driver or test looks at it).
  std::function<void(QTabWidget& sheet)> sheetShown;

 protected:
  void OnOK() override;
};
