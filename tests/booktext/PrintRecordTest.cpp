// The print records a layout pass keeps by generation.
#include <gtest/gtest.h>

#include "booktext/PrintRecord.h"
#include "MiniGenealogy.h"

namespace {

TEST(PrintRecords, BuildersKeepNameParentsAndOrderByGeneration) {
  MiniGenealogy g;
  struInfo& top = g.Add(QStringLiteral("陈父"), QStringLiteral("男"), QStringLiteral("陈氏"));
  top.gene = QStringLiteral("1");
  // Set so that the later check for an empty head->bdate shows the builder leaves the date out,
  // not that there was none to copy.
  top.bdate = QStringLiteral("1900");
  struInfo& first = g.Add(QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈父"));
  first.gene = QStringLiteral("2");
  first.listnum = 3;
  g.Add(QStringLiteral("陈孙"), QStringLiteral("男"), QStringLiteral("陈甲")).gene = QStringLiteral("3");
  g.Add(QStringLiteral("陈乙"), QStringLiteral("女"), QStringLiteral("陈父")).gene = QStringLiteral("2");

  PrintRecordMap map;
  const TreeItem* root = g.tree.Tree().GetRootItem();
  // Adds the item's own member, while AddDescendantsOf adds those below it. Both calls are needed,
  // and 陈父 still appears once in generation 1.
  PrintRecord* head = map.AddMemberOfItem(g.tree, root->firstChild);
  ASSERT_NE(head, nullptr);
  map.AddDescendantsOf(g.tree, root->firstChild);

  auto names = [&](int gene) {
    QStringList out;
    for (const auto& r : map.Generation(gene)) out << r->name;
    return out;
  };
  EXPECT_EQ(names(1), QStringList{"陈父"});
  // Siblings keep their order in the tree, where 陈甲 was added before 陈乙.
  EXPECT_EQ(names(2), (QStringList{"陈甲", "陈乙"}));
  EXPECT_EQ(names(3), QStringList{"陈孙"});
  EXPECT_TRUE(map.Generation(4).empty());

  const PrintRecord& r = *map.Generation(2).front();
  EXPECT_EQ(r.up, QStringLiteral("陈父"));
  EXPECT_EQ(r.father, QStringLiteral("陈父"));
  EXPECT_EQ(r.listnum, 3);
  // Only the builder's fields are filled.
  EXPECT_TRUE(head->sex.isEmpty() && head->bdate.isEmpty() && head->wifeList.isEmpty());
  // 陈父 has two children in the tree, but these builders do not link records to a parent, so
  // nothing is counted.
  EXPECT_EQ(head->childCount, 0);
  EXPECT_EQ(head->parent, nullptr);
  EXPECT_FALSE(head->placed);
  // The genealogy's own item stands for no member.
  EXPECT_EQ(map.AddMemberOfItem(g.tree, root), nullptr);
}

TEST(PrintRecords, LinkingToAParentCountsTheChild) {
  PrintRecordMap map;
  // The references returned by Add are read after further records go in, so a growing map must not
  // move the records it already holds.
  PrintRecord& parent = map.Add(1, PrintRecord{});
  PrintRecord& child = map.Add(2, PrintRecord{}, &parent);
  map.Add(2, PrintRecord{}, &parent);
  EXPECT_EQ(parent.childCount, 2);
  EXPECT_EQ(child.parent, &parent);
  map.Clear();
  EXPECT_TRUE(map.Generations().empty());
}

}  // namespace
