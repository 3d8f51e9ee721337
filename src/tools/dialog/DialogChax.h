#pragma once
#include "platform/dialog/ProgramControls.h"

class CTreeListData;
class MemberListModel;
class QTableView;

// 族人查询 (dialog 242, 查阅家谱): a name or a generation typed, 查询 lists
// the members; 删除族人图片 removes the typed member's portrait.
class CDialogChax : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogChax(QWidget* parent = nullptr);
  enum ControlId { kName = 1044, kGeneration = 1059, kQuery = 1218, kDeletePicture = 1047 };

  CTreeListData* m_pTreeList = nullptr;
  const MemberListModel& Model() const { return *model_; }

 protected:
  void OnCommand(int id) override;
  void OnOK() override { OnCommand(kQuery); }

 private:
  MemberListModel* model_;
  QTableView* table_;
};
