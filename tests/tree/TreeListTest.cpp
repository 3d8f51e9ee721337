// The member tree view: what it shows and what it tells the other panes.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "../app/TestDoubles.h"
#include "app/App.h"
#include "shell/CommandIds.h"
#include "app/FormTxt.h"
#include "app/FormWife.h"
#include "app/MainFrame.h"
#include "app/PaneMessages.h"
#include "app/UrlOpener.h"
#include "store/QXDataBase.h"
#include "store/ScriptConvert.h"
#include "store/SyntheticGenealogy.h"
#include "PopupMenus.h"
#include "TestSupport.h"
#include "tree/TextToolDialog.h"
#include "tree/TreeImages.h"
#include "tree/TreeList.h"

namespace {

// A page of the information form that logs what the tree asks of it.
class LoggingPage : public QWidget, public CInfoPage {
 public:
  // Several pages are given the same log, so it records the order of calls across pages and not
  // just within one. The list is not owned and must outlive the page.
  LoggingPage(const QString& name, QStringList* log) : name_(name), log_(log) {}
  QWidget* PageWidget() override { return this; }
  void AutoSave() override { *log_ << name_ + " save"; }
  void SetMemberName(const QString& member) override { *log_ << name_ + " member " + member; }
  void LoadSelection() override { *log_ << name_ + " load"; }
  void ResetForNewGenealogy() override { *log_ << name_ + " reset"; }

 private:
  QString name_;
  QStringList* log_;
};

// The fixture shows the real main window with two logging pages in place of the member and spouse
// pages. Calls the tree makes directly are logged at once, while pane messages are logged when the
// event loop runs, so a test can tell the two apart by when it calls processEvents.
class TreeListView : public ::testing::Test {
 protected:
  void SetUp() override {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(GenerateSyntheticMembers(QStringLiteral("陈氏"), 12));
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    // The pages go in after InitInstance, because the form they are set on belongs to the main
    // window.
    Frame()->Form()->SetPage(CFormTxt::kMemberPage, new LoggingPage("member", &log_));
    Frame()->Form()->SetPage(CFormTxt::kSpousePage, new LoggingPage("spouse", &log_));
    // As the pages will be: the messages arrive after the tree's handling.
    CPaneMessages* messages = &Frame()->PaneMessages();
    // A queued slot waits for the event loop even though sender and receiver share a thread. With
    // a direct connection this entry would land among the direct calls.
    QObject::connect(messages, &CPaneMessages::MemberSelectedToMemberPage, messages,
                     [this] { log_ << "member message"; }, Qt::QueuedConnection);
    QObject::connect(messages, &CPaneMessages::PageResetToSpousePage, messages,
                     [this] { log_ << "spouse message"; }, Qt::QueuedConnection);
    Frame()->show();
    // The clicks are real mouse events aimed at item rectangles, so the window has to be exposed
    // first. The 60000 milliseconds are a limit, not a fixed wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(), 60000));
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  void Open() {
    tree_->m_strGenealogy = QStringLiteral("陈氏");
    tree_->OpenGenealogy();
  }
  // The member is looked up in the model and then mapped to its widget item, so the result belongs
  // to the current load. Fetch it again after another Open.
  QTreeWidgetItem* ItemOf(const QString& member) {
    TreeItem* item = tree_->FindItemByMemberName(tree_->Tree(), tree_->Tree().GetRootItem(), member);
    return tree_->WidgetItem(item);
  }
  void Click(QTreeWidgetItem* item) {
    // Scrolling comes first, as it moves the item's rectangle. The point is then taken 30 pixels
    // inside the item's left edge at half its height, clear of the branch arrow.
    tree_->scrollToItem(item);
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, {}, QPoint(tree_->visualItemRect(item).left() + 30, tree_->visualItemRect(item).center().y()));
  }

  // log_ stands before app_ and so is destroyed after it: the pages and queued slots that write to
  // it go first.
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  QStringList log_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
};

TEST_F(TreeListView, ShowsTheModelItemsAndFollowsIt) {
  Open();
  ASSERT_EQ(tree_->topLevelItemCount(), 1);
  QTreeWidgetItem* root = tree_->topLevelItem(0);
  EXPECT_EQ(root->text(0), QStringLiteral("陈氏"));
  EXPECT_TRUE(root->isExpanded());
  int shown = 0;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    EXPECT_EQ((*it)->text(0), tree_->ModelItem(*it)->text);
    ++shown;
  }
  EXPECT_EQ(shown, tree_->Tree().GetCount());
  // The 12 generated members and the root make 13.
  EXPECT_EQ(shown, 13);

