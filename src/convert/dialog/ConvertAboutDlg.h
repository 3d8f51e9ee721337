#pragma once
#include "platform/dialog/TemplateDialog.h"

class CLinkLabel;

// Where the about box's links lead.
struct AboutLinks {
  static QString OtherProgramName();
  static QString OtherProgramPage();
  static QString WebAddress();  // as the link shows it
  static QString WebPage();     // where it leads
  static QString MailAddress();
};

// The about box: version, notice and three links.
class CConvertAboutDlg : public CTemplateDialog {
  Q_OBJECT
 public:
  enum { IDD = 100, IDC_LINK_MAIL = 1031, IDC_LINK_WEB = 1032, IDC_LINK_PROGRAM = 1033 };

  explicit CConvertAboutDlg(QWidget* parent = nullptr);
  CLinkLabel* Link(int id) const;

 private:
  // What the about box's initialisation does with its three links.
  void InitialiseLinks();
};
