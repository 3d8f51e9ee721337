#pragma once
#include "app/DialogBase.h"

// Whether the member tree shows generation, spouses and birth order beside
// each name.
class CDialogTree : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogTree(QWidget* parent = nullptr);
  bool m_showDetails = false;

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
};