  TreeItem* first = tree_->Tree().GetRootItem()->firstChild;
  // From here the link is tested in both directions: text, selection and expansion set on the
  // model must reach the widget, and a current item set on the widget must reach the model.
  tree_->Tree().SetItemText(first, QStringLiteral("改名"));
  EXPECT_EQ(tree_->WidgetItem(first)->text(0), QStringLiteral("改名"));
  tree_->Tree().SelectItem(first);
  EXPECT_EQ(tree_->currentItem(), tree_->WidgetItem(first));
  tree_->setCurrentItem(root);
  EXPECT_EQ(tree_->Tree().GetSelectedItem(), tree_->Tree().GetRootItem());
  tree_->Tree().Expand(tree_->Tree().GetRootItem(), false);
  EXPECT_FALSE(root->isExpanded());
}

TEST_F(TreeListView, AClickSavesThePagesThenTellsEveryPane) {
  Open();
  // Messages queued by opening are delivered before the log is cleared; otherwise they would turn
  // up among those of the click.
  QApplication::processEvents();
  log_.clear();
  // Starting from the root makes the click on the child a real change of selection.
  tree_->setCurrentItem(tree_->topLevelItem(0));
  Click(tree_->topLevelItem(0)->child(0));
  const QString member = tree_->GetItemMemberName(tree_->topLevelItem(0)->child(0)->text(0));
  // Both pages save before the spouse page is given the new member, so edits are stored while the
  // old member still applies. The queued messages are not in the log yet.
  EXPECT_EQ(log_, (QStringList{"member save", "spouse save", "spouse member " + member}));
  QApplication::processEvents();
  // The first three entries are the direct calls checked above; what the event loop delivered
  // follows them.
  EXPECT_EQ(log_.mid(3), (QStringList{"member message", "spouse message"}));
  EXPECT_EQ(tree_->m_strCurrentMember, member);
  EXPECT_FALSE(Frame()->Biography()->Text().isEmpty());
  EXPECT_EQ(Frame()->Biography()->Tree(), tree_);
}

TEST_F(TreeListView, DoubleClickLoadsThePagesAndTheBiographyAtOnce) {
  Open();
  QApplication::processEvents();
  QTreeWidgetItem* item = tree_->topLevelItem(0)->child(0);
  tree_->setCurrentItem(item);
  log_.clear();
  // The biography is emptied so that text found after the double click must have been loaded by
  // it.
  Frame()->Biography()->TextControl()->clear();
  tree_->OnLButtonDblClk();
  const QString member = tree_->GetItemMemberName(item->text(0));
  // The double click loads both pages directly, where a single click leaves that to the messages.
  // Each page is saved before it is loaded.
  EXPECT_EQ(log_, (QStringList{"member save", "member load", "spouse save", "spouse member " + member,
                               "spouse load"}));
  EXPECT_FALSE(Frame()->Biography()->Text().isEmpty());  // without waiting for a message

  log_.clear();
  // The root is no member, so neither a double click on it nor a selection notice may save or load
  // a page.
  tree_->setCurrentItem(tree_->topLevelItem(0));
  tree_->OnLButtonDblClk();
  tree_->NotifySelection();
  EXPECT_TRUE(log_.isEmpty());
}

