// The genealogy commands' steps after their dialogs: open or delete with the
// load options, the rename checks, and the reload after a restore.
#include <gtest/gtest.h>

#include "shell/GenealogyCommands.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "TestSupport.h"

namespace {

// Runs the genealogy commands against a real store in a temporary working folder, with the user's
// answers supplied as lambdas and the messages captured. Each test starts with two genealogies in
// the store and nothing loaded in the tree. The tests then compare four things: the returned
// result, the message texts, whether the user was asked, and what the store and the tree hold
// afterwards.
const QString kChen = QStringLiteral("陈氏");
const QString kLi = QStringLiteral("李氏");

// The members are built in this order and destroyed in reverse, so the working folder exists
// before the tree and outlives it.
class GenealogySteps : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const QString& name : {kChen, kLi}) {
      // A short-lived object creates each genealogy, so tree_ itself has neither a name nor a root
      // when a test begins.
      CTreeListData data;
      ASSERT_TRUE(data.CreateGenealogy(name));
    }
    // Drops whatever creating the genealogies said, so that later comparisons see the messages of
    // the command alone.
    messages_.clear();
  }
  // A genealogy opened as the open command leaves it.
  void Open(const QString& name) {
    // OpenGenealogy takes no argument, so the name has to be set first.
    tree_.m_strGenealogy = name;
    tree_.OpenGenealogy();
    // A failed assertion here returns from this helper only; the calling test runs on.
    ASSERT_NE(tree_.Tree().GetRootItem(), nullptr);
  }

  TempWorkingFolder folder_;
  ScriptedMessages messages_;
  CTreeListData tree_;
};

// One delete attempt: chosen and confirmed go in, the other fields are what must come out. The
// field asked tells a refusal made before the question from one the user gave.
struct DeleteCase {
  const char* label;
  QString chosen;
  bool confirmed;
  GenealogyOpenResult result;
  QStringList messages;
  bool asked;
  bool chosenRemains;
};

TEST_F(GenealogySteps, DeleteRefusesTheOpenGenealogyAndDeletesOthersOnlyWhenConfirmed) {
  const QString warning = QStringLiteral("该功能将删除家谱   !");
  // The order matters: the confirmed case removes kLi, which the cancelled case still needs, so it
  // comes last.
  const DeleteCase cases[] = {
      {"the open genealogy", kChen, true, GenealogyOpenResult::Refused,
       {QStringLiteral(" 不能删除在用家谱   ")}, false, true},
      {"cancelled", kLi, false, GenealogyOpenResult::Refused, {warning}, true, true},
      {"confirmed", kLi, true, GenealogyOpenResult::Deleted, {warning, QStringLiteral("删除成功！")}, true,
       false},
  };
  Open(kChen);
  for (const DeleteCase& c : cases) {
    SCOPED_TRACE(c.label);
    messages_.clear();
    bool asked = false;
    GenealogyOpenSteps steps;
    steps.confirmDelete = [&] {
      asked = true;
      return c.confirmed;
    };
    steps.showGenerationBox = [](bool) { ADD_FAILURE() << "a delete touched the member page"; };
    // The true asks for a delete. The same call with false opens the genealogy, as the next test
    // does.
    EXPECT_EQ(OpenOrDeleteGenealogy(tree_, {c.chosen, true, {}}, steps), c.result);
    EXPECT_EQ(messages_.texts(), c.messages);
    if (c.chosen != kChen) {
      EXPECT_EQ(messages_.shown().at(0).caption, QStringLiteral("提示"));
    }
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(tree_.GenealogyExists(c.chosen), c.chosenRemains);
    EXPECT_EQ(tree_.GenealogyName(), kChen);
  }
}

