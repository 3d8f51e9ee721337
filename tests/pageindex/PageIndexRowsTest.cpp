// The member index in rows as data: where each heading and entry stands,
// when a row continues and a page turns, and that no page holds its frame
// alone at the end.
#include <gtest/gtest.h>

#include <iterator>

#include "TestSupport.h"
#include "booktext/BookText.h"
#include "booktext/PageMaps.h"
#include "pageindex/PageIndexLayout.h"
#include "pageindex/PageIndexRows.h"
#include "store/TreeListData.h"

namespace {

class PageIndexRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    tree.Config().m_strPageNumerals = QStringLiteral("0");
    layout.geometry.frontMargin = 31;
    layout.geometry.backMargin = 48;
    layout.geometry.frameWidth = 459;
    layout.geometry.topMargin = 99;
    layout.rowsPerColumn = 2;
    inputs.headingSize = 50;  // glyphs 12 points high, a digit's advance 6
  }
  // Members of one generation recorded as a layout pass records them.
  void Record(int generation, int count) {
    for (int k = 0; k < count; ++k) {
      struPage p;
      p.member = p.name = QStringLiteral("名%1").arg(QChar(u'甲' + k));
      p.page = 10 + k;
      records.m_pageMap[generation].insert({QStringLiteral("key%1").arg(k, 3, 10, QChar(u'0')), p});
    }
  }
  PageIndexRowsLayout Lay() {
    const CBookText text(tree, tree.Config());
    return LayOutPageIndexRows(records, layout, inputs, tree, text);
  }

  TempWorkingFolder folder;
  CTreeListData tree;
  BookPageRecords records;
  PageIndexLayout layout;
  PageIndexRowsInputs inputs;
};

// A generation's first row holds its heading and four entries from cell 1,
// its further rows five from cell 0, every cell K = (width - 20) / 5.5
// apart from E = front margin + 50.
TEST_F(PageIndexRowsTest, RowsHoldAHeadingAndFourEntriesThenFive) {
  Record(3, 6);
  const PageIndexRowsLayout r = Lay();
  ASSERT_EQ(r.headings.size(), 1u);
  EXPECT_EQ(r.headings[0].text, "3世");
  EXPECT_EQ(r.headings[0].ruleY, 99 - 63);
  EXPECT_EQ(r.headings[0].barLeft, 31 + 38 + 12);
  EXPECT_EQ(r.headings[0].barRight, 31 + 38 + 65);
  // Centred by the advances: a digit 6 points, 世 12 ((53 - 18) / 2).
  EXPECT_EQ(r.headings[0].x, 31 + 38 + 12 + 17);
  EXPECT_EQ(r.headings[0].y, 99 - 58 + (25 - 12) / 2);
  EXPECT_EQ(r.headings[0].size, 0);
  ASSERT_EQ(r.entries.size(), 6u);
  const int K = 79, E = 81;
  const struct {
    int x, y;
  } at[] = {{E + K, 41}, {E + 2 * K, 41}, {E + 3 * K, 41}, {E + 4 * K, 41}, {E, 76}, {E + K, 76}};
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(r.entries[k].x, at[k].x) << k;
    EXPECT_EQ(r.entries[k].y, at[k].y) << k;
    EXPECT_EQ(r.entries[k].page, 0);
  }
  EXPECT_EQ(r.entries[0].text, "名甲 10");  // filled to three characters
  EXPECT_EQ(r.pages, 1);
}

// The heading bar stands in cell 0, 53 points wide on a front page, 63 on
// a back one: cells narrower than it (a frame of 261 points: 43-point
// cells) set the next cell's entry on the bar; wide ones keep it clear.
TEST_F(PageIndexRowsTest, AnEntryOnAHeadingBarIsTold) {
  Record(3, 6);
  inputs.entrySize = 75;
  const struct {
    int width;
    bool front;
    bool onBar;
  } cases[] = {{459, true, false}, {459, false, false}, {261, true, true},
               {261, false, true}, {340, true, false},  {340, false, true}};
  for (const auto& c : cases) {
    layout.geometry.frameWidth = c.width;
    inputs.frontFirst = c.front;
    EXPECT_EQ(IndexEntryOnHeadingBar(Lay()), c.onBar) << c.width << " " << c.front;
  }
}

