// 五代表格形式: blocks of five generations, the pages of the walk and their
// rows, read back from the written document.
#include <gtest/gtest.h>

#include <climits>

#include "../support/StoredMembers.h"
#include "../support/TestSupport.h"
#include "WordTestSupport.h"
#include "store/QXDataBase.h"
#include "word/FiveGenerationTables.h"

namespace {

TEST(FiveGenerationBlocks, EndEveryFifthGenerationAndAtTheHighest) {
  const auto every = [](int lowest, int highest) {
    std::vector<int> generations;
    for (int g = lowest; g <= highest; ++g) generations.push_back(g);
    return generations;
  };
  EXPECT_EQ(FiveGenerationTables::BlockEnds(1, 12, every(1, 12)), (std::vector<int>{5, 10, 12}));
  EXPECT_EQ(FiveGenerationTables::BlockEnds(1, 10, every(1, 10)), (std::vector<int>{5, 10}));
  EXPECT_EQ(FiveGenerationTables::BlockEnds(1, 3, every(1, 3)), (std::vector<int>{3}));
  EXPECT_EQ(FiveGenerationTables::BlockEnds(0, 0, {0}), (std::vector<int>{0}));
  // Blocks no member stands in are not walked; a member at the last int
  // generation ends a block of his own without a sum passing int.
  EXPECT_EQ(FiveGenerationTables::BlockEnds(1, 12, {1, 2, 12}), (std::vector<int>{5, 12}));
  EXPECT_EQ(FiveGenerationTables::BlockEnds(1, INT_MAX, {2, 1, INT_MAX}), (std::vector<int>{5, INT_MAX}));
  EXPECT_EQ(FiveGenerationTables::BlockEnds(-2, INT_MAX, {-2, INT_MAX - 1}), (std::vector<int>{2, INT_MAX}));
  EXPECT_EQ(FiveGenerationTables::RowPosition(INT_MAX, 0), 3);
  // Generation 11 of a 1-12 genealogy stands in row position 1, 10 in 0.
  EXPECT_EQ(FiveGenerationTables::RowPosition(11, 1), 1);
  EXPECT_EQ(FiveGenerationTables::RowPosition(10, 1), 0);
  EXPECT_EQ(ShortGenerationLabel(22), "第二十二世");
  EXPECT_EQ(ShortGenerationLabel(23), "第23世");
  EXPECT_EQ(ShortGenerationLabel(1), "第一世");
}

class FiveGenerations : public ::testing::Test {
 protected:
  void SetUp() override {
    ShipWordTemplates();
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
  }
  WordDocumentSource Source() { return {tree, QStringLiteral("陈氏")}; }
  static QString CellText(const DocxDocument& document, int table, int row, int column) {
    for (const DocxDocument::Cell& cell : document.Cells())
      if (cell.table == table && cell.row == row && cell.column == column) return cell.paragraphs.join(u'/');
    return QStringLiteral("?");
  }

  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData tree;
};

TEST_F(FiveGenerations, AShortBlockPutsEachGroupInTheRowOfItsGeneration) {
  AddStoredMembers(tree, {{"陈氏", "文华"}, {"文华", "德昌"}, {"文华", "德明"}, {"德昌", "国一"}});
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL("update tre set flag=1 where bname='陈氏' and name='德明'"));
  }
  FiveGenerationTables document(Source());
  const auto pages = document.Pages();
  ASSERT_EQ(pages.size(), 2u);
  // 文华's own group makes the first generation's page, which comes first.
  EXPECT_EQ(pages[0].first, "文华");
  EXPECT_EQ(pages[1].first, "德昌");
  const FiveGenerationTables::Page& page = pages[1].second;
  EXPECT_EQ(page.generation, 2);
  EXPECT_EQ(page.lists[0], QStringList{"国一；父亲：德昌；配偶：；排行：1；生辰：~【末】 "});
  // 【末】 unless flag is 1; the key member himself in 【 】.
  EXPECT_EQ(page.lists[1], (QStringList{"【德昌】；父亲：文华；配偶：；排行：1；生辰：~【末】 ",
                                        "德明；父亲：文华；配偶：；排行：2；生辰：~ "}));
  // 文华 stands under the genealogy's name, which is no father.
  EXPECT_EQ(page.lists[2], QStringList{"【文华】；父亲：；配偶：；排行：1；生辰：~【末】 "});

  const std::optional<DocxDocument> d = DocxDocument::Load(document.WriteDocument());
  ASSERT_TRUE(d.has_value());
  ASSERT_EQ(d->TableCount(), 2);
  // Row position 2: children in row 3, brothers in row 2, the first generation in row 1.
  EXPECT_EQ(CellText(*d, 2, 3, 2), "国一；父亲：德昌；配偶：；排行：1；生辰：~【末】 /");
  EXPECT_EQ(CellText(*d, 2, 3, 3), "第三世");
  EXPECT_TRUE(CellText(*d, 2, 2, 2).startsWith("【德昌】"));
  EXPECT_EQ(CellText(*d, 2, 2, 3), "第二世");
  EXPECT_TRUE(CellText(*d, 2, 1, 2).startsWith("【文华】"));
  EXPECT_EQ(CellText(*d, 2, 3, 1), "陈氏");
  EXPECT_EQ(CellText(*d, 2, 5, 1), "第2页");
  EXPECT_EQ(CellText(*d, 1, 1, 3), "第一世");
  EXPECT_TRUE(CellText(*d, 1, 1, 2).startsWith("【文华】"));
  EXPECT_EQ(CellText(*d, 1, 5, 1), "第1页");
}

TEST_F(FiveGenerations, EveryMemberOfAFullBlocksFirstGenerationIsOnAPage) {
  // A line of ten generations; beside it a member of generation 5 whose
  // only child (generation 6, the second block's first) has no children.
  AddStoredMembers(tree, {{"陈氏", "一"}, {"一", "二"}, {"二", "三"}, {"三", "四"}, {"四", "五"}, {"五", "六"},
                          {"六", "七"}, {"七", "八"}, {"八", "九"}, {"九", "十"}, {"四", "旁五"}, {"旁五", "旁六"}});
  const auto pages = FiveGenerationTables(Source()).Pages();
  QString all;
  for (const auto& [key, page] : pages)
    for (const QStringList& list : page.lists) all += list.join(u'|') + u'|';
  for (const char* name : {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "旁五", "旁六"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(name) + QStringLiteral("；")) ||
                all.contains(QStringLiteral("【") + QString::fromUtf8(name) + QStringLiteral("】")))
        << name;
  // 旁六 stands as a child on 旁五's page, in the block's first row.
  const auto side = std::find_if(pages.begin(), pages.end(), [](const auto& p) { return p.first == "旁五"; });
  ASSERT_NE(side, pages.end());
  EXPECT_EQ(FiveGenerationTables::RowPosition(side->second.generation, 1), 0);
  EXPECT_TRUE(side->second.lists[0].value(0).startsWith("旁六；"));
}

TEST_F(FiveGenerations, AnEmptyGenealogyLeavesTheTemplate) {
  const std::optional<DocxDocument> d = DocxDocument::Load(FiveGenerationTables(Source()).WriteDocument());
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(d->TableCount(), 1);
  EXPECT_EQ(CellText(*d, 1, 3, 1), "");
}

}  // namespace
