#include "app/ToolTextPages.h"

#include "store/TreeListData.h"

void COverviewTab::LoadForGenealogy(bool created) {
  if (created) ResetOverview();
  else LoadOverview();
}

CChronicleTab::CChronicleTab(QWidget* parent) : CDialogB(parent) {
  m_treeGenealogy = [this] { return tree_ ? tree_->GenealogyName() : QString(); };
}

void CChronicleTab::LoadForGenealogy(bool /*created*/) {
  ResetEntries(tree_ ? tree_->GenealogyName() : QString());
}
