#pragma once
#include "app/InfoPage.h"
#include "tools/dialog/DialogList.h"

// The member list tab of the information form: the tools' page, told of the
// member tree as every page is.
class CMemberListTab : public CDialogList, public CInfoPage {
  Q_OBJECT
 public:
  explicit CMemberListTab(QWidget* parent = nullptr) : CDialogList(parent) {}
  QWidget* PageWidget() override { return this; }
  void SetTreeList(CTreeListData* tree) override { CDialogList::SetTreeList(tree); }
};
