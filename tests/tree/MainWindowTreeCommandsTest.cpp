// The database password, the batch delete and the add-spouse command through
// the main window with the member tree, offscreen.
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "../app/AppTestSupport.h"
#include "app/App.h"
#include "shell/CommandIds.h"
#include "app/FormTxt.h"
#include "app/MainFrame.h"
#include "app/PasswordDialogs.h"
#include "store/QXDataBase.h"
#include "store/SyntheticGenealogy.h"
#include "TestSupport.h"
#include "tree/TreeList.h"

namespace {

// Each test starts from the same state: a fresh working folder, one genealogy with generated
// members already stored, and a main window that owns a running tree view. The genealogy is not
// open yet; a test that needs the tree's items calls Open() first.
class TreeCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    CTreeListData data;
    ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("陈氏")));
    // Twenty generated members plus the root give the 21 rows the batch delete test counts from.
    ASSERT_TRUE(GenerateSyntheticMembers(QStringLiteral("陈氏"), 20));
    tree_ = new CTreeList;
    ASSERT_TRUE(app_.InitInstance(tree_));
    // Tests compare whole message lists, so anything said during start-up has to go first.
    messages_.clear();
  }
  CMainFrame* Frame() { return app_.MainFrame(); }
  static void Type(CDialogBase* d, int id, const QString& text) { d->Item<QLineEdit>(id)->setText(text); }
  void Open() {
    // OpenGenealogy() takes no argument; the name has to be in place before the call.
    tree_->m_strGenealogy = QStringLiteral("陈氏");
    tree_->OpenGenealogy();
  }
  // Answers the password request with `entry`.
  DialogAnswer AnswerRequest(const QString& entry) {
    // The answer runs after this function has returned, so the lambda copies `entry`; a reference
    // would point at the caller's temporary string.
    return AnswerDialog(243, [=](CDialogBase* d) {
      Type(d, CDialogLogin2::kEntry, entry);
      d->SendCommand(1);
    });
  }
  // Sets the password as command 33147 does.
  void SetPassword(const QString& password) {
    const auto setting = AnswerDialog(289, [=](CDialogBase* d) {
      Type(d, CDialogLogin_2::kFirst, password);
      Type(d, CDialogLogin_2::kSecond, password);
      d->SendCommand(1);
    });
    // A failed ASSERT here leaves this helper, not the calling test.
    ASSERT_TRUE(Frame()->SendCommand(ID_SET_DATABASE_PASSWORD));
  }
  // Reads the stored rows through its own connection, independent of what the tree shows. The
  // query has to name its count column `n`.
  int RowCount(const char* sql) {
    CQXDataBase db;
    db.Connection();
    db.Open(sql);
    return db.GetIntValue("n");
  }

  // Members are destroyed in reverse order, so the application goes before the message recorder
  // and the folder it works in.
  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeList* tree_ = nullptr;
  CappApp app_;
};

TEST_F(TreeCommands, PasswordIsSetThenAskedBeforeANewGenealogy) {
  QStringList seen;
  {
    const auto setting = AnswerDialog(289, [&](CDialogBase* d) {
      Type(d, CDialogLogin_2::kFirst, QStringLiteral("abc"));
      Type(d, CDialogLogin_2::kSecond, QStringLiteral("abd"));
      d->SendCommand(1);
      // Recorded between the two attempts: "abc" against "abd" must leave the dialog open for the
      // second try.
      seen << (d->isVisible() ? "still open" : "closed");
      // The repeat matches "abc" despite its two trailing blanks.
      Type(d, CDialogLogin_2::kSecond, QStringLiteral("abc  "));
      d->SendCommand(1);
    });
    ASSERT_TRUE(Frame()->SendCommand(ID_SET_DATABASE_PASSWORD));
  }
  EXPECT_EQ(seen, QStringList{"still open"});
  EXPECT_EQ(messages_.texts(), (QStringList{QStringLiteral("请重新输密码!"), QStringLiteral("密码设置成功！ ")}));

  // A wrong password stops the command before its dialog.
  messages_.clear();
  {
    // A leading blank does count: " abc" is refused where "abc   " passes below.
    const auto request = AnswerRequest(QStringLiteral(" abc"));
    Frame()->SendCommand(ID_NEW_GENEALOGY);
  }
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral(" 密码错误 ")});

  // Trailing blanks do not count.
  {
    const auto request = AnswerRequest(QStringLiteral("abc   "));
    // Both answers are set up before the command, because one SendCommand runs the request and
    // then dialog 181. Reaching 181 shows the password was accepted; 2 cancels it, so no genealogy
    // is created.
    const auto create = AnswerDialog(181, [](CDialogBase* d) { d->SendCommand(2); });
    Frame()->SendCommand(ID_NEW_GENEALOGY);
    EXPECT_TRUE(create.answered());
  }

  messages_.clear();
  // No dialog answer is prepared: the command is handled, but it ends with the message instead of
  // opening dialog 289.
  ASSERT_TRUE(Frame()->SendCommand(ID_SET_DATABASE_PASSWORD));
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("密码不能重复设置！ ")});
}