// A large genealogy shows its top at once; the rest of the widget items
// follow in batches, and an item asked for is made with its ancestors.
TEST_F(TreeListView, ALargeGenealogyShowsAtOnceAndFillsTheRestInBatches) {
  {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("王氏")));
    ASSERT_TRUE(GenerateSyntheticMembers(QStringLiteral("王氏"), 5000));
  }
  tree_->m_strGenealogy = QStringLiteral("王氏");
  ASSERT_TRUE(tree_->OpenGenealogy());
  const auto shown = [this] {
    int n = 0;
    for (QTreeWidgetItemIterator it(tree_); *it; ++it) ++n;
    return n;
  };
  const int all = tree_->Tree().GetCount();
  ASSERT_GT(all, 5000);
  // No events have been processed since opening, so the later batches cannot have run and part of
  // the widget items must still be missing.
  EXPECT_LT(shown(), all);

  TreeItem* root = tree_->Tree().GetRootItem();
  TreeItem* last = root;
  // The walk ends at the last item below the root. It is asked for while the fill is unfinished,
  // to test an item made out of turn.
  for (TreeItem* i = root->firstChild; i; i = TreeModel::NextBelow(i, root)) last = i;
  QTreeWidgetItem* widget = tree_->WidgetItem(last);
  ASSERT_TRUE(widget);
  EXPECT_EQ(tree_->ModelItem(widget), last);
  EXPECT_EQ(tree_->ModelItem(widget->parent()), last->parent);
  // The parent is made along with the item and takes over the expanded state, so the item can be
  // seen.
  EXPECT_TRUE(widget->parent()->isExpanded());
  tree_->Tree().SelectItem(last);
  EXPECT_EQ(tree_->currentItem(), widget);

  // Each turn lets waiting batches run. The limit of 200 turns makes a fill that stalls fail the
  // test instead of hanging it.
  for (int turn = 0; turn < 200 && shown() < all; ++turn) QApplication::processEvents();
  EXPECT_EQ(shown(), all);
  int wrong = 0;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    const TreeItem* item = tree_->ModelItem(*it);
    // Comparing child counts also catches an item made twice, once on request and once by a batch.
    // Expansion is compared just for items with children, as it means nothing for the others.
    if ((*it)->text(0) != item->text || (*it)->childCount() != item->childCount ||
        (item->firstChild && (*it)->isExpanded() != item->expanded))
      ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