// A new generation finding every row of the page started turns the page
// first; the next page is a back page with its own heading place.
TEST_F(PageIndexRowsTest, ANewGenerationOnAFullPageTurnsItFirst) {
  Record(1, 5);
  Record(2, 1);
  const PageIndexRowsLayout r = Lay();
  ASSERT_EQ(r.headings.size(), 2u);
  EXPECT_EQ(r.headings[1].page, 1);
  EXPECT_EQ(r.headings[1].ruleX1, 48 + 8);
  EXPECT_EQ(r.headings[1].barRight, 48 + 8 + 75);
  EXPECT_EQ(r.headings[1].ruleY, 99 - 63);
  EXPECT_EQ(r.entries.back().x, 48 + 20 + 79);
  EXPECT_EQ(r.pages, 2);
}

// An entry that would run into the next one (a page number of three or
// four digits after a name of three) is set smaller, so that a quarter
// glyph stays free before the next cell; one that fits keeps the body size.
TEST_F(PageIndexRowsTest, LongPageNumbersKeepNamesAndNumbersApart) {
  inputs.entrySize = 75;  // 18 points at 600 dpi
  const struct {
    const char* name;
    int page;
    int size;
  } cases[] = {{"林世诚", 110, 69}, {"林世达", 68, 75}, {"林文远", 7, 75}, {"林德安", 1024, 62}, {"林德", 12, 75}};
  int k = 0;
  for (const auto& c : cases) {
    struPage p;
    p.member = p.name = QString::fromUtf8(c.name);
    p.page = c.page;
    records.m_pageMap[5].insert({QStringLiteral("key%1").arg(k++), p});
  }
  EXPECT_EQ(IndexEntryWidth(QStringLiteral("林世诚110"), 75), 81);  // wider than a cell
  const PageIndexRowsLayout r = Lay();
  ASSERT_EQ(r.entries.size(), std::size(cases));
  const int cell = 79;  // (459 - 20) / 5.5
  for (size_t i = 0; i < std::size(cases); ++i) {
    const PageIndexEntry& e = r.entries[i];
    EXPECT_EQ(e.size, cases[i].size) << e.text.toStdString();
    // The text and a quarter glyph within the cell.
    EXPECT_LE((2 * IndexEntrySteps(e.text) + 1) * e.size * 72, cell * 1200) << e.text.toStdString();
    if (i + 1 < std::size(cases) && r.entries[i + 1].y == e.y) {
      EXPECT_LT(e.x + IndexEntryWidth(e.text, e.size), r.entries[i + 1].x) << e.text.toStdString();
    }
  }
}

// An entry filling the last cell of the last row asks for the next page;
// with nothing after it, no page is begun for its frame alone. An empty map
// still has its one page.
TEST_F(PageIndexRowsTest, NoPageHoldsItsFrameAlone) {
  layout.rowsPerColumn = 1;
  Record(1, 4);
  EXPECT_EQ(Lay().pages, 1);
  Record(2, 1);
  const PageIndexRowsLayout r = Lay();
  EXPECT_EQ(r.pages, 2);
  EXPECT_EQ(r.headings[1].page, 1);
  records.m_pageMap.clear();
  EXPECT_EQ(Lay().pages, 1);
  EXPECT_TRUE(Lay().entries.empty());
}

// Entries of a generation come in the pinyin order of their names, and a
// name is cut at its duplicate mark; a long name stays whole.
TEST_F(PageIndexRowsTest, EntriesFollowThePinyinOrder) {
  CPageMaps maps(records, tree);
  maps.RecordMemberPage(QStringLiteral("张三"), 3);
  maps.RecordMemberPage(QStringLiteral("李四"), 12);
  maps.RecordMemberPage(QStringLiteral("欧阳修远"), 7);
  const PageIndexRowsLayout r = Lay();
  ASSERT_EQ(r.entries.size(), 3u);
  EXPECT_EQ(r.entries[0].text, "李四 12");
  EXPECT_EQ(r.entries[1].text, "欧阳修远7");
  EXPECT_EQ(r.entries[2].text, "张三 3");
  EXPECT_EQ(PageIndexEntryName(tree, QStringLiteral("王五 "), false, 3), "王五 ");
}

TEST_F(PageIndexRowsTest, PageNumbersFollowTheDigitSetting) {
  tree.Config().m_strPageNumerals = QStringLiteral("1");
  Record(1, 1);
  EXPECT_EQ(Lay().entries[0].text, "名甲 一〇");
}

}  // namespace
