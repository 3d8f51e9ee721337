// The member-tree walk of the modern, table and lineage layouts: an item
// before its children in tree order, the genealogy's root walked but no
// member, the generation limit, the ends of the walk, a tree of any depth,
// and the page number each member records.
#include <gtest/gtest.h>

#include "OuTreeLayoutPage.h"
#include "styles/ou/OuTreeWalk.h"

namespace {

class OuTreeWalkTest : public OuTreeLayoutPage {
 protected:
  // "member" (or "-" for no member) with "*" after a leaf, in visiting order.
  QStringList Walked(const OuTreeWalk& walk, const TreeItem* from, const QString& stopAt = {}) {
    QStringList out;
    walk.Walk(from, [&](const OuWalkStep& step) {
      out << (step.member.isEmpty() ? QStringLiteral("-") : step.member) + (step.leaf ? "*" : "");
      return stopAt.isEmpty() || step.member != stopAt;
    });
    return out;
  }
};

TEST_F(OuTreeWalkTest, ItemsComeBeforeTheirChildrenInTreeOrderDownToTheLimit) {
  Run();
  OuTreeWalk walk(*run, pages);
  EXPECT_EQ(Walked(walk, Root()), (QStringList{"-", "陈德一", "司马德一", "司马文*", "司马武*", "欧阳德一公", "欧阳文*",
                                               "欧阳全*"}));
  EXPECT_EQ(Walked(walk, Item("欧阳德一公")), (QStringList{"欧阳德一公", "欧阳文*", "欧阳全*"}));
  // The walk ends where the visit says so.
  EXPECT_EQ(Walked(walk, Root(), QStringLiteral("司马文")), (QStringList{"-", "陈德一", "司马德一", "司马文*"}));
  // Children of generation 3 are not walked; their parents are no leaves.
  walk.lastGeneration = 2;
  EXPECT_EQ(Walked(walk, Root()), (QStringList{"-", "陈德一", "司马德一", "欧阳德一公"}));
  // An aborted run walks nothing more.
  walk.lastGeneration = 3;
  run->sequence.Abort(QStringLiteral("停"));
  EXPECT_TRUE(Walked(walk, Root()).isEmpty());
}

TEST_F(OuTreeWalkTest, TheStartIsTheSelectedItemElseTheRoot) {
  EXPECT_EQ(OuTreeWalk::StartItem(family.tree), Root());
  family.Select(QStringLiteral("司马武"));
  EXPECT_EQ(OuTreeWalk::StartItem(family.tree), Item("司马武"));
  EXPECT_EQ(OuTreeWalk::MemberOf(family.tree, Item("司马武")), QStringLiteral("司马武"));
  EXPECT_TRUE(OuTreeWalk::MemberOf(family.tree, Root()).isEmpty());
}

TEST_F(OuTreeWalkTest, ADeepTreeIsWalkedWithoutRecursion) {
  TreeModel& model = family.tree.Tree();
  TreeItem* item = const_cast<TreeItem*>(Item("司马文"));
  constexpr int kDepth = 200000;
  for (int i = 0; i < kDepth; ++i) {
    item = model.InsertItem(QStringLiteral("子%1").arg(i), kImageMale, kImageSelected, item);
    item->memberId = 1000 + i;
  }
  Run();
  OuTreeWalk walk(*run, pages);
  int visited = 0;
  QString last;
  walk.Walk(Item("司马文"), [&](const OuWalkStep& step) {
    ++visited;
    if (step.leaf) last = step.member;
    return true;
  });
  EXPECT_EQ(visited, kDepth + 1);
  EXPECT_EQ(last, QStringLiteral("子%1").arg(kDepth - 1));
}

// The page a member records is the number the page stamps print: the
// counter + 起始页码 - 1 on either side, so a book begun on a back page
// records 起始页码 + 1 on its first page; nothing without the switch.
TEST_F(OuTreeWalkTest, MembersRecordTheStampedPageNumber) {
  const struct {
    bool frontFirst;
    int printPage;
    QStringList records;
  } cases[] = {{true, 1, {"司马文|5", "司马武|6"}}, {false, 1, {"司马文|6", "司马武|7"}}, {true, 0, {}}};
  for (const auto& c : cases) {
    values.frontFirst = c.frontFirst;
    values.firstPageNumber = 5;
    PrintConfig config;
    config.m_nPrintPage = c.printPage;
    pages = {};
    Run(config);
    run->OpenFirstPage({}, 0);
    const OuTreeWalk walk(*run, pages);
    walk.RecordPage(QStringLiteral("司马文"));
    run->NextPageModern(nullptr, nullptr);
    walk.RecordPage(QStringLiteral("司马武"));
    EXPECT_EQ(Records(), c.records) << c.frontFirst << c.printPage;
  }
}

}  // namespace
