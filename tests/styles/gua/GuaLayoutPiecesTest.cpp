// The pieces the Gua-style layout stands on: the name splitter, the marked
// name and spouse lines, the column geometry of each block kind, the blocks
// of generations and the walk that files the members.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "booktext/LayoutVisits.h"
#include "store/TreeListData.h"
#include "styles/gua/GuaColumnGeometry.h"
#include "styles/gua/GuaGenerationWalk.h"
#include "styles/gua/GuaLayoutValues.h"
#include "styles/gua/GuaNameLines.h"

namespace {

TEST(GuaNameLines, NamesAreCutIntoLinesOfThreeCharacters) {
  const struct {
    const char* name;
    const char* lines;
  } cases[] = {
      {"陈德明", "陈德明"},                    // nine bytes: one line
      {"欧阳德明", "欧阳德T明"},               // 3 + 1
      {"欧阳德明光华", "欧阳德T明光华T"},      // six fills its last line: the mark stays
      {"A陈德明", "A陈德T明"},                 // 1 + 3 + 3 bytes close a line
      {"AB陈德明华", "AB陈德明华"},            // passes nine without meeting 7 or 9: runs on
      {"陈𠀀德明", "陈𠀀德T明"},               // a character beyond the BMP is one character
      {"一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥天地人和春夏秋冬",
       "一二三T四五六T七八九T十甲乙T丙丁戊T己庚辛T壬癸子T丑寅卯T辰巳午T未申酉T戌亥天T地人和T春夏秋T冬"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SplitNameIntoLines(QString::fromUtf8(c.name)), QString::fromUtf8(c.lines)) << c.name;
}

class GuaTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    for (const auto& [parent, name] : {std::pair{"陈氏", "文华"}, std::pair{"文华", "德昌"}, std::pair{"德昌", "永安"},
                                       std::pair{"文华", "德明"}, std::pair{"陈氏", "文英"}}) {
      const QString p = QString::fromUtf8(parent);
      TreeItem* item = p == u"陈氏" ? tree.Tree().GetRootItem()
                                     : tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), p);
      ASSERT_NE(item, nullptr) << parent;
      tree.Tree().SelectItem(item);
      ASSERT_TRUE(tree.AddMember(QString::fromUtf8(name), 0));
    }
  }
  TreeItem* Item(const char* name) {
    return tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QString::fromUtf8(name));
  }
  static QStringList Names(const PrintRecordMap::Records& records) {
    QStringList names;
    for (const auto& r : records) names << r->name;
    return names;
  }

  TempWorkingFolder folder;
  CTreeListData tree;
};

TEST_F(GuaTreeTest, AWomansNameCarriesHerMarkAndSpousesStandOneALine) {
  tree.theMemberMap[QStringLiteral("德明")].sex = QStringLiteral("女");
  EXPECT_EQ(GuaMemberNameText(tree, QStringLiteral("德昌  ")), "德昌");
  // A short name of a woman: her mark on a line of its own.
  EXPECT_EQ(GuaMemberNameText(tree, QStringLiteral("德明")), "德明T（女）");
  // A long name of a woman: her mark follows the last line.
  tree.theMemberMap[QStringLiteral("欧阳秀英华")] = tree.theMemberMap[QStringLiteral("德明")];
  EXPECT_EQ(GuaMemberNameText(tree, QStringLiteral("欧阳秀英华")), "欧阳秀T英华（女）");

  tree.theMemberMap[QStringLiteral("文华")].wife = QStringLiteral("李氏,王氏，张氏");
  EXPECT_EQ(GuaSpouseLines(tree, QStringLiteral("文华")), "李氏T王氏T张氏");
  EXPECT_EQ(GuaSpouseLines(tree, QStringLiteral("不在谱中")), "");
}

// The start member's descendants depth first, each visited in turn; the
// start member last of his generation and not visited. The genealogy's own
// item starts at its first top-level member.
TEST_F(GuaTreeTest, TheWalkFilesTheDescendantsThenTheStartMember) {
  for (TreeItem* selected : {Item("文华"), tree.Tree().GetRootItem()}) {
    tree.Tree().SelectItem(selected);
    const TreeItem* start = GuaStartItem(tree);
    ASSERT_EQ(start, Item("文华"));
    PrintRecordMap map;
    LayoutVisits visits;
    FillGuaGenerationMap(tree, start, map, nullptr, &visits);
    EXPECT_EQ(Names(map.Generation(1)), QStringList{"文华"});
    EXPECT_EQ(Names(map.Generation(2)), (QStringList{"德昌", "德明"}));
    EXPECT_EQ(Names(map.Generation(3)), QStringList{"永安"});
    EXPECT_EQ(QStringList(visits.Members().begin(), visits.Members().end()),
              (QStringList{"德昌", "永安", "德明"}));
  }
  tree.Tree().SelectItem(nullptr);
  EXPECT_EQ(GuaStartItem(tree), nullptr);
}

TEST(GuaBlocks, BlocksBeginAtTheLastColumnOfTheBlockBefore) {
  const struct {
    int start, last;
    bool five;
    std::vector<int> starts;
  } cases[] = {{1, 12, false, {1, 5, 9}}, {1, 12, true, {1, 6, 11}}, {1, 11, true, {1, 6}},
               {3, 3, false, {3}},        {7, 4, false, {7}},          {1, 5, false, {1}}};
  for (const auto& c : cases)
    EXPECT_EQ(GuaBlockStarts(c.start, c.last, c.five), c.starts) << c.start << "-" << c.last << " " << c.five;
}

// Each block kind's columns on either side of the sheet: LEFT 31, RIGHT 48
// points, a frame 459 points wide.
TEST(GuaColumns, EachBlockKindPlacesItsColumnsAndConnectors) {
  GuaLayoutValues v;
  v.geometry.frontMargin = 31;
  v.geometry.backMargin = 48;
  v.geometry.frameWidth = 459;
  const struct {
    GuaBlockKind kind;
    int c, frontX1, backX1, sibling, nameEnd, skip, firstChild;  // connectors of a member at x 300, parent at 100
  } cases[] = {{GuaBlockKind::Normal, 87, 163, 150, 273, 295, 160, 160},
               {GuaBlockKind::SimpleFrame, 95, 131, 151, 265, 295, 160, 160},
               {GuaBlockKind::NameOnly, 95, 126, 143, 281, 295, 145, 269},
               {GuaBlockKind::FiveGeneration, 79, 130, 147, 285, 290, 145, 274}};
  for (const auto& c : cases) {
    const GuaColumnGeometry front = GuaColumns(c.kind, v, true);
    const GuaColumnGeometry back = GuaColumns(c.kind, v, false);
    EXPECT_EQ(front.c, c.c) << int(c.kind);
    EXPECT_EQ(front.X(1), c.frontX1) << int(c.kind);
    EXPECT_EQ(back.X(1), c.backX1) << int(c.kind);
    EXPECT_EQ(front.SiblingX(300), c.sibling) << int(c.kind);
    EXPECT_EQ(front.NameLeftEnd(300), c.nameEnd) << int(c.kind);
    EXPECT_EQ(front.SkipStart(100), c.skip) << int(c.kind);
    EXPECT_EQ(front.FirstChildStart(100, 300), c.firstChild) << int(c.kind);
  }
  EXPECT_TRUE(GuaColumns(GuaBlockKind::FiveGeneration, v, true).Circles());
  EXPECT_EQ(GuaColumns(GuaBlockKind::FiveGeneration, v, true).Columns(), 6);
}

}  // namespace
