#include "tree/TreeList.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include "app/Colours.h"
#include "shell/CommandIds.h"
#include "app/ConfirmationDialogs.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "app/PasswordDialogs.h"
#include "app/SafeDocumentOpen.h"
#include "tree/TreeImages.h"

namespace {
constexpr int kModelItemRole = Qt::UserRole + 1;
}

CTreeList::CTreeList(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  header()->setStretchLastSection(false);
  setAutoFillBackground(true);
  SetBackgroundColour(colours::kTree);
  Tree().AddObserver(this);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    if (syncing_) return;
    // A move by the keyboard is a click on the new item: the pages store
    // the member they show before the selection moves, then follow it.
    const bool byKeyboard = keyboardMove_ && Tree().GetSelectedItem();
    if (byKeyboard) SavePages();
    {
      const QScopedValueRollback syncing(syncing_, true);
      Tree().SelectItem(ModelItem(current));
    }
    if (keyboardMove_) TellPanes();
  });
  auto followExpansion = [this](QTreeWidgetItem* widget, bool expanded) {
    if (syncing_) return;
    const QScopedValueRollback syncing(syncing_, true);
    Tree().Expand(ModelItem(widget), expanded);
  };
  connect(this, &QTreeWidget::itemExpanded, this, [this, followExpansion](QTreeWidgetItem* w) {
    MakeChildren(w);
    followExpansion(w, true);
  });
  connect(this, &QTreeWidget::itemCollapsed, this, [=](QTreeWidgetItem* w) { followExpansion(w, false); });
}

CTreeList::~CTreeList() { Tree().RemoveObserver(this); }

void CTreeList::OnInitialUpdate() {
  LoadDatabasePassword();
  LoadContactLabel();
  m_nHideGeneration = 0;
  m_nDeleteFather = IniFile::GetString(QStringLiteral("CONTENT"), QStringLiteral("DELETE_FATHER"),
                                       QStringLiteral("1"), QStringLiteral(".\\key.ini"), 50) == u"0"
                        ? 0
                        : 1;
}

void CTreeList::SetPanes(CFormTxt* form, CFormWife* biography, CPaneMessages* messages) {
  form_ = form;
  biography_ = biography;
  messages_ = messages;
}

// ---- Commands ----

bool CTreeList::HasCommandHandler(int id) const {
  switch (id) {
    case ID_ADD_MEMBER:
    case ID_DELETE_MEMBER:
    case ID_MODIFY_MEMBER:
    case ID_FIND_MEMBER:
    case ID_TREE_NO_ENTRY:
    case ID_MEMBER_PICTURES:
    case ID_TREE_WHITE_BACKGROUND:
    case ID_TREE_RESTORE_BACKGROUND:
    case ID_EXPAND_GENEALOGY:
    case ID_OPEN_TREE_FILE:
    case ID_BATCH_DELETE_MEMBERS:
    case ID_SET_DATABASE_PASSWORD:
    case ID_MARK_MEMBER:
    case ID_BACK_TO_MARK:
    case ID_TRADITIONAL_TOOL:
      return true;
    case ID_ADD_SPOUSE:
      return static_cast<bool>(spouseDialog_);
    default:
      return false;
  }
}

void CTreeList::OnCommand(int id) {
  switch (id) {
    case ID_ADD_MEMBER: OnAddMember(); break;
    case ID_DELETE_MEMBER: OnDeleteMember(); break;
    case ID_MODIFY_MEMBER: OnModifyMember(); break;
    case ID_FIND_MEMBER: OnFindMember(); break;
    case ID_MEMBER_PICTURES: OnMemberPictures(); break;
    case ID_TREE_NO_ENTRY: break;
    case ID_TREE_WHITE_BACKGROUND: OnSetWhiteBackground(); break;
    case ID_TREE_RESTORE_BACKGROUND: OnRestoreBackground(); break;
    case ID_EXPAND_GENEALOGY: OnExpandGenealogy(); break;
    case ID_OPEN_TREE_FILE: OnOpenTreeFile(); break;
    case ID_BATCH_DELETE_MEMBERS: OnBatchDeleteMembers(); break;
    case ID_SET_DATABASE_PASSWORD: OnSetDatabasePassword(); break;
    case ID_MARK_MEMBER: OnMarkMember(); break;
    case ID_BACK_TO_MARK: OnReturnToMark(); break;
    case ID_TRADITIONAL_TOOL: OnTraditionalTool(); break;
    case ID_ADD_SPOUSE:
      if (spouseDialog_) OnAddSpouse();
      break;
    default: break;
  }
}

