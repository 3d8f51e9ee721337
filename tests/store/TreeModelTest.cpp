/*
 * Checks an item tree on its own: finding items, expanding and collapsing, depth, text output, and
 * links after inserts and deletes. No genealogy is opened; each test inserts items straight into a
 * TreeModel and then, where needed, hands that tree or one of its items to a CTreeListData made on
 * the spot. The searches, the expand and collapse test and the first delete test share one small
 * tree shape, built afresh each time, so a delete in one test cannot disturb another.
 */
#include <gtest/gtest.h>

#include <vector>

#include <QStringList>

#include "store/TreeListData.h"

namespace {

// root
//   张三[..]            (a)
//     张五*2[..]        (c)
//   李四                (b)
//     张三T原配李氏      (d)
struct SmallTree {
  TreeModel tree;
  // A null parent makes the root. Members initialise in declaration order, so each item must be
  // declared below the one it hangs under.
  TreeItem* root = tree.InsertItem("陈氏", 0, 2, nullptr);
  TreeItem* a = tree.InsertItem("张三[][一世][行一][~]", 0, 2, root);
  TreeItem* c = tree.InsertItem("张五*2[][二世][行一][~]", 0, 2, a);
  TreeItem* b = tree.InsertItem("李四", 0, 2, root);
  TreeItem* d = tree.InsertItem("张三T原配李氏", 0, 2, b);
};

TEST(TreeModelTest, FindFamily) {
  SmallTree s;
  CTreeListData data;
  // The name must match everything before the first bracket: 张五*2 finds its item, while the
  // shorter 张五 finds none.
  EXPECT_EQ(data.FindItemByMemberName(s.tree, s.root, "张五*2"), s.c);
  EXPECT_EQ(data.FindItemByMemberName(s.tree, s.root, "张五"), nullptr);
  EXPECT_EQ(data.FindItemByMemberName(s.tree, s.root, "张三"), s.a);  // first in depth-first order
  // A chart item's key ends at its first line break.
  EXPECT_EQ(data.FindChartItemByName(s.tree, s.root, "张三"), s.d);
  EXPECT_EQ(data.FindChartItemByName(s.tree, s.root, "张三T原配李氏"), nullptr);
  EXPECT_EQ(data.FindItemByText(s.tree, s.root, "李四"), s.b);
  EXPECT_EQ(data.FindItemContainingName(s.tree, s.root, "五*", 1), s.c);
  // recurse 0: start and its following siblings only.
  EXPECT_EQ(data.FindItemByText(s.tree, s.a, "李四", 0), s.b);
  // 张五*2 is a child of the start item, not a sibling, so a search without recursion misses it.
  EXPECT_EQ(data.FindItemByMemberName(s.tree, s.a, "张五*2", 0), nullptr);
  EXPECT_EQ(data.FindItemByText(s.tree, nullptr, "李四"), nullptr);
}

TEST(TreeModelTest, ExpandAndCollapseGeneration) {
  SmallTree s;
  CTreeListData data;
  // Only these two names get a generation; 李四 has no record, and its item is expected to stay
  // expanded below.
  data.theMemberMap["张三"].gene = "1";
  data.theMemberMap["张五*2"].gene = "2";
  data.ExpandBranch(s.root);
  EXPECT_TRUE(s.root->expanded && s.a->expanded && s.b->expanded);
  EXPECT_FALSE(s.c->expanded);  // no children, not expanded
  int gene = 1;
  data.CollapseGeneration(s.root, &gene);
  EXPECT_FALSE(s.a->expanded);
  EXPECT_TRUE(s.b->expanded);
}

TEST(TreeModelTest, DepthIndentationAndTextTree) {
  TreeModel tree;
  TreeItem* root = tree.InsertItem("谱", 0, 2, nullptr);
  TreeItem* a = tree.InsertItem("甲", 0, 2, root);
  TreeItem* a1 = tree.InsertItem("甲一", 0, 2, a);
  TreeItem* a11 = tree.InsertItem("甲一一", 0, 2, a1);
  tree.InsertItem("甲二", 0, 2, a);
  TreeItem* b = tree.InsertItem("乙", 0, 2, root);
  tree.InsertItem("乙一", 0, 2, b);
  CTreeListData data;
  QString indentation;
  EXPECT_EQ(data.GetItemDepth(root, indentation), 1);
  EXPECT_EQ(indentation, "");
  EXPECT_EQ(data.GetItemDepth(a11, indentation), 4);
  EXPECT_EQ(indentation, " aa");  // root has no sibling, 甲 and 甲一 have one

  QStringList lines;
  data.m_bTextFirstLine = false;
  data.m_nTextBaseDepth = 1;
  data.WriteTextTree(root, [&](const QString& line) { lines << line; });
  // 甲, the root's first child, continues the root's line. An ancestor with a later sibling gives
  // ┃, one without gives a blank: 甲一一 lies under 甲 and 甲一, both followed by siblings, hence ┃┃
  // before its own ┗.
  EXPECT_EQ(lines, (QStringList{"谱甲", "┃┣甲一", "┃┃┗甲一一", "┃┗甲二", "┗乙", " ┗乙一"}));
}

TEST(TreeModelTest, ItemsLinkAndUnlink) {
  SmallTree s;
  EXPECT_EQ(s.tree.GetCount(), 5);
  EXPECT_EQ(s.tree.IndexInParent(s.b), 1);
  // The selected item lies inside the branch deleted next, so the delete must also clear the
  // selection; the count falls from 5 to 3.
  s.tree.SelectItem(s.c);
  s.tree.DeleteItem(s.a);
  EXPECT_EQ(s.tree.GetCount(), 3);
  EXPECT_EQ(s.tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(s.tree.GetChildItem(s.root), s.b);
  EXPECT_EQ(s.root->childCount, 1);
  EXPECT_EQ(s.b->prevSibling, nullptr);
  s.tree.DeleteAllItems();
  EXPECT_EQ(s.tree.GetRootItem(), nullptr);
  EXPECT_EQ(s.tree.GetCount(), 0);
}

// Items come and go by the thousand (a load, deletes of branches, a reload):
// the ones kept keep their texts and links, and an emptied model fills again.
TEST(TreeModelTest, ItemsKeepTheirTextsWhileOthersComeAndGo) {
  TreeModel tree;
  for (int round = 0; round < 2; ++round) {
    TreeItem* root = tree.InsertItem(QStringLiteral("谱"), kImageMale, kImageSelected, nullptr);
    // Declared per round, because the pointers are of no use once the tree is emptied.
    std::vector<TreeItem*> branches;
    for (int b = 0; b < 300; ++b) {
      TreeItem* branch = tree.InsertItem(QStringLiteral("支%1").arg(b), kImageMale, kImageSelected, root);
      for (int c = 0; c < 10; ++c)
        tree.InsertItem(QStringLiteral("支%1子%2").arg(b).arg(c), kImageFemale, kImageSelected, branch);
      branches.push_back(branch);
    }
    for (int b = 0; b < 300; b += 2) tree.DeleteItem(branches[static_cast<std::size_t>(b)]);
    for (int b = 0; b < 100; ++b) tree.InsertItem(QStringLiteral("新%1").arg(b), kImageMale, kImageSelected, root);
    // The root, 150 odd-numbered branches of 11 items each, and 100 new items: 1751.
    EXPECT_EQ(tree.GetCount(), 1 + 150 * 11 + 100);
    EXPECT_EQ(root->childCount, 250);
    const TreeItem* kept = branches[299];
    EXPECT_EQ(kept->text, "支299");
    EXPECT_EQ(kept->childCount, 10);
    EXPECT_EQ(kept->lastChild->text, "支299子9");
    EXPECT_EQ(kept->lastChild->parent, kept);
    EXPECT_EQ(root->lastChild->text, "新99");
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetCount(), 0);
    EXPECT_EQ(tree.GetRootItem(), nullptr);
  }
}

}  // namespace
