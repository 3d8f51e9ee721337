#pragma once
#include "app/DialogBase.h"

class CListCtrlCl;

// 配偶列表 (template 214): every spouse of the genealogy in one read-only
// table, filled once when it opens.
class CDialogWifelist : public CDialogBase {
  Q_OBJECT
 public:
  enum ControlId { kList = 159, kExit = 2 };

  explicit CDialogWifelist(QWidget* parent = nullptr);

  // Reloads the rows (none when they cannot be read).
  void FillList();
  CListCtrlCl* List() const;

  QString m_strGenealogyName;

 protected:
  bool OnInitDialog() override;
};
