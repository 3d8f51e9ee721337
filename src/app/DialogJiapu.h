#pragma once
#include "app/DialogBase.h"

// The generic confirmation whose caption and question depend on its mode
// (split genealogy, same-named member, clearing page numbers, ...).
class CDialogJiapu : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogJiapu(QWidget* parent = nullptr);
  int m_mode = 0;
  QString m_message;

 protected:
  bool OnInitDialog() override;
};
