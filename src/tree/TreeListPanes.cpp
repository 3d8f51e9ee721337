// What the member tree tells the other panes: the member and spouse pages
// save what they show before the selection moves, then every pane learns of
// the selected member (the pages and the biography through queued messages,
// so they read the selection once the tree's own handling is over).
#include <QMouseEvent>

#include "app/FormTxt.h"
#include "app/FormWife.h"
#include "app/InfoPage.h"
#include "app/PaneMessages.h"
#include "tree/TreeList.h"

namespace {

CInfoPage* FormPage(CFormTxt* form, int index) { return form ? form->GetPage(index) : nullptr; }

}  // namespace

void CTreeList::SavePages() {
  if (CInfoPage* member = FormPage(form_, CFormTxt::kMemberPage)) member->AutoSave();
  if (CInfoPage* spouse = FormPage(form_, CFormTxt::kSpousePage)) spouse->AutoSave();
}

void CTreeList::HandAllPagesTheTree() {
  for (int index = 0; index < CFormTxt::kPageCount; ++index)
    if (CInfoPage* page = FormPage(form_, index)) page->SetTreeList(this);
}

void CTreeList::TellPanes() {
  const TreeItem* selected = Tree().GetSelectedItem();
  if (!selected) return;
  const QString name = GetItemMemberName(selected->text);
  if (CInfoPage* member = FormPage(form_, CFormTxt::kMemberPage)) member->SetTreeList(this);
  if (messages_) emit messages_->MemberSelectedToMemberPage();
  if (CInfoPage* spouse = FormPage(form_, CFormTxt::kSpousePage)) {
    spouse->SetTreeList(this);
    spouse->SetMemberName(name);
  }
  if (messages_) emit messages_->PageResetToSpousePage();
  for (int index = CFormTxt::kMemberListPage; index < CFormTxt::kPageCount; ++index)
    if (CInfoPage* page = FormPage(form_, index)) page->SetTreeList(this);
  if (biography_) biography_->SetTree(this);
  if (messages_) emit messages_->MemberSelectedToBiography();
  m_strCurrentMember = name;
}

void CTreeList::OnNMClick() {
  if (!Tree().GetSelectedItem()) return;
  SavePages();
  TellPanes();
}

void CTreeList::NotifySelection() {
  const TreeItem* selected = Tree().GetSelectedItem();
  if (!selected || selected == Tree().GetRootItem()) return;
  if (GetItemMemberName(selected->text) == GenealogyName()) return;
  OnNMClick();
}

void CTreeList::OnLButtonDblClk() {
  const TreeItem* selected = Tree().GetSelectedItem();
  if (!selected || selected == Tree().GetRootItem()) return;
  const QString name = GetItemMemberName(selected->text);
  if (name == GenealogyName()) return;
  if (CInfoPage* member = FormPage(form_, CFormTxt::kMemberPage)) {
    member->AutoSave();
    member->SetTreeList(this);
    member->LoadSelection();
  }
  if (CInfoPage* spouse = FormPage(form_, CFormTxt::kSpousePage)) {
    spouse->AutoSave();
    spouse->SetTreeList(this);
    spouse->SetMemberName(name);
    spouse->LoadSelection();
  }
  for (int index = CFormTxt::kMemberListPage; index < CFormTxt::kPageCount; ++index)
    if (CInfoPage* page = FormPage(form_, index)) page->SetTreeList(this);
  if (biography_) {
    biography_->SetTree(this);
    biography_->RefreshBiography();
  }
}

void CTreeList::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // The menu's commands work on the item selected before: the right
    // button does not move the selection.
    event->accept();
    popupMenu_ = CreatePopupMenu();
    popupMenu_->popup(event->globalPosition().toPoint());
    return;
  }
  const bool click = event->button() == Qt::LeftButton;
  // What the pages show belongs to the member selected before the click.
  if (click && Tree().GetSelectedItem()) SavePages();
  QTreeWidget::mousePressEvent(event);
  if (click) TellPanes();
}

void CTreeList::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) OnLButtonDblClk();
  // The root holds the whole genealogy: a double-click on it must not fold
  // every branch away. Other items open and close as usual.
  const QTreeWidgetItem* hit = itemAt(event->position().toPoint());
  if (hit && !hit->parent()) {
    event->accept();
    return;
  }
  QTreeWidget::mouseDoubleClickEvent(event);
}

void CTreeList::OnGenealogyCreated() {
  if (messages_) emit messages_->GenealogyOpenedToMemberPage();
  for (int index = 0; index < CFormTxt::kPageCount; ++index)
    if (CInfoPage* page = FormPage(form_, index)) page->ResetForNewGenealogy();
  HandAllPagesTheTree();
  LoadPagesForGenealogy(true);
  // The biography of the genealogy left behind goes with it.
  if (biography_) biography_->OnMemberSelected();
}

void CTreeList::LoadPagesForGenealogy(bool created) {
  for (int index = 0; index < CFormTxt::kPageCount; ++index)
    if (CInfoPage* page = FormPage(form_, index)) page->LoadForGenealogy(created);
}

void CTreeList::OnGenealogyOpened() {
  HandAllPagesTheTree();
  LoadPagesForGenealogy(false);
  if (messages_) emit messages_->GenealogyOpenedToMemberPage();
}

void CTreeList::OnSelectionRestored() { OnNMClick(); }

void CTreeList::OnMembersReloaded() {}

void CTreeList::OnSpouseListChanged(const QString& /*husband*/, const QString& spouses) {
  if (CInfoPage* member = FormPage(form_, CFormTxt::kMemberPage)) member->ShowSpouseList(spouses);
}
