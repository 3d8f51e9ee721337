// The member index in columns and on A3 sheets as data: where each heading,
// entry and column line stands, when a column closes and a page or sheet
// turns, and that no page holds its frame alone at the end.
#include <gtest/gtest.h>

#include "SmallIndexLayout.h"
#include "TestSupport.h"
#include "booktext/BookText.h"
#include "pageindex/PageIndexColumns.h"
#include "pageindex/PageIndexLayout.h"
#include "store/TreeListData.h"

namespace {

class PageIndexColumnsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("陈氏")));
    ASSERT_TRUE(tree.OpenGenealogy(QStringLiteral("陈氏"), tree.OpenOptions()));
    tree.Config().m_strPageNumerals = QStringLiteral("0");
    SetSmallIndexLayout(layout);
    inputs.rows.headingSize = 50;  // glyphs 12 points high, a digit's advance 6
    inputs.lineWidth = 125;
  }
  static QString Name(int k) { return QStringLiteral("名%1").arg(QChar(u'甲' + k)); }
  // Members of one generation in the member page map, or in the index map.
  void Record(std::map<int, std::map<QString, struPage>>& map, int generation, int count) {
    for (int k = 0; k < count; ++k)
      map[generation].insert({QStringLiteral("key%1").arg(k, 3, 10, QChar(u'0')), struPage{Name(k), Name(k), 10 + k, {}}});
  }
  PageIndexRowsLayout Columns(int mode) {
    const CBookText text(tree, tree.Config());
    return LayOutPageIndexColumns(records, layout, inputs, mode, tree, text);
  }
  PageIndexRowsLayout SheetColumns() {
    const CBookText text(tree, tree.Config());
    return LayOutSheetIndexColumns(records, layout, inputs, tree, text);
  }
  PageIndexRowsLayout SheetRows() {
    const CBookText text(tree, tree.Config());
    return LayOutSheetIndexRows(records, layout, inputs, tree, text);
  }
  static std::vector<int> LineXs(const PageIndexRowsLayout& r) {
    std::vector<int> xs;
    for (const PageIndexColumnLine& l : r.lines) xs.push_back(l.x);
    return xs;
  }

  TempWorkingFolder folder;
  CTreeListData tree;
  BookPageRecords records;
  PageIndexLayout layout;
  PageIndexColumnsInputs inputs;
};

// Mode 0: four columns of C = (459 - 26) / 4 = 108 from the right of the
// band at front margin + 30 (X = 61 + (3 - j) x 108 + 8); the heading bar
// spans its column, entries stand 12 in, names filled to 4; a full column
// is closed by a line at its left edge, the fourth turns the page, and the
// back page's band starts at the back margin.
TEST_F(PageIndexColumnsTest, ModeZeroFillsFourColumnsFromTheRightThenTurnsThePage) {
  Record(records.m_pageMap, 3, 7);
  PageIndexRowsLayout r = Columns(0);
  ASSERT_EQ(r.headings.size(), 1u);
  const PageIndexHeading& h = r.headings[0];
  EXPECT_FALSE(h.rule);
  EXPECT_TRUE(h.bar);
  EXPECT_EQ(h.text, CBookText(tree, tree.Config()).FormatGenerationLabel(3));
  EXPECT_EQ(std::vector<int>({h.barLeft, h.barTop, h.barRight, h.barBottom}), std::vector<int>({398, 36, 496, 61}));
  EXPECT_EQ(h.x, 398 + (98 - IndexHeadingWidth(h.text, 50)) / 2);
  EXPECT_EQ(h.y, 36 + (25 - 12) / 2);
  ASSERT_EQ(r.entries.size(), 7u);
  EXPECT_EQ(r.entries[0].text, "名甲  10");
  EXPECT_EQ(std::vector<int>({r.entries[0].x, r.entries[0].y}), std::vector<int>({405, 71}));
  EXPECT_EQ(std::vector<int>({r.entries[1].x, r.entries[1].y}), std::vector<int>({297, 41}));
  EXPECT_EQ(std::vector<int>({r.entries[6].x, r.entries[6].y}), std::vector<int>({81, 71}));
  EXPECT_EQ(LineXs(r), std::vector<int>({393, 285, 177}));
  EXPECT_EQ(r.lines[0].top, 36);
  EXPECT_EQ(r.lines[0].bottom, 692);
  EXPECT_EQ(r.lines[0].width, 125);
  // The last entry filled the leftmost column: no page for the frame alone.
  EXPECT_EQ(r.pages, 1);

  Record(records.m_pageMap, 3, 8);
  r = Columns(0);
  EXPECT_EQ(r.pages, 2);
  EXPECT_EQ(r.entries.back().page, 1);
  EXPECT_EQ(r.entries.back().x, 48 + 3 * 108 + 8 + 12);
  EXPECT_EQ(r.entries.back().y, 41);
}