void CTreeList::SetBackgroundColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Window, colour);
  setPalette(p);
}

QColor CTreeList::BackgroundColour() const { return palette().color(QPalette::Base); }

void CTreeList::OnSetWhiteBackground() { SetBackgroundColour(colours::kFace); }

void CTreeList::OnRestoreBackground() { SetBackgroundColour(colours::kTree); }

void CTreeList::OnOpenTreeFile() { OpenSelectedItemFile(*this); }

bool CTreeList::SetSpouseDialog(std::function<bool(const QString&)> dialog) {
  spouseDialog_ = std::move(dialog);
  return static_cast<bool>(spouseDialog_);
}

// ---- Dialogs the data side asks for ----

bool CTreeList::RunPasswordRequest(QString& entry) {
  CDialogLogin2 dialog(window());
  dialog.m_tree = this;
  if (dialog.DoModal() != IDOK) return false;
  entry = dialog.m_entry;
  return true;
}

bool CTreeList::RunPasswordSetting(QString& accepted) {
  CDialogLogin_2 dialog(window());
  if (dialog.DoModal() != IDOK) return false;
  accepted = dialog.m_accepted;
  return true;
}

bool CTreeList::RunSpouseDialog(const QString& husband) {
  return spouseDialog_ ? spouseDialog_(husband) : false;
}

bool CTreeList::Confirm(Confirmation kind, const QString& text) {
  switch (kind) {
    case Confirmation::DeleteMember:
    case Confirmation::BatchDelete: {
      CDialog2 dialog(window());
      dialog.m_mode = 0;
      return dialog.DoModal() == IDOK;
    }
    case Confirmation::DuplicateMember:
      return CDialogRename(window()).DoModal() == IDOK;
    default:
      return CTreeListData::Confirm(kind, text);
  }
}

// ---- The model shown in the widget ----
//
// Widget items are made lazily: a load makes the top levels and about a
// screenful below them, the rest follows in batches from the event loop, so
// a large genealogy shows at once and the window stays responsive. An
// item's children are made at once when it is expanded or one of them is
// asked for (WidgetItem). An item whose children have no widget items yet
// shows the expand indicator.

namespace {
// Widget items made before a load returns, and in each later batch.
constexpr int kItemsAtOnce = 1000;
constexpr int kItemsPerBatch = 5000;

bool ChildrenPending(const QTreeWidgetItem* widget) {
  return widget->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}
}  // namespace

QTreeWidgetItem* CTreeList::Shown(const TreeItem* item) const {
  const auto it = widgets_.find(item);
  return it == widgets_.end() ? nullptr : it->second;
}

QTreeWidgetItem* CTreeList::WidgetItem(const TreeItem* item) {
  if (!item) return nullptr;
  if (QTreeWidgetItem* widget = Shown(item)) return widget;
  QTreeWidgetItem* parent = item->parent ? WidgetItem(item->parent) : nullptr;
  if (!parent) return nullptr;
  MakeChildren(parent);
  if (item->parent->expanded && !parent->isExpanded()) {
    const QScopedValueRollback syncing(syncing_, true);
    parent->setExpanded(true);
  }
  return Shown(item);
}

TreeItem* CTreeList::ModelItem(const QTreeWidgetItem* item) const {
  return item ? reinterpret_cast<TreeItem*>(item->data(0, kModelItemRole).value<quintptr>()) : nullptr;
}

void CTreeList::ShowItem(QTreeWidgetItem* widget, const TreeItem* item) {
  widget->setText(0, item->text);
  widget->setIcon(0, TreeItemIcon(item->image, item->selectedImage));
}

