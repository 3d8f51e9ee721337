#pragma once
#include <QString>

#include "platform/dialog/ProgramControls.h"

class CTreeListData;
class MemberListModel;
class QTableView;

// The member list tab (族人列表, page 166): 查询族人, 查询配偶 and 资料处理
// fill the table, 删除信息 empties a field in every member, 导出资料 writes
// the table's first four columns. The work is the tools library's.
class CDialogList : public CFeatureDialog {
  Q_OBJECT
 public:
  explicit CDialogList(QWidget* parent = nullptr);

  enum ControlId { kQueryMembers = 1046, kQuerySpouses = 1401, kCount = 1218, kFieldChoice = 1077,
                   kClearField = 1052, kCheckData = 1373, kExport = 1053 };

  // The member tree writes its genealogy and itself when one is opened.
  void SetTreeList(CTreeListData* tree);
  QString m_genealogyName;
  CTreeListData* m_pTreeList = nullptr;

  const MemberListModel& Model() const { return *model_; }
  QTableView* Table() const { return table_; }

 protected:
  void OnCommand(int id) override;
  void OnCancel() override {}
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Query(bool spouses);

  MemberListModel* model_;
  QTableView* table_;
};