// Modes 1 and 2 print the index map as a two-book index: "▲" the Su page,
// "※" the Ou page of the first-page map (0 when it holds none), names
// filled to 3, headings with the generation's name. Mode 1 runs from the
// right with its heading bar and hairline column lines; mode 2 from the
// left (D = (459 + 20) / 4 = 119), its heading black text.
TEST_F(PageIndexColumnsTest, TheTwoBookColumnsShowBothPagesFromEitherSide) {
  Record(records.m_pageIndex, 3, 3);
  records.m_pageByName[3][Name(0)] = 7;
  PageIndexRowsLayout r = Columns(1);
  ASSERT_EQ(r.entries.size(), 3u);
  EXPECT_EQ(r.entries[0].text, "名甲 ▲10※7");
  EXPECT_EQ(r.entries[1].text, Name(1) + QStringLiteral(" ▲11※0"));
  const QString label = CBookText(tree, tree.Config()).FormatGenerationLabel(3) + tree.QueryGenerationName(3);
  ASSERT_EQ(r.headings.size(), 1u);
  EXPECT_EQ(r.headings[0].text, label);
  EXPECT_TRUE(r.headings[0].bar);
  EXPECT_EQ(std::vector<int>({r.headings[0].barLeft, r.headings[0].barTop, r.headings[0].barRight}),
            std::vector<int>({405, 41, 468}));
  EXPECT_EQ(std::vector<int>({r.entries[0].x, r.entries[0].y}), std::vector<int>({395, 71}));
  EXPECT_EQ(LineXs(r), std::vector<int>({393, 285}));
  EXPECT_EQ(std::vector<int>({r.lines[0].bottom, r.lines[0].width}), std::vector<int>({695, 1}));

  r = Columns(2);
  ASSERT_EQ(r.headings.size(), 1u);
  EXPECT_FALSE(r.headings[0].bar);
  EXPECT_EQ(r.headings[0].y, 99 - 45 + (25 - 12) / 2);
  EXPECT_EQ(r.headings[0].x, 29 + 12 + (63 - IndexHeadingWidth(label, 50)) / 2);
  EXPECT_EQ(std::vector<int>({r.entries[0].x, r.entries[0].y}), std::vector<int>({33, 84}));
  EXPECT_EQ(std::vector<int>({r.entries[1].x, r.entries[1].y}), std::vector<int>({152, 54}));
  EXPECT_EQ(LineXs(r), std::vector<int>({148, 267}));
  EXPECT_EQ(std::vector<int>({r.lines[0].top, r.lines[0].bottom, r.lines[0].width}), std::vector<int>({49, 715, 125}));
}

// Eight columns a sheet, C = (459 - 56) / 8 = 50: the right-hand page's four
// first (X = 31 + 231 + (3 - j) x 50 + 38), then the left-hand page's
// (X = 31 + (7 - j) x 50 + 8); no line where the right-hand page meets the
// fold; the eighth column turns the sheet.
TEST_F(PageIndexColumnsTest, SheetColumnsFillTheRightHandPageThenTheLeftHandOne) {
  Record(records.m_pageMap, 3, 15);
  PageIndexRowsLayout r = SheetColumns();
  ASSERT_EQ(r.entries.size(), 15u);
  EXPECT_EQ(r.entries[0].x, 460);
  EXPECT_EQ(r.entries[0].text, "名甲  10");
  EXPECT_EQ(std::vector<int>({r.entries[7].x, r.entries[7].y}), std::vector<int>({199, 41}));
  EXPECT_EQ(LineXs(r), std::vector<int>({450, 400, 350, 189, 139, 89}));
  EXPECT_TRUE(r.lines[0].red);
  EXPECT_EQ(r.pages, 1);

  Record(records.m_pageMap, 3, 16);
  r = SheetColumns();
  EXPECT_EQ(r.pages, 2);
  EXPECT_EQ(std::vector<int>({r.entries.back().page, r.entries.back().x, r.entries.back().y}),
            std::vector<int>({1, 460, 41}));
}

// Rows on a sheet: the left-hand page's rows first (heading from L + 8,
// cells of (459 - 20) / 13 = 33 from L + 13), then the right-hand page's
// (from L + 231 + 38 and + 43) at the same heights; a generation's first
// row holds its heading and five entries; a new generation finding every
// row of the sheet started opens the next sheet on its first row.
TEST_F(PageIndexColumnsTest, SheetRowsFillTheLeftHandPageThenTheRightHandOne) {
  Record(records.m_pageMap, 3, 6);
  Record(records.m_pageMap, 4, 1);
  Record(records.m_pageMap, 5, 1);
  Record(records.m_pageMap, 6, 1);
  const PageIndexRowsLayout r = SheetRows();
  ASSERT_EQ(r.headings.size(), 4u);
  const PageIndexHeading& first = r.headings[0];
  EXPECT_EQ(std::vector<int>({first.ruleX1, first.ruleX2, first.ruleY, first.barLeft, first.barRight}),
            std::vector<int>({39, 240, 36, 44, 97}));
  EXPECT_EQ(first.x, 44 + (53 - 18) / 2);
  ASSERT_EQ(r.entries.size(), 9u);
  EXPECT_EQ(r.entries[0].text, "名甲 10");
  EXPECT_EQ(std::vector<int>({r.entries[0].x, r.entries[0].y}), std::vector<int>({77, 41}));
  EXPECT_EQ(std::vector<int>({r.entries[4].x, r.entries[4].y}), std::vector<int>({209, 41}));
  EXPECT_EQ(std::vector<int>({r.entries[5].x, r.entries[5].y}), std::vector<int>({44, 76}));
  // Generation 4 opens row 3, the right-hand page's first.
  EXPECT_EQ(std::vector<int>({r.headings[1].ruleX1, r.headings[1].ruleX2, r.headings[1].ruleY}),
            std::vector<int>({300, 502, 36}));
  EXPECT_EQ(std::vector<int>({r.entries[6].x, r.entries[6].y}), std::vector<int>({338, 41}));
  EXPECT_EQ(r.headings[2].ruleY, 71);
  EXPECT_EQ(std::vector<int>({r.headings[3].page, r.headings[3].ruleX1, r.headings[3].ruleY}),
            std::vector<int>({1, 39, 36}));
  EXPECT_EQ(r.pages, 2);
}

}  // namespace
