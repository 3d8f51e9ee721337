// The member commands in the window, offscreen: keyboard selection, the
// pop-up menu, add / modify / delete through their dialogs, and what the
// pages learn of them.
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "app/App.h"
#include "app/Dialog1.h"
#include "app/FormTxt.h"
#include "app/InfoPage.h"
#include "app/MainFrame.h"
#include "app/PaneMessages.h"
#include "shell/CommandIds.h"
#include "store/QXDataBase.h"
#include "store/SyntheticGenealogy.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "VisualCompare.h"
#include "tree/FindDialog.h"
#include "tree/TreeList.h"

namespace {

class LoggingMemberPage : public QWidget, public CInfoPage {
 public:
  LoggingMemberPage(const QString& name, QStringList* log) : name_(name), log_(log) {}
  QWidget* PageWidget() override { return this; }
  void AutoSave() override { *log_ << name_ + " save"; }
  void SetMemberName(const QString& member) override { *log_ << name_ + " member " + member; }
  void LoadSelection() override { *log_ << name_ + " load"; }

 private:
  QString name_;
  // Borrowed: the list belongs to the fixture and both pages write to it, so their entries come
  // out in one common order.
  QStringList* log_;
};

// Opens a generated genealogy of 12 members in a real window, with logging pages in place of the
// member and spouse pages.
class TreeMemberCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // The genealogy and its members are stored before the window starts, so OpenGenealogy() below
    // has something to read.
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(GenerateSyntheticMembers(QStringLiteral("陈氏"), 12));
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    Frame()->Form()->SetPage(CFormTxt::kMemberPage, new LoggingMemberPage("member", &log_));
    Frame()->Form()->SetPage(CFormTxt::kSpousePage, new LoggingMemberPage("spouse", &log_));
    CPaneMessages* messages = &Frame()->PaneMessages();
    // Queued, so the entry is written when events are next processed, not while the command runs.
    // That keeps messages apart from the direct page calls in the log.
    QObject::connect(messages, &CPaneMessages::MemberSelectedToMemberPage, messages,
                     [this] { log_ << "member message"; }, Qt::QueuedConnection);
    QObject::connect(messages, &CPaneMessages::PageResetToSpousePage, messages,
                     [this] { log_ << "spouse message"; }, Qt::QueuedConnection);
    Frame()->resize(1000, 700);
    Frame()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame(), 60000));
    tree_->m_strGenealogy = QStringLiteral("陈氏");
    tree_->OpenGenealogy();
    QApplication::processEvents();
    // Opening the genealogy may itself log or report something; each test starts from empty lists.
    messages_.clear();
    log_.clear();
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  TreeItem* Member(const QString& name) {
    return tree_->FindItemByMemberName(tree_->Tree(), tree_->Tree().GetRootItem(), name);
  }
  // Gives a point in viewport coordinates for a mouse click: 30 pixels right of the item's left
  // edge, at mid height. The scroll comes first because the rectangle depends on the scroll
  // position, and a click outside the viewport would miss the item.
  QPoint PlaceOf(const TreeItem* item) {
    QTreeWidgetItem* widget = tree_->WidgetItem(item);
    tree_->scrollToItem(widget);
    const QRect place = tree_->visualItemRect(widget);
    return {place.left() + 30, place.center().y()};
  }
  // The first member with children below the root, and its first child.
  TreeItem* Parent() { return tree_->Tree().GetRootItem()->firstChild; }
  QString NameOf(const TreeItem* item) { return tree_->GetItemMemberName(item->text); }
  // Prepares the answer to dialog 131: fills in the name, checks one sex button and sends command
  // 1. The lambda copies the pointer parentShown, not the string, so the caller's string has to
  // live until the dialog has been answered.
  static DialogAnswer AnswerNameDialog(const QString& name, bool female, QString* parentShown = nullptr) {
    return AnswerDialog(131, [=](CDialogBase* d) {
      if (parentShown) *parentShown = static_cast<CDialog1*>(d)->m_parentName;
      d->Item<QLineEdit>(CDialog1::kName)->setText(name);
      d->CheckDlgButton(female ? CDialog1::kFemale : CDialog1::kMale, true);
      d->SendCommand(1);
    });
  }

  // Members are destroyed in reverse order, so app_ goes first, while the log, the scripted
  // messages and the working folder still exist.
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  QStringList log_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
};

