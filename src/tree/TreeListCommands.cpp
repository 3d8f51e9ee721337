// The member tree's member commands in the window: the name dialog, the
// confirmations, the find and picture windows and the pop-up menu. The
// checks and writes are the data side's; what changed reaches the pages
// through the hooks below once the writes have committed.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

#include "app/Dialog1.h"
#include "app/FormTxt.h"
#include "app/FormWife.h"
#include "app/InfoPage.h"
#include "app/PaneMessages.h"
#include "platform/MessageService.h"
#include "shell/CommandRouter.h"
#include "shell/CommandIds.h"
#include "tree/FindDialog.h"
#include "shell/CommandRouter.h"
#include "tools/dialog/MemberPicturesDialog.h"
#include "tree/TextToolDialog.h"
#include "tree/TreeList.h"

namespace {

CInfoPage* Page(CFormTxt* form, int index) { return form ? form->GetPage(index) : nullptr; }

struct PopupEntry {
  int id;  // 0: a separator
  const char* text;
};

constexpr PopupEntry kPopupEntries[] = {
    {ID_ADD_MEMBER, "增加族人(&A)"},   {ID_DELETE_MEMBER, "删除族人(&D)"},
    {ID_MODIFY_MEMBER, "修改族人(&M)"}, {ID_FIND_MEMBER, "查找族人(&F)"},
    {ID_EXPAND_GENEALOGY, "展开族谱(&E)"}, {0, nullptr},
    {ID_SPOUSE_LIST, "配偶列表"},       {ID_EXPAND_LINEAGE_CHART, "家谱树输出"},
    {ID_OPEN_TREE_FILE, "打开家谱树"},   {0, nullptr},
    {ID_MEMBER_PICTURES, "族人图形语音资料"}, {0, nullptr},
    {ID_TREE_WHITE_BACKGROUND, "设置白色背景"}, {ID_TREE_RESTORE_BACKGROUND, "恢复背景设置"},
    {0, nullptr},
    {ID_BATCH_DELETE_MEMBERS, "批删除族人"}, {0, nullptr},
    {ID_MARK_MEMBER, "标识族人"},        {ID_BACK_TO_MARK, "回到标识"},
};

}  // namespace

bool CTreeList::RunNewMemberDialog(const QString& parent, QString& name, int& sexChoice) {
  CDialog1 dialog(window());
  dialog.m_mode = kNameEntryAddMember;
  dialog.m_parentName = parent;
  dialog.m_tree = this;
  if (dialog.DoModal() != IDOK) return false;
  name = dialog.m_name;
  sexChoice = dialog.m_sex;
  return true;
}

void CTreeList::SaveShownMember() {
  if (CInfoPage* member = Page(form_, CFormTxt::kMemberPage)) member->AutoSave();
}

void CTreeList::OnAddMember() {
  if (!CheckGenealogyOpenForMembers()) return;
  const TreeItem* selected = Tree().GetSelectedItem();
  const QString parent = !selected || selected->text == GenealogyName()
                             ? GenealogyName()
                             : GetItemMemberName(selected->text);
  QString name;
  int sexChoice = 0;
  if (!RunNewMemberDialog(parent, name, sexChoice)) return;
  AddMember(name, sexChoice);
}

void CTreeList::OnDeleteMember() { DeleteMember(); }

void CTreeList::OnModifyMember() {
  QString name, id, parent;
  int sexChoice = 0;
  if (!PrepareModifyMember(&name, &id, &parent, &sexChoice)) return;
  CDialog1 dialog(window());
  dialog.m_mode = kNameEntryModifyMember;
  dialog.m_name = name;
  dialog.m_ownNumber = id;
  dialog.m_fatherName = parent;
  dialog.m_parentName = parent;
  dialog.m_sex = sexChoice;
  dialog.m_tree = this;
  if (dialog.DoModal() != IDOK) return;
  ModifyMember(dialog.m_name, dialog.m_fatherName, dialog.m_sex);
}

CDialogGet* CTreeList::FindDialog() const { return m_pFindDialog.data(); }

CDialogFan* CTreeList::TextToolDialog() const { return m_pTextToolDialog.data(); }

void CTreeList::OnFindMember() {
  if (!CheckGenealogyOpenForMembers()) return;
  // Each find starts a fresh window: the first field, no option, nothing found.
  delete m_pFindDialog;
  m_pFindDialog = new CDialogGet(this, this);
  m_pFindDialog->CreateModeless(this);
}

void CTreeList::OnTraditionalTool() {
  delete m_pTextToolDialog;
  m_pTextToolDialog = new CDialogFan(this);
  m_pTextToolDialog->CreateModeless(this);
}

void CTreeList::OnMemberPictures() {
  CDialog9 dialog(window());
  dialog.m_strGenealogy = GenealogyName();
  dialog.m_strMemberName = GetItemMemberName(Tree().GetItemText(Tree().GetSelectedItem()));
  dialog.m_pTreeList = this;
  dialog.DoModal();
}

// ---- What the pages learn of a member command ----

void CTreeList::OnMemberAdded(TreeItem* /*item*/, const QString& name,
                              const QString& /*generationName*/) {
  if (CInfoPage* member = Page(form_, CFormTxt::kMemberPage)) member->SetTreeList(this);
  if (messages_) emit messages_->MemberSelectedToMemberPage();
  if (CInfoPage* spouse = Page(form_, CFormTxt::kSpousePage)) {
    spouse->SetTreeList(this);
    spouse->SetMemberName(name);
    spouse->LoadSelection();
  }
  for (int index = CFormTxt::kMemberListPage; index < CFormTxt::kPageCount; ++index)
    if (CInfoPage* page = Page(form_, index)) page->SetTreeList(this);
  if (biography_) biography_->SetTree(this);
  // The biography follows the selection to the new member at once, not at
  // his first save.
  if (messages_) emit messages_->MemberSelectedToBiography();
  m_strCurrentMember = name;
}

void CTreeList::OnMemberModified(TreeItem* /*item*/, const QString& name) {
  if (CInfoPage* member = Page(form_, CFormTxt::kMemberPage)) member->SetTreeList(this);
  if (biography_) biography_->SetTree(this);
  if (CInfoPage* spouse = Page(form_, CFormTxt::kSpousePage)) spouse->SetMemberName(name);
  if (messages_) emit messages_->MemberSelectedToMemberPage();
  m_strCurrentMember = name;
}

void CTreeList::OnMemberDeleted(const QString& /*name*/) {
  // The member page follows the selection, which no longer holds the member.
  if (CInfoPage* member = Page(form_, CFormTxt::kMemberPage)) member->SetTreeList(this);
  if (messages_) emit messages_->MemberSelectedToMemberPage();
}

// ---- Pop-up menu and keyboard ----

QMenu* CTreeList::CreatePopupMenu() {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const PopupEntry& entry : kPopupEntries) {
    if (entry.id == 0) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(QString::fromUtf8(entry.text));
    action->setData(entry.id);
    // The tree first, then the main window's chain (the spouse list, for one,
    // is the frame's).
    action->setEnabled(HasCommandHandler(entry.id) || (router_ && router_->IsAvailable(entry.id)));
    const int id = entry.id;
    connect(action, &QAction::triggered, this, [this, id] {
      if (HasCommandHandler(id))
        OnCommand(id);
      else if (router_)
        router_->Route(id);
    });
  }
  return menu;
}

void CTreeList::keyPressEvent(QKeyEvent* event) {
  const QScopedValueRollback keyboard(keyboardMove_, true);
  QTreeWidget::keyPressEvent(event);
}
