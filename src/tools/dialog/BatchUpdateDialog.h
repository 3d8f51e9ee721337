#pragma once
#include "platform/dialog/ProgramControls.h"

class CTreeListData;

// Dialog 296 "资料修改": replaces a text in one field of every member or
// every spouse of the open genealogy.
class CDialogInfoModify : public CFeatureDialog {
  Q_OBJECT
 public:
  enum ControlId { kUpdate = 1, kReturn = 2, kSpouse = 1214, kField = 1077, kOldText = 1237, kNewText = 1490 };
  explicit CDialogInfoModify(QWidget* parent = nullptr);

  CTreeListData* m_pTreeList = nullptr;

  // 更新信息; the dialog stays open.
  void OnClickedUpdate();

 protected:
  bool OnInitDialog() override;
  void OnOK() override { OnClickedUpdate(); }
};
