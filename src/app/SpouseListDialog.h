#pragma once
#include "app/DialogBase.h"

class CListCtrlCl;

// 配偶列表 (template 214): every spouse of the genealogy in one read-only
// table, filled when it opens and again by the refresh command (1046, which
// no control of the template sends; the window and its tests send it).
class CDialogWifelist : public CDialogBase {
  Q_OBJECT
 public:
  enum ControlId { kList = 159, kExit = 2, kRefresh = 1046 };

  explicit CDialogWifelist(QWidget* parent = nullptr);

  // Reloads the rows (none when they cannot be read).
  void FillList();
  CListCtrlCl* List() const;

  QString m_strGenealogyName;

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id) override;
};
