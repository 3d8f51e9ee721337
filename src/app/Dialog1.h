#pragma once
#include "app/DialogBase.h"
#include "app/NameEntry.h"

// The name-entry dialog of adding, changing and finding members and of
// adding and changing chronicle events. The opener sets the fields, runs
// it and reads the fields back after OK.
class CDialog1 : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialog1(QWidget* parent = nullptr);

  QString m_name;                   // member name (edit 1000)
  int m_mode = 0;
  int m_sex = 0;                    // 0 男, 1 女
  QString m_ownNumber;              // hidden edit 1049
  QString m_fatherName;             // edit 1050
  CNameEntryTree* m_tree = nullptr; // may be null
  QString m_parentName;             // where a new member goes

  enum ControlId { kName = 1000, kMale = 1025, kFemale = 1026, kOwnNumber = 1049,
                   kFatherName = 1050, kDefaultGeneration = 1272 };

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCommand(int id) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
