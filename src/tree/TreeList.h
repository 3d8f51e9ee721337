#pragma once
#include <QMenu>
#include <QPointer>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <unordered_map>

#include "app/MemberTreePane.h"
#include "app/NameEntry.h"
#include "store/MemberMark.h"
#include "store/TreeListData.h"

class CFormTxt;
class CFormWife;
class CPaneMessages;
class CDialogGet;
class CDialogFan;
class QMenu;

// The member tree: the upper-left pane of the main window, showing the open
// genealogy's items, and the owner of the genealogy's data (CTreeListData).
// It tells the other panes when the user clicks or double-clicks a member,
// asks for the database password and runs the tree's own commands.
class CTreeList : public QTreeWidget, public CTreeListData, public CMemberTreePane,
                  public CNameEntryTree, private TreeModelObserver {
  Q_OBJECT
 public:
  explicit CTreeList(QWidget* parent = nullptr);
  ~CTreeList() override;

  // The one-time set-up when the main window is built: the database
  // password, the contact label and the address inheritance.
  void OnInitialUpdate();

  // ---- The main window's view of the tree ----
  QWidget* PaneWidget() override { return this; }
  CTreeListData& TreeData() override { return *this; }
  void SaveTreeName() override { CTreeListData::SaveTreeName(); }
  void SetPanes(CFormTxt* form, CFormWife* biography, CPaneMessages* messages) override;
  void SetCommandRouter(CCommandRouter* router) override { router_ = router; }
  bool HasCommandHandler(int id) const override;
  void OnCommand(int id) override;

  // ---- Selection handling ----
  // A click: the member and spouse pages save what they show, then every
  // pane is told of the selected member.
  void OnNMClick();
  // The same for a selection made by the find dialog; nothing for the
  // genealogy's own item.
  void NotifySelection();
  // A double-click on a member: the pages save and load it at once and the
  // biography is rebuilt directly.
  void OnLButtonDblClk();

  // ---- The tree's own commands ----
  // The member commands: add, delete and modify run the name dialog or the
  // confirmation and then the data side's checks and writes.
  void OnAddMember();
  void OnDeleteMember();
  void OnModifyMember();
  void OnFindMember();
  void OnMemberPictures();
  // The member page's 增加兄弟 and 增加子女.
  bool AddBrother() { return AddRelative(Relative::Brother); }
  bool AddChild() { return AddRelative(Relative::Child); }
  CDialogGet* FindDialog() const;

  // The pop-up menu of the right button, in its order; entries without a
  // handler in the tree are greyed.
  QMenu* CreatePopupMenu();
  // The pop-up menu shown last, while it is open.
  QMenu* OpenPopupMenu() const { return popupMenu_; }

  // ---- Name dialog support ----
  int DefaultGenerationNameFlag() const override { return m_printConfig.m_nBename2; }
  void SetDefaultGenerationNameFlag(int flag) override { m_printConfig.m_nBename2 = flag; }
  QString ChildGenerationName(const QString& parentName) override {
    return GetChildGenerationName(parentName);
  }

  void OnSetWhiteBackground();
  void OnRestoreBackground();
  void OnOpenTreeFile();
  // 标识族人 and 回到标识 of the pop-up menu.
  void OnMarkMember() { memberMark_.MarkSelected(*this); }
  void OnReturnToMark() { memberMark_.ReturnToMark(*this); }
  const CMemberMark& MemberMark() const { return memberMark_; }
  // 繁体工具: a new, empty text tool in place of the one shown before.
  void OnTraditionalTool();
  CDialogFan* TextToolDialog() const;
  // The spouse page the add-spouse command runs; until one is given that
  // command is not offered.
  bool SetSpouseDialog(std::function<bool(const QString& husband)> dialog) override;

  // The widget item that shows a model item (made on demand with its
  // siblings and the missing ancestors), and back.
  QTreeWidgetItem* WidgetItem(const TreeItem* item);
  TreeItem* ModelItem(const QTreeWidgetItem* item) const;
  QColor BackgroundColour() const;

 protected:
  void OnGenealogyCreated() override;
  void OnGenealogyOpened() override;
  void OnSelectionRestored() override;
  void OnMembersReloaded() override;
  bool RunPasswordRequest(QString& entry) override;
  bool RunPasswordSetting(QString& accepted) override;
  bool RunSpouseDialog(const QString& husband) override;
  void OnSpouseListChanged(const QString& husband, const QString& spouses) override;
  bool Confirm(Confirmation kind, const QString& text) override;
  bool RunNewMemberDialog(const QString& parent, QString& name, int& sexChoice) override;
  void SaveShownMember() override;
  void OnMemberAdded(TreeItem* item, const QString& name, const QString& generationName) override;
  void OnMemberModified(TreeItem* item, const QString& name) override;
  void OnMemberDeleted(const QString& name) override;

  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  // Model changes shown in the widget.
  void ModelAboutToReset() override;
  void ModelReset() override;
  void ItemInserted(TreeItem* item) override;
  void ItemAboutToBeRemoved(TreeItem* item) override;
  void ItemChanged(TreeItem* item) override;
  void SelectionChanged(TreeItem* item) override;

  QTreeWidgetItem* MakeWidgetItem(TreeItem* item);
  // The widget item made for the model item so far, or null.
  QTreeWidgetItem* Shown(const TreeItem* item) const;
  // Makes the widget items of the children once; returns how many.
  int MakeChildren(QTreeWidgetItem* widget);
  // Makes the waiting children, about budget items, and expands their
  // parents as the model has them; the rest waits for the next batch.
  void MakePendingChildren(int budget);
  void ScheduleChildren();
  void ShowItem(QTreeWidgetItem* widget, const TreeItem* item);
  void Rebuild();
  void Forget(const TreeItem* item);

  // The steps of a click after the pages saved.
  void TellPanes();
  void SavePages();
  void HandAllPagesTheTree();
  // The pages load what they keep of the genealogy just opened or created.
  void LoadPagesForGenealogy(bool created);
  void SetBackgroundColour(const QColor& colour);

  CFormTxt* form_ = nullptr;
  CFormWife* biography_ = nullptr;
  CPaneMessages* messages_ = nullptr;
  CCommandRouter* router_ = nullptr;
  std::function<bool(const QString&)> spouseDialog_;
  std::unordered_map<const TreeItem*, QTreeWidgetItem*> widgets_;
  std::deque<const TreeItem*> pendingChildren_;
  bool childrenScheduled_ = false;
  bool syncing_ = false;
  bool keyboardMove_ = false;  // inside a key press: a selection change is the user's
  // Guarded pointers: the windows are children of the tree and may close, or
  // go with the tree, at any time.
  QPointer<CDialogGet> m_pFindDialog;
  QPointer<QMenu> popupMenu_;
  CMemberMark memberMark_;
  QPointer<CDialogFan> m_pTextToolDialog;
};