TEST_F(TreeMemberCommands, AKeyboardMoveSavesAndReloadsThePagesAsAClickDoes) {
  TreeItem* first = Parent();
  QTest::mouseClick(tree_->viewport(), Qt::LeftButton, {}, PlaceOf(first));
  QApplication::processEvents();
  // Drops the entries of the click, leaving only what the key causes.
  log_.clear();
  tree_->setFocus();
  QTest::keyClick(tree_, Qt::Key_Down);
  TreeItem* next = tree_->Tree().GetSelectedItem();
  ASSERT_NE(next, first);
  // Read before events are processed, so only direct calls are here: both pages save before the
  // spouse page gets the new name. The member page gets no name call; it hears through the message
  // checked next.
  EXPECT_EQ(log_, (QStringList{"member save", "spouse save", "spouse member " + NameOf(next)}));
  QApplication::processEvents();
  // mid(3) skips the three direct calls already checked.
  EXPECT_EQ(log_.mid(3), (QStringList{"member message", "spouse message"}));
  EXPECT_EQ(tree_->m_strCurrentMember, NameOf(next));

  // A key that moves nothing tells nobody.
  log_.clear();
  QTest::keyClick(tree_, Qt::Key_Shift);
  QApplication::processEvents();
  EXPECT_TRUE(log_.isEmpty());
}

// The entries the tree does not handle go to the main window's chain, as the menu
// bar's do: the spouse list is the frame's.
TEST_F(TreeMemberCommands, ThePopupMenuListsTheTreeCommandsAndGreysTheOthers) {
  TreeItem* selected = Parent();
  tree_->Tree().SelectItem(selected);
  // The right click must land on an item other than the selected one, or an unchanged selection
  // would prove nothing. A first child serves when there is no next sibling.
  TreeItem* other = selected->nextSibling ? selected->nextSibling : selected->firstChild;
  ASSERT_TRUE(other);
  QTest::mouseClick(tree_->viewport(), Qt::RightButton, {}, PlaceOf(other));
  QMenu* menu = tree_->OpenPopupMenu();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(tree_->Tree().GetSelectedItem(), selected);  // the right button selects nothing
  QStringList entries;
  // Flattens the menu into strings: a separator becomes "-", and a disabled action gets " (grey)"
  // after its text. No expected entry has that suffix, so each action listed must be enabled.
  for (QAction* action : menu->actions())
    entries << (action->isSeparator() ? QStringLiteral("-")
                                      : action->text() + (action->isEnabled() ? "" : " (grey)"));
  EXPECT_EQ(entries, (QStringList{"增加族人(&A)", "删除族人(&D)", "修改族人(&M)", "查找族人(&F)",
                                  "展开族谱(&E)", "-", "配偶列表", "家谱树输出",
                                  "打开家谱树", "-", "族人图形语音资料", "-", "设置白色背景",
                                  "恢复背景设置", "-", "批删除族人", "-", "标识族人",
                                  "回到标识"}));

  // A picture of the menu over the tree, for the record.
  const QImage window = RenderWindow(Frame(), Frame()->size());
  QImage shot = window.copy();
  QPainter painter(&shot);
  // Scales the menu's place from window units to image pixels: an image 2000 wide of a window 1000
  // wide gives a factor of 2.
  const QPoint at = Frame()->mapFromGlobal(menu->pos()) * (shot.width() / Frame()->width());
  painter.drawImage(at, menu->grab().toImage());
  painter.end();
  const QString folder = QStringLiteral(CLANBOOK_BINARY_DIR "/screenshots");
  QDir().mkpath(folder);
  EXPECT_TRUE(shot.save(folder + "/tree-popup-menu.png"));
  menu->close();
}

TEST_F(TreeMemberCommands, MenuAndToolbarOfferTheMemberCommands) {
  for (int id : {ID_ADD_MEMBER, ID_DELETE_MEMBER, ID_MODIFY_MEMBER, ID_FIND_MEMBER,
                 ID_MEMBER_PICTURES, ID_EXPAND_GENEALOGY})
    EXPECT_TRUE(Frame()->Router().IsAvailable(id)) << id;
}

