#pragma once
#include "app/InfoPage.h"
#include "tools/dialog/OverviewPage.h"
#include "tools/dialog/TitledTextsPage.h"

// The overview and chronicle tabs of the information form: the tools' pages
// told by the member tree what happened.
class COverviewTab : public CDialogMsg, public CInfoPage {
  Q_OBJECT
 public:
  explicit COverviewTab(QWidget* parent = nullptr) : CDialogMsg(parent) {}
  QWidget* PageWidget() override { return this; }
  void SetTreeList(CTreeListData* tree) override { SetTree(tree); }
  void LoadForGenealogy(bool created) override;
};

class CChronicleTab : public CDialogB, public CInfoPage {
  Q_OBJECT
 public:
  explicit CChronicleTab(QWidget* parent = nullptr);
  QWidget* PageWidget() override { return this; }
  void SetTreeList(CTreeListData* tree) override { tree_ = tree; }
  void LoadForGenealogy(bool created) override;

 private:
  CTreeListData* tree_ = nullptr;
};
