#pragma once
#include <QFont>

#include "app/DialogBase.h"

// Small dialogs of the shell that no command of the program opens: the help
// steps, the save question, the printing notice, a debug page and the
// Chinese-date page.

// Help: the operating steps and the version lines; 退出 closes it.
class CDialogHelp : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogHelp(QWidget* parent = nullptr);
  enum ControlId { kSteps = 1012, kVersion = 1013 };

 protected:
  bool OnInitDialog() override;

 private:
  QFont listFont_;
};

// "保存树关系吗?" with 确定 and 取消.
class CDialogSave : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogSave(QWidget* parent = nullptr);
};

// "打印族谱， 请稍后" while a book prints; 退出 asks the printing dialog to
// stop through its stop flag.
class CDialogPdf : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogPdf(QWidget* parent = nullptr);
  int* m_stopFlag = nullptr;  // the stop flag of the print dialog that shows this one

 protected:
  void OnOK() override;
};

// A page that writes "debug" where its marker static is clicked.
class CDialogDebug : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogDebug(QWidget* parent = nullptr);
  enum ControlId { kMarker = 1456 };
  bool DebugWritten() const { return debugWritten_; }

 protected:
  void OnCommand(int id) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool debugWritten_ = false;
};

// The separator of dates and two buttons that do nothing; 退出 closes it.
class CDialogChineseDate : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogChineseDate(QWidget* parent = nullptr);
  enum ControlId { kSeparator = 1049, kMarkedDates = 1375 };
  QString m_genealogyName;

 protected:
  // 全英文日期 and 年月日日期 change nothing.
  void OnOK() override {}
  void OnCommand(int /*id*/) override {}
};