TEST_F(TreeMemberCommands, AddAChildAndABrotherThroughTheNameDialog) {
  TreeItem* parent = Parent();
  tree_->Tree().SelectItem(parent);
  QString shownParent;
  {
    const auto answer = AnswerNameDialog("新子", false, &shownParent);
    ASSERT_TRUE(tree_->AddChild());
  }
  EXPECT_EQ(shownParent, NameOf(parent));
  TreeItem* child = tree_->Tree().GetSelectedItem();
  EXPECT_EQ(child->parent, parent);
  EXPECT_EQ(NameOf(child), "新子");
  // The tree's own items and the widget's items are separate structures, so the selection and the
  // parent are checked in both.
  EXPECT_EQ(tree_->currentItem(), tree_->WidgetItem(child));
  EXPECT_EQ(tree_->WidgetItem(child)->parent(), tree_->WidgetItem(parent));
  // An add saves the member page only, then names the new member to the spouse page and loads it.
  // The member message is still queued at this point.
  EXPECT_EQ(log_, (QStringList{"member save", "spouse member 新子", "spouse load"}));
  QApplication::processEvents();
  EXPECT_TRUE(log_.contains("member message"));

  log_.clear();
  {
    const auto answer = AnswerNameDialog("新女", true, &shownParent);
    ASSERT_TRUE(tree_->AddBrother());
  }
  // The new child was selected when the brother was added, so the dialog shows that child's
  // parent, the same member as before.
  EXPECT_EQ(shownParent, NameOf(parent));
  TreeItem* sister = tree_->Tree().GetSelectedItem();
  EXPECT_EQ(sister->parent, parent);
  EXPECT_EQ(sister->image, kImageFemale);
  EXPECT_EQ(tree_->FindMember("新女")->sex, "女");

  // The menu's add puts a member under the selection as well.
  {
    const auto answer = AnswerNameDialog("菜单子", false);
    EXPECT_TRUE(Frame()->SendCommand(ID_ADD_MEMBER));
  }
  // The add before left the sister selected, so she becomes the parent here.
  EXPECT_EQ(tree_->Tree().GetSelectedItem()->parent, sister);
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // Counts rows in the store itself, so members that exist only in the window would not pass.
  ASSERT_TRUE(db.Open("select count(*) as n from tre where name in ('新子','新女','菜单子')"));
  EXPECT_EQ(db.GetIntValue("n"), 3);
}

TEST_F(TreeMemberCommands, ARenameTheStoreRefusesLeavesTheItemAsItWas) {
  TreeItem* item = Parent()->firstChild;
  ASSERT_TRUE(item);
  tree_->Tree().SelectItem(item);
  const QString before = item->text;
  const QString name = NameOf(item);
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // Makes the store abort an update that sets this one name. The dialog is answered as usual,
    // and the failure comes only when the rename is written.
    ASSERT_TRUE(db.ExecSQL("create trigger refuse before update on tre when new.name='改名' "
                           "begin select raise(abort, 'refused'); end"));
  }
  {
    const auto answer = AnswerDialog(131, [](CDialogBase* d) {
      d->Item<QLineEdit>(CDialog1::kName)->setText("改名");
      d->SendCommand(1);
    });
    EXPECT_TRUE(Frame()->SendCommand(ID_MODIFY_MEMBER));
  }
  EXPECT_EQ(messages_.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(item->text, before);
  EXPECT_EQ(tree_->WidgetItem(item)->text(0), before);
  // The store must still know the old name and not the new one, matching the unchanged item.
  EXPECT_TRUE(tree_->FindMember(name));
  EXPECT_FALSE(tree_->FindMember("改名"));
}

TEST_F(TreeMemberCommands, DeleteAsksThenRemovesTheItemAndTellsTheMemberPage) {
  // Walks down first children to a member without any, because a member with children is refused,
  // as the second half shows.
  TreeItem* leaf = Parent();
  while (leaf->firstChild) leaf = leaf->firstChild;
  // Taken before the delete; the item pointer is not used afterwards.
  const QString name = NameOf(leaf);
  tree_->Tree().SelectItem(leaf);
  {
    const auto answer = AnswerDialog(132, [](CDialogBase* d) { d->SendCommand(1); });
    EXPECT_TRUE(Frame()->SendCommand(ID_DELETE_MEMBER));
  }
  EXPECT_FALSE(Member(name));
  EXPECT_FALSE(tree_->FindMember(name));
  QApplication::processEvents();
  EXPECT_TRUE(log_.contains("member message"));

  // A member with children is refused.
  tree_->Tree().SelectItem(Parent());
  {
    const auto answer = AnswerDialog(132, [](CDialogBase* d) { d->SendCommand(1); });
    // The command returns true here too, although nothing is deleted: the result does not tell
    // whether the member went. The message and the surviving item do.
    EXPECT_TRUE(Frame()->SendCommand(ID_DELETE_MEMBER));
  }
  EXPECT_EQ(messages_.texts().last(), "请先删除子节点 ");
  EXPECT_TRUE(Member(NameOf(Parent())));
}