TEST_F(TreeCommands, PasswordChangedFromTheRequestAppliesAtOnce) {
  SetPassword(QStringLiteral("old"));
  messages_.clear();
  {
    const auto request = AnswerDialog(243, [&](CDialogBase* d) {
      {
        // Dialog 244 runs nested inside the open request. The block ends this answer before the
        // next one for the same dialog id is set up.
        const auto changeDialog = AnswerDialog(244, [](CDialogBase* change) {
          Type(change, CDialogLogin_1::kOld, QStringLiteral("wrong"));
          Type(change, CDialogLogin_1::kNew, QStringLiteral("new"));
          change->SendCommand(1);
        });
        d->SendCommand(CDialogLogin2::kChange);
      }
      {
        const auto changeDialog = AnswerDialog(244, [](CDialogBase* change) {
          Type(change, CDialogLogin_1::kOld, QStringLiteral("old"));
          change->SendCommand(1);  // empty new password: stays open
          Type(change, CDialogLogin_1::kNew, QStringLiteral("new"));
          change->SendCommand(1);
        });
        d->SendCommand(CDialogLogin2::kChange);
      }
      // The same request, never closed, now takes the new password.
      Type(d, CDialogLogin2::kEntry, QStringLiteral("new"));
      d->SendCommand(1);
    });
    const auto rename = AnswerDialog(185, [](CDialogBase* d) { d->SendCommand(2); });
    Frame()->SendCommand(ID_RENAME_GENEALOGY);
  }
  // One message per attempt: wrong old password, empty new one, success. A refused "new" would
  // have added a fourth.
  EXPECT_EQ(messages_.texts(), (QStringList{QStringLiteral(" 原密码不正确 "), QStringLiteral("新密码不能为空"),
                                            QStringLiteral(" 更新成功 ")}));
  // Cancelling the request stops the command silently.
  messages_.clear();
  {
    const auto request = AnswerDialog(243, [](CDialogBase* d) { d->SendCommand(2); });
    Frame()->SendCommand(ID_OPEN_GENEALOGY);
  }
  EXPECT_TRUE(messages_.texts().isEmpty());
}

TEST_F(TreeCommands, BatchDeleteConfirmsBacksUpAndKeepsTheMember) {
  Open();
  TreeItem* member = tree_->Tree().GetRootItem()->firstChild;
  ASSERT_TRUE(member && member->firstChild);
  // Items may not survive a reload, so the member is found again by name after each command.
  const QString name = tree_->GetItemMemberName(member->text);
  int descendants = 0;
  // Passing `member` as the limit ends the walk at the edge of its subtree; the member itself is
  // not counted.
  for (TreeItem* i = member->firstChild; i; i = TreeModel::NextBelow(i, member)) ++descendants;
  tree_->Tree().SelectItem(member);
  messages_.clear();
  {
    const auto confirm = AnswerDialog(132, [](CDialogBase* d) { d->SendCommand(2); });
    Frame()->SendCommand(ID_BATCH_DELETE_MEMBERS);
  }
  // Cancelling deletes nothing.
  EXPECT_EQ(RowCount("select count(*) n from tre where bname='陈氏'"), 21);

  tree_->Tree().SelectItem(tree_->FindItemByMemberName(tree_->Tree(), tree_->Tree().GetRootItem(), name));
  {
    const auto confirm = AnswerDialog(132, [](CDialogBase* d) { d->SendCommand(1); });
    Frame()->SendCommand(ID_BATCH_DELETE_MEMBERS);
  }
  EXPECT_EQ(messages_.texts().last(), QStringLiteral("批删除节点成功!"));
  // With 5 descendants, for example, 16 rows remain: the subtree goes, the member's own row stays.
  EXPECT_EQ(RowCount("select count(*) n from tre where bname='陈氏'"), 21 - descendants);
  // One backup after both runs, so the cancelled one wrote none.
  EXPECT_EQ(QDir(folder_.file("file")).entryList({"systeminfo_bak_*"}, QDir::Files).size(), 1);
  // The tree is loaded again: the member stays, without children.
  TreeItem* kept = tree_->FindItemByMemberName(tree_->Tree(), tree_->Tree().GetRootItem(), name);
  ASSERT_TRUE(kept);
  EXPECT_EQ(tree_->WidgetItem(kept)->childCount(), 0);
  // The iterator also visits collapsed items and the root, so the count is comparable with the
  // table's rows.
  int shown = 0;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) ++shown;
  EXPECT_EQ(shown, 21 - descendants);
}

TEST_F(TreeCommands, AddSpouseIsOfferedOnceASpousePageExists) {
  Open();
  // The frame installs its own spouse page; a test's page replaces it.
  EXPECT_TRUE(Frame()->Router().IsAvailable(ID_ADD_SPOUSE));
  // An empty function takes the page away, and the command becomes unavailable with it.
  Frame()->SetSpouseDialog({});
  EXPECT_FALSE(Frame()->Router().IsAvailable(ID_ADD_SPOUSE));
  QStringList asked;
  Frame()->SetSpouseDialog([&](const QString& husband) {
    asked << husband;
    CQXDataBase db;
    db.Connection();
    // Stands in for the page by storing the wife itself; true reports that a spouse was added, and
    // the item's text must then show her.
    return db.ExecSQL("insert into wife (bname,husband,name,marrylist) values ('陈氏',?,'新妻',9)", {husband}) != 0;
  });
  TreeItem* member = tree_->Tree().GetRootItem()->firstChild;
  const QString name = tree_->GetItemMemberName(member->text);
  tree_->Tree().SelectItem(member);
  Frame()->ActivatePane(Frame()->Form());  // the frame's copy runs
  ASSERT_TRUE(Frame()->SendCommand(ID_ADD_SPOUSE));
  EXPECT_EQ(asked, QStringList{name});
  EXPECT_TRUE(tree_->WidgetItem(member)->text(0).contains(QStringLiteral("新妻")));

  // The root is not a member, so the command asks for a selection instead.
  tree_->Tree().SelectItem(tree_->Tree().GetRootItem());
  messages_.clear();
  Frame()->SendCommand(ID_ADD_SPOUSE);
  EXPECT_EQ(messages_.texts(), QStringList{QStringLiteral("请先选择族人   !")});
}

}  // namespace