// Double-clicking an item toggles its branch, except the root's: the root
// holds the whole genealogy and stays open.
TEST_F(TreeListView, DoubleClickTogglesABranchButNeverTheRoot) {
  Open();
  QApplication::processEvents();
  QTreeWidgetItem* root = tree_->topLevelItem(0);
  QTreeWidgetItem* branch = nullptr;
  // Takes the first item below the root that has children, since an item without any has no branch
  // to toggle.
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if (*it != root && (*it)->childCount() > 0) {
      branch = *it;
      break;
    }
  ASSERT_NE(branch, nullptr);
  // Opened beforehand, so that the toggle has to end with the branch closed.
  branch->setExpanded(true);
  struct Case {
    QTreeWidgetItem* item;
    bool expandedAfter;
  } cases[] = {{root, true}, {branch, false}};
  for (const Case& c : cases) {
    tree_->scrollToItem(c.item);
    const QRect place = tree_->visualItemRect(c.item);
    // The point is worked out after scrolling, because the rectangle is relative to the viewport.
    const QPoint point(place.left() + 30, place.center().y());
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(tree_->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(c.item->isExpanded(), c.expandedAfter) << c.item->text(0).toStdString();
    EXPECT_EQ(tree_->Tree().GetRootItem()->expanded, true);
  }
}

TEST_F(TreeListView, OpeningSelectsTheStoredMemberAndTellsThePanes) {
  {
    Open();
    TreeItem* item = tree_->Tree().GetRootItem()->firstChild->firstChild;
    ASSERT_TRUE(item);
    // A member two levels below the root is selected and stored by SaveTreeName, so the next
    // opening has a selection to restore.
    tree_->Tree().SelectItem(item);
    tree_->SaveTreeName();
  }
  // Cleared between the two openings, so the spouse entry found below comes from the second one.
  log_.clear();
  Open();
  const QString member = tree_->GetItemMemberName(tree_->currentItem()->text(0));
  EXPECT_EQ(tree_->m_strCurrentMember, member);
  EXPECT_TRUE(log_.contains("spouse member " + member));
  QApplication::processEvents();
  EXPECT_FALSE(Frame()->Biography()->Text().isEmpty());
}

TEST_F(TreeListView, BackgroundCommandsWhileTheTreeIsActive) {
  EXPECT_EQ(tree_->BackgroundColour(), QColor(249, 214, 163));
  EXPECT_TRUE(Frame()->SendCommand(ID_TREE_WHITE_BACKGROUND));
  EXPECT_EQ(tree_->BackgroundColour(), QColor(246, 246, 246));
  EXPECT_TRUE(Frame()->SendCommand(ID_TREE_RESTORE_BACKGROUND));
  EXPECT_EQ(tree_->BackgroundColour(), QColor(249, 214, 163));
}

// 标识族人 and 回到标识 from the pop-up menu's commands: the mark is kept by
// member, so it still finds the member after the genealogy was loaded again.
TEST_F(TreeListView, TheMemberMarkOutlivesAReload) {
  Open();
  TreeItem* first = tree_->Tree().GetRootItem()->firstChild;
  const QString member = tree_->GetItemMemberName(first->text);
  tree_->Tree().SelectItem(first);
  EXPECT_TRUE(Frame()->SendCommand(ID_MARK_MEMBER));
  EXPECT_EQ(first->image, kImageMarked);
  Open();
  // The member's new item shows the mark picture again, in the view too.
  const TreeItem* reloaded = tree_->Tree().GetRootItem()->firstChild;
  ASSERT_EQ(tree_->GetItemMemberName(reloaded->text), member);
  EXPECT_EQ(reloaded->image, kImageMarked);
  EXPECT_EQ(reloaded->selectedImage, kImageMarked);
  ASSERT_TRUE(ItemOf(member));
  // Icons with equal cache keys share the same data, so this shows that the view uses the very
  // icon TreeItemIcon gives for the mark.
  EXPECT_EQ(ItemOf(member)->icon(0).cacheKey(), TreeItemIcon(kImageMarked, kImageMarked).cacheKey());
  // The selection is moved off the member first; otherwise the jump back could not be seen.
  tree_->Tree().SelectItem(tree_->Tree().GetRootItem());
  EXPECT_TRUE(Frame()->SendCommand(ID_BACK_TO_MARK));
  EXPECT_EQ(tree_->currentItem(), ItemOf(member));
  // Going back uses the mark up: the item loses the mark picture and no member is remembered any
  // more.
  EXPECT_NE(ItemOf(member)->icon(0).cacheKey(), TreeItemIcon(kImageMarked, kImageMarked).cacheKey());
  EXPECT_EQ(tree_->MemberMark().MarkedMember(), QString());
}

// 繁体工具 needs no open genealogy; each command shows a new, empty tool.
TEST_F(TreeListView, TheTextToolConvertsItsWholeText) {
  theSimplifiedOutput = 0;
  EXPECT_TRUE(Frame()->SendCommand(ID_TRADITIONAL_TOOL));
  CDialogFan* tool = tree_->TextToolDialog();
  ASSERT_TRUE(tool);
  EXPECT_TRUE(tool->isVisible());
  auto* text = tool->Item<QTextEdit>(CDialogFan::kText);
  text->setPlainText(QStringLiteral("汉字 A1"));
  tool->SendCommand(CDialogFan::kTraditional);
  // 汉 becomes 漢, while 字, the space and A1 are the same in both scripts and must come through
  // unchanged.
  EXPECT_EQ(text->toPlainText(), QStringLiteral("漢字 A1"));
  tool->SendCommand(CDialogFan::kSimplified);
  EXPECT_EQ(text->toPlainText(), QStringLiteral("汉字 A1"));
  EXPECT_TRUE(Frame()->SendCommand(ID_TRADITIONAL_TOOL));
  // The tool is asked for again, because the command shows a new one and the earlier pointer may
  // no longer be valid.
  ASSERT_TRUE(tree_->TextToolDialog());
  EXPECT_EQ(tree_->TextToolDialog()->Item<QTextEdit>(CDialogFan::kText)->toPlainText(), QString());
}

// The tool's text has its own right-click menu: exactly 复制 and 粘贴, the
// paste taking the clipboard's plain text only.
TEST_F(TreeListView, TheTextToolsMenuCopiesAndPastesPlainText) {
  EXPECT_TRUE(Frame()->SendCommand(ID_TRADITIONAL_TOOL));
  CDialogFan* tool = tree_->TextToolDialog();
  ASSERT_TRUE(tool);
  auto* text = tool->Item<QTextEdit>(CDialogFan::kText);
  // The clipboard takes ownership of this object. It holds the same character as bold HTML and as
  // plain text, so the paste reveals which of the two was used.
  auto* rich = new QMimeData;
  rich->setHtml(QStringLiteral("<b>粗</b>"));
  rich->setText(QStringLiteral("粗"));
  QApplication::clipboard()->setMimeData(rich);
  QStringList entries;
  // Prepares the answer to the next pop-up menu, then asks for the menu with the signal a right
  // click would cause. The handler notes the entries, triggers the one named and closes the menu.
  auto pick = [&](const QString& entry) {
    WorkNextPopupMenu([&, entry](QMenu* menu) {
      entries.clear();
      for (QAction* action : menu->actions()) entries << action->text();
      for (QAction* action : menu->actions())
        if (action->text() == entry) action->trigger();
      menu->close();
    });
    emit text->customContextMenuRequested(QPoint(5, 5));
  };
  pick(QStringLiteral("粘贴(&P)"));
  EXPECT_EQ(entries, (QStringList{QStringLiteral("复制(&C)"), QStringLiteral("粘贴(&P)")}));
  EXPECT_EQ(text->toPlainText(), QStringLiteral("粗"));
  // Qt writes bold text as font-weight:700 in its HTML, so this finds formatting that toPlainText
  // cannot show.
  EXPECT_FALSE(text->toHtml().contains(QStringLiteral("font-weight:700"))) << "pasted as plain text";
  text->setPlainText(QStringLiteral("汉字"));
  text->selectAll();
  // The clipboard still holds the rich text set above; once it is cleared, 汉字 can come from the
  // copy command alone.
  QApplication::clipboard()->clear();
  pick(QStringLiteral("复制(&C)"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("汉字"));
}

// The tree's own handler, while it is the active pane, opens the merged text
// file of the selected item under the same rules as the frame's.
TEST_F(TreeListView, OpensTheSelectedItemsMergedFileFromItsFolder) {
  Open();
  QStringList opened;
  // The opener records the local path and reports success, so no outside program starts. It refers
  // to the local list opened, so the previous opener is put back at the end.
  const UrlOpenerFunction previous = SetUrlOpener([&](const QUrl& url) {
    opened << url.toLocalFile();
    return true;
  });
  TreeItem* root = tree_->Tree().GetRootItem();
  // The date 1990/5/3 puts slashes into the item's text, which therefore cannot serve as a file
  // name.
  TreeItem* dated =
      tree_->Tree().InsertItem(QStringLiteral("陈甲[][一世][][1990/5/3~]"), 0, 1, root);
  // The order of the cases matters: the root is tried without its file before the last case
  // creates it, and the file then stays in the folder.
  const struct {
    TreeItem* selected;
    bool fileExists;
    QStringList messages;
    QStringList opened;
  } cases[] = {
      {dated, false, {QStringLiteral("名称不能含有 / \\ 或 .. ！")}, {}},
      {root, false, {QStringLiteral("文件不存在：陈氏_合并.txt")}, {}},
      {root, true, {}, {folder_.file("陈氏_合并.txt")}},
  };
  for (const auto& c : cases) {
    if (c.fileExists) {
      QFile file(folder_.file("陈氏_合并.txt"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    tree_->Tree().SelectItem(c.selected);
    messages_.clear();
    opened.clear();
    // The command counts as handled in all three cases. A refusal shows in the message and in the
    // empty list of opened files, not in the result.
    EXPECT_TRUE(Frame()->SendCommand(ID_OPEN_TREE_FILE));
    EXPECT_EQ(messages_.texts(), c.messages) << c.selected->text.toStdString();
    EXPECT_EQ(opened, c.opened);
  }
  SetUrlOpener(previous);
}

TEST_F(TreeListView, CreatingAGenealogyResetsThePages) {
  log_.clear();
  ASSERT_TRUE(tree_->CreateGenealogy(QStringLiteral("李氏")));
  EXPECT_TRUE(log_.contains("member reset"));
  EXPECT_TRUE(log_.contains("spouse reset"));
  // No genealogy was opened in this test, so the single top-level item comes from the creation
  // alone.
  ASSERT_EQ(tree_->topLevelItemCount(), 1);
  EXPECT_EQ(tree_->topLevelItem(0)->text(0), QStringLiteral("李氏"));
}

}  // namespace