TEST_F(GenealogySteps, OpenCopiesEveryOptionAndSetsTheGenerationBoxBeforeLoading) {
  CTreeListOpenOptions options;
  options.m_nHideGeneration = 1;
  options.m_nRightToLeft = 1;
  options.m_nUtf8 = 1;
  options.m_nHideCounted = 1;
  options.m_nQuickLoad = 1;
  // Each call of the box step notes whether a root existed at that moment, which fixes its place
  // relative to the loading.
  std::vector<std::pair<bool, bool>> boxCalls;  // shown, tree already loaded
  GenealogyOpenSteps steps;
  steps.confirmDelete = [] {
    ADD_FAILURE() << "an open asked to delete";
    return false;
  };
  steps.showGenerationBox = [&](bool shown) {
    boxCalls.emplace_back(shown, tree_.Tree().GetRootItem() != nullptr);
  };
  EXPECT_EQ(OpenOrDeleteGenealogy(tree_, {kLi, false, options}, steps), GenealogyOpenResult::Opened);
  // m_nHideGeneration is 1, so the box is hidden, and the second false shows that no tree was
  // loaded yet when the step ran.
  EXPECT_EQ(boxCalls, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_EQ(tree_.GenealogyName(), kLi);
  ASSERT_NE(tree_.Tree().GetRootItem(), nullptr);
  EXPECT_EQ(tree_.Tree().GetRootItem()->text, kLi);
  // The options are read back from tree_ itself. The three zeros expected below are m_nHideHeirs,
  // m_nHideWomen and m_nSimpleLoad, which were not set above, so an option copied into the wrong
  // field shows up.
  const CTreeListOpenOptions& now = tree_;
  EXPECT_EQ((std::vector<int>{now.m_nHideGeneration, now.m_nRightToLeft, now.m_nHideHeirs, now.m_nUtf8,
                              now.m_nHideWomen, now.m_nHideCounted, now.m_nSimpleLoad, now.m_nQuickLoad}),
            (std::vector<int>{1, 1, 0, 1, 0, 1, 0, 1}));

  // Opened again without options: every option is cleared, the box shown.
  boxCalls.clear();
  EXPECT_EQ(OpenOrDeleteGenealogy(tree_, {kChen, false, {}}, steps), GenealogyOpenResult::Opened);
  // The second true is the tree of kLi, still loaded from the first open when the box step runs.
  EXPECT_EQ(boxCalls, (std::vector<std::pair<bool, bool>>{{true, true}}));
  EXPECT_EQ(tree_.m_nHideGeneration + tree_.m_nRightToLeft + tree_.m_nUtf8 + tree_.m_nHideCounted +
                tree_.m_nQuickLoad,
            0);
  EXPECT_TRUE(messages_.texts().isEmpty());
}

// One rename attempt, laid out like DeleteCase; renamed is both the expected return value and what
// the store must show.
struct RenameCase {
  const char* label;
  QString oldName;
  QString newName;
  bool confirmed;
  QStringList messages;
  bool asked;
  bool renamed;
};

TEST_F(GenealogySteps, RenameRefusesTheOpenGenealogyAndAMembersNameThenAsks) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // Puts a member named 王氏 into kLi, so that the second case below has a name to collide with.
  ASSERT_TRUE(db.ExecSQL("insert into tre (bname,name,sex,up,id,upsex,upid) values (?,?,'男',?,1,'男',-1)",
                         {kLi, QStringLiteral("王氏"), kLi}));
  const QString warning = QStringLiteral("该功能将修改家谱   !");
  // The confirmed rename comes last because kLi no longer exists after it.
  const RenameCase cases[] = {
      {"the open genealogy", kChen, QStringLiteral("孙氏"), true,
       {QStringLiteral("不能修改已经打开的家谱   !")}, false, false},
      {"a member's name", kLi, QStringLiteral("王氏"), true,
       {QStringLiteral("新家谱名称同族人名称相同，请修改新家谱名称  !")}, false, false},
      {"cancelled", kLi, QStringLiteral("孙氏"), false, {warning}, true, false},
      {"confirmed", kLi, QStringLiteral("孙氏"), true, {warning, QStringLiteral("更新成功！")}, true, true},
  };
  // Only the name is set and no tree is loaded: the name alone must be enough for the first case
  // to be refused.
  tree_.m_strGenealogy = kChen;
  for (const RenameCase& c : cases) {
    SCOPED_TRACE(c.label);
    messages_.clear();
    bool asked = false;
    const bool renamed = RenameGenealogyChecked(tree_, c.oldName, c.newName, [&] {
      asked = true;
      return c.confirmed;
    });
    EXPECT_EQ(renamed, c.renamed);
    EXPECT_EQ(messages_.texts(), c.messages);
    // The command's own message is a warning; the store reports the rename.
    ASSERT_FALSE(messages_.shown().empty());
    EXPECT_EQ(messages_.shown().front().caption, QStringLiteral("提示"));
    EXPECT_EQ(messages_.shown().front().icon, MessageIcon::Warning);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(tree_.GenealogyExists(c.oldName), !c.renamed);
    // In the second case 王氏 exists as a member but must not be reported as a genealogy.
    EXPECT_EQ(tree_.GenealogyExists(c.newName), c.renamed);
  }
}

// Goes through the three outcomes in turn on one tree_, each stage starting from the state the one
// before left.
TEST_F(GenealogySteps, AfterARestoreTheOpenGenealogyIsReloadedOrClosed) {
  tree_.m_strGenealogy.clear();
  EXPECT_EQ(ReloadGenealogyAfterRestore(tree_), RestoredGenealogy::NoneOpen);
  EXPECT_EQ(tree_.Tree().GetCount(), 0);

  // The file now holds the genealogy: its tree is loaded afresh.
  Open(kChen);
  // Empties the tree but keeps the name, so the root found below can only come from the reload.
  tree_.Tree().DeleteAllItems();
  EXPECT_EQ(ReloadGenealogyAfterRestore(tree_), RestoredGenealogy::Reloaded);
  EXPECT_EQ(tree_.GenealogyName(), kChen);
  ASSERT_NE(tree_.Tree().GetRootItem(), nullptr);
  EXPECT_EQ(tree_.Tree().GetRootItem()->text, kChen);

  // The file no longer holds it: the genealogy is closed and its items go.
  CTreeListData other;
  ASSERT_TRUE(other.DeleteGenealogy(kChen));
  messages_.clear();
  EXPECT_EQ(ReloadGenealogyAfterRestore(tree_), RestoredGenealogy::Closed);
  EXPECT_FALSE(tree_.IsGenealogyOpen());
  EXPECT_EQ(tree_.Tree().GetCount(), 0);
  // Nothing of the closed genealogy stays readable: its maps and print rows go too.
  EXPECT_TRUE(tree_.theMemberNodeMap.empty());
  EXPECT_TRUE(tree_.m_printFields.empty());
  EXPECT_TRUE(messages_.texts().isEmpty());
}

}  // namespace
