#pragma once
#include "app/DialogBase.h"
#include "store/MemberFinder.h"

class CTreeList;

// The modeless find window of the member tree (查找族人): each 查找 selects
// the next matching member and tells the panes as a click does; with
// 当前节点下一节点 it steps to the next member of the selected one's
// generation instead, without telling the panes.
class CDialogGet : public CDialogBase {
  Q_OBJECT
 public:
  explicit CDialogGet(CTreeList* tree, QWidget* parent = nullptr);

  enum ControlId { kText = 1000, kFirstField = 1025, kNextOfGeneration = 1214, kSpouses = 1237,
                   kWholeText = 1352 };
  void FindNext();
  const MemberFinder& Finder() const { return finder_; }

 protected:
  void OnOK() override { FindNext(); }

 private:
  CTreeList* tree_;
  MemberFinder finder_;
};
