#pragma once
#include <QTreeWidget>

#include "app/MemberTreePane.h"
#include "store/TreeListData.h"

// Holds the member tree's place in the main window until the member tree
// view is built: an empty tree in the tree's colours over the genealogy
// data, with no commands of its own (so the member commands stay greyed)
// and no selection to remember.
class CTreePlaceholder : public QTreeWidget, public CMemberTreePane {
  Q_OBJECT
 public:
  explicit CTreePlaceholder(QWidget* parent = nullptr);

  QWidget* PaneWidget() override { return this; }
  CTreeListData& TreeData() override { return data_; }
  void SaveTreeName() override {}
  void SetPanes(CFormTxt*, CFormWife*, CPaneMessages*) override {}
  bool HasCommandHandler(int) const override { return false; }
  void OnCommand(int) override {}

 private:
  CTreeListData data_;
};
