#pragma once
#include <QString>
#include <functional>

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
                   kClearField = 1052, kCheckData = 1373, kExport = 1053,
                   // Sent by id only: no control of the page has it.
                   kDeleteMember = 1047 };

  // The member tree writes its genealogy and itself when one is opened.
  void SetTreeList(CTreeListData* tree);
  QString m_genealogyName;
  CTreeListData* m_pTreeList = nullptr;

  const MemberListModel& Model() const { return *model_; }
  QTableView* Table() const { return table_; }

 protected:
  void OnCommand(int id) override;
  void OnCancel() override {}
  // Asks before 删除信息 empties a field; unset asks through a message box.
  virtual std::function<bool()> ClearConfirmation() { return {}; }
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Query(bool spouses);
  // Deletes the member of the first selected row as the member tree deletes
  // a member (its confirmation, its refusal of a member with children, the
  // tre, info and wife rows in one transaction, the tree and the maps), and
  // drops the row when the member is gone.
  void DeleteSelectedMember();

  MemberListModel* model_;
  QTableView* table_;
};