TEST_F(TreeMemberCommands, TheFindWindowSelectsAndTellsThePanes) {
  EXPECT_TRUE(Frame()->SendCommand(ID_FIND_MEMBER));
  CDialogGet* find = tree_->FindDialog();
  ASSERT_TRUE(find);
  EXPECT_TRUE(find->isVisible());
  const QString target = NameOf(Parent()->firstChild);
  find->SetDlgItemText(CDialogGet::kText, target);
  // Cleared after the window is open, so the entries below come from the search.
  log_.clear();
  find->SendCommand(1);
  ASSERT_TRUE(tree_->Tree().GetSelectedItem());
  EXPECT_EQ(NameOf(tree_->Tree().GetSelectedItem()), target);
  EXPECT_TRUE(log_.contains("spouse member " + target));
  // A second find replaces the window.
  EXPECT_TRUE(Frame()->SendCommand(ID_FIND_MEMBER));
  EXPECT_NE(tree_->FindDialog(), nullptr);
  // An empty result list tells the new window from the one that has just searched.
  EXPECT_TRUE(tree_->FindDialog()->Finder().FoundNames().isEmpty());
  EXPECT_TRUE(ShowsItsTextsWhole(*tree_->FindDialog()));
}

}  // namespace

namespace {

// What a user does in the window stays after the program ends: a new
// genealogy, members, a child and a brother, a rename, a move and a delete,
// then a fresh window opens the same tree.
TEST(TreeMemberCommandsRestart, EverythingDoneInTheTreeIsThereAfterARestart) {
  // Declared outside the block below, so the folder outlives the first window and the second one
  // finds its files.
  TempWorkingFolder folder;
  ScriptedMessages messages;
  auto answerName = [](const QString& name, const QString& father = {}) {
    return AnswerDialog(131, [=](CDialogBase* d) {
      d->Item<QLineEdit>(CDialog1::kName)->setText(name);
      // Without a father's name the field stays as the dialog filled it; with one, the member is
      // moved under that father.
      if (!father.isEmpty()) d->Item<QLineEdit>(CDialog1::kFatherName)->setText(father);
      d->SendCommand(1);
    });
  };
  QString shown;
  {
    auto* tree = new CTreeList;
    CappApp app;
    ASSERT_TRUE(app.InitInstance(tree));
    ASSERT_TRUE(tree->CreateGenealogy(QStringLiteral("周氏")));
    for (const char* name : {"周一", "周二"}) {
      // Each add selects the new member, so the root is selected again; otherwise 周二 would land
      // under 周一.
      tree->Tree().SelectItem(tree->GenealogyRootItem());
      const auto answer = answerName(name);
      ASSERT_TRUE(app.MainFrame()->SendCommand(ID_ADD_MEMBER));
    }
    tree->Tree().SelectItem(tree->FindItemByMemberName(tree->Tree(), tree->Tree().GetRootItem(), "周一"));
    {
      const auto answer = answerName("周甲");
      ASSERT_TRUE(tree->AddChild());
    }
    {
      // 周甲 is selected after its add, so 周乙 becomes a second child of 周一.
      const auto answer = answerName("周乙");
      ASSERT_TRUE(tree->AddBrother());
    }
    {
      // 周乙 is still selected from its add, so the rename applies to it.
      const auto answer = answerName("周丙");
      ASSERT_TRUE(app.MainFrame()->SendCommand(ID_MODIFY_MEMBER));  // 周乙 renamed
    }
    {
      const auto answer = answerName("周甲", "周二");
      ASSERT_TRUE(app.MainFrame()->SendCommand(ID_FIND_MEMBER));
      // The find window makes the selection that the modify command then works on.
      tree->FindDialog()->SetDlgItemText(CDialogGet::kText, "周甲");
      tree->FindDialog()->SendCommand(1);
      ASSERT_TRUE(app.MainFrame()->SendCommand(ID_MODIFY_MEMBER));  // 周甲 moved under 周二
    }
    tree->Tree().SelectItem(tree->FindItemByMemberName(tree->Tree(), tree->Tree().GetRootItem(), "周丙"));
    {
      const auto answer = AnswerDialog(132, [](CDialogBase* d) { d->SendCommand(1); });
      ASSERT_TRUE(app.MainFrame()->SendCommand(ID_DELETE_MEMBER));
    }
    tree->SaveTreeName();
  }
  // Drops the database connections between the two runs, so the second window has to connect
  // again.
  CQXDataBase::CloseAll();
  auto* tree = new CTreeList;
  CappApp app;
  ASSERT_TRUE(app.InitInstance(tree));
  tree->m_strGenealogy = QStringLiteral("周氏");
  ASSERT_TRUE(tree->OpenGenealogy());
  QStringList lines;
  for (QTreeWidgetItemIterator it(tree); *it; ++it) {
    int depth = 0;
    // Counts the ancestors, giving two spaces of indent per level: 周甲 under 周二 under the root has
    // depth 2 and four spaces.
    for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++depth;
    lines << QString(depth * 2, u' ') + tree->GetItemMemberName((*it)->text(0));
  }
  EXPECT_EQ(lines, (QStringList{"周氏", "  周一", "  周二", "    周甲"}));
}

}  // namespace