QTreeWidgetItem* CTreeList::MakeWidgetItem(TreeItem* item) {
  auto* widget = new QTreeWidgetItem;
  widget->setData(0, kModelItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
  ShowItem(widget, item);
  if (item->firstChild) {
    widget->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    pendingChildren_.push_back(item);
  }
  widgets_[item] = widget;
  return widget;
}

int CTreeList::MakeChildren(QTreeWidgetItem* widget) {
  if (!ChildrenPending(widget)) return 0;
  const QScopedValueRollback syncing(syncing_, true);
  widget->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
  const TreeItem* item = ModelItem(widget);
  QList<QTreeWidgetItem*> children;
  children.reserve(item->childCount);
  for (TreeItem* child = item->firstChild; child; child = child->nextSibling)
    children << MakeWidgetItem(child);
  widget->addChildren(children);
  if (!pendingChildren_.empty()) ScheduleChildren();
  return static_cast<int>(children.size());
}

void CTreeList::MakePendingChildren(int budget) {
  const QScopedValueRollback syncing(syncing_, true);
  int made = 0;
  while (!pendingChildren_.empty() && made < budget) {
    const TreeItem* item = pendingChildren_.front();
    pendingChildren_.pop_front();
    // Only a model item that still has its widget item is still alive.
    QTreeWidgetItem* widget = Shown(item);
    if (!widget) continue;
    made += MakeChildren(widget);
    if (item->expanded) widget->setExpanded(true);
  }
}

void CTreeList::ScheduleChildren() {
  if (childrenScheduled_) return;
  childrenScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    childrenScheduled_ = false;
    MakePendingChildren(kItemsPerBatch);
    if (!pendingChildren_.empty()) ScheduleChildren();
  });
}

void CTreeList::Rebuild() {
  const QScopedValueRollback syncing(syncing_, true);
  // The items are new: the marked member's gets its mark picture again.
  memberMark_.RedrawMark(*this);
  clear();
  widgets_.clear();
  pendingChildren_.clear();
  QList<QTreeWidgetItem*> tops;
  for (TreeItem* top : Tree().TopLevelItems()) tops << MakeWidgetItem(top);
  addTopLevelItems(tops);
  MakePendingChildren(kItemsAtOnce);
  if (!pendingChildren_.empty()) ScheduleChildren();
  if (QTreeWidgetItem* selected = WidgetItem(Tree().GetSelectedItem())) setCurrentItem(selected);
}

void CTreeList::ModelAboutToReset() {
  const QScopedValueRollback syncing(syncing_, true);
  clear();
  widgets_.clear();
  pendingChildren_.clear();
}

void CTreeList::ModelReset() { Rebuild(); }

void CTreeList::ItemInserted(TreeItem* item) {
  QTreeWidgetItem* parent = item->parent ? Shown(item->parent) : nullptr;
  // Under a parent whose children are not made yet, the item is made with them.
  if (item->parent && (!parent || ChildrenPending(parent))) return;
  const QScopedValueRollback syncing(syncing_, true);
  QTreeWidgetItem* widget = MakeWidgetItem(item);
  if (parent)
    parent->insertChild(Tree().IndexInParent(item), widget);
  else
    insertTopLevelItem(Tree().IndexInParent(item), widget);
  if (!pendingChildren_.empty()) ScheduleChildren();
}

void CTreeList::Forget(const TreeItem* item) {
  widgets_.erase(item);
  for (const TreeItem* child = item->firstChild; child; child = child->nextSibling) Forget(child);
}

void CTreeList::ItemAboutToBeRemoved(TreeItem* item) {
  QTreeWidgetItem* widget = Shown(item);
  Forget(item);
  const QScopedValueRollback syncing(syncing_, true);
  delete widget;
  // A parent losing its last child that was never shown loses its indicator.
  QTreeWidgetItem* parent = item->parent ? Shown(item->parent) : nullptr;
  if (parent && ChildrenPending(parent) && item->parent->childCount == 1)
    parent->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void CTreeList::ItemChanged(TreeItem* item) {
  QTreeWidgetItem* widget = Shown(item);
  if (!widget) return;
  const QScopedValueRollback syncing(syncing_, true);
  ShowItem(widget, item);
  if (widget->isExpanded() != item->expanded) widget->setExpanded(item->expanded);
}

void CTreeList::SelectionChanged(TreeItem* item) {
  if (syncing_) return;
  const QScopedValueRollback syncing(syncing_, true);
  QTreeWidgetItem* widget = WidgetItem(item);
  setCurrentItem(widget);
  if (!widget) clearSelection();
}
