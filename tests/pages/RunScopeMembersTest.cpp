// Whether a run's scope places anyone, as the runs ask before a printer is
// asked for: the walk lays each block out from the members of its first
// generation, a generation walk every member of its range.
#include <gtest/gtest.h>

#include "../booktext/MiniGenealogy.h"
#include "pages/GenerationBlocks.h"

namespace {

// 陈一 (1) - 陈二 (2) - 陈三 (3), and 陈一 - 陈四 (2), who has no children.
class RunScopeMembers : public ::testing::Test {
 protected:
  RunScopeMembers() {
    family.Add(QStringLiteral("陈一"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
    family.Add(QStringLiteral("陈二"), QStringLiteral("男"), QStringLiteral("陈一")).gene = QStringLiteral("2");
    family.Add(QStringLiteral("陈三"), QStringLiteral("男"), QStringLiteral("陈二")).gene = QStringLiteral("3");
    family.Add(QStringLiteral("陈四"), QStringLiteral("男"), QStringLiteral("陈一")).gene = QStringLiteral("2");
  }
  void Select(const char* name) {
    CTreeListData& t = family.tree;
    t.Tree().SelectItem(name ? t.FindItemByMemberName(t.Tree(), t.Tree().GetRootItem(), QString::fromUtf8(name))
                             : t.Tree().GetRootItem());
  }
  MiniGenealogy family;
};

TEST_F(RunScopeMembers, ABlockWalkPlacesSomeoneOnlyFromABlocksFirstGeneration) {
  const struct {
    const char* what;
    const char* selected;  // null: the genealogy's own item
    bool branch;
    bool currentNode;
    std::vector<SuBlock> blocks;
    bool placed;
  } cases[] = {
      {"the whole genealogy", nullptr, false, false, {{1, 5}}, true},
      {"the whole genealogy from a generation nobody reaches", nullptr, false, false, {{40, 44}, {45, 45}}, false},
      {"the branch below a member without children", "陈四", true, false, {{3, 7}}, false},
      {"the same branch from the member himself", "陈四", true, true, {{2, 6}}, true},
      {"a branch whose members stand inside a block only", "陈一", true, false, {{1, 5}}, false},
      {"the same branch from a block it heads", "陈一", true, false, {{3, 7}}, true},
      {"a continuous run from a selected member", "陈二", false, false, {{2, 6}}, true},
  };
  for (const auto& c : cases) {
    Select(c.selected);
    const SuRunScope scope = c.branch ? SuBranchScope(family.tree, c.currentNode) : SuContinuousScope(family.tree, 1, false);
    EXPECT_EQ(SuBlocksPlaceAnyone(family.tree, scope, c.blocks), c.placed) << c.what;
  }
}

TEST_F(RunScopeMembers, AGenerationWalkPlacesEveryMemberOfItsRange) {
  Select("陈一");
  const SuRunScope scope = SuBranchScope(family.tree, false);
  EXPECT_TRUE(SuGenerationsPlaceAnyone(family.tree, scope, 3, 3));
  EXPECT_FALSE(SuGenerationsPlaceAnyone(family.tree, scope, 4, 9));
  // A start after the end walks nothing.
  EXPECT_FALSE(SuGenerationsPlaceAnyone(family.tree, scope, 3, 2));
}

// Without a scope the run itself says what is missing: the check lets it on.
TEST_F(RunScopeMembers, NoScopeIsLeftToTheRun) {
  family.tree.Tree().SelectItem(nullptr);
  EXPECT_TRUE(SuBlocksPlaceAnyone(family.tree, SuBranchScope(family.tree, false), {{1, 5}}));
}

}  // namespace
