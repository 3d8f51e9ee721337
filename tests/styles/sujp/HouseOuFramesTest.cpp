// The Ou styles' frames of the printing-house book. The sheet of
// HouseFrameFixture.h, widened so that half - F is 405: width 846 (half
// 425), left 30, right edge 896, fold centre 463, fold band 443..483.
#include <gtest/gtest.h>

#include "HouseFrameFixture.h"
#include "styles/sujp/HouseFrames.h"
#include "styles/sujp/HouseOuLayout.h"
#include "styles/sujp/SuJiapuFormControls.h"
#include "styles/sujp/SuJiapuLayoutValues.h"

namespace {

// Checks where the rules, names, page numbers and fold texts of the Ou frames land, working on
// frame descriptions and not on printed output. A test takes a fresh set of values, changes the
// few it is about, has one of three builders (columns, first data sheet, further data sheet) turn
// them into a PageFrame, and looks elements up by name. The element names therefore tie these
// tests to the builders: a renamed element makes a lookup come back empty. One test also holds the
// frame against HouseOuGrid, which places the members, so that rules and text cannot drift apart.
HouseFrameValues OuValues() {
  HouseFrameValues v = HouseFixtureValues();
  v.geometry.frameWidth = 846;
  // Ten columns in the 405 points of a half give a step of 40; the integer division drops the
  // remaining 5.
  v.juanTable = 10;
  return v;
}

// Keeps the order in which the frame holds its separators, which the index checks below depend on.
// An element of this name has to be a line, as std::get throws on any other shape.
QList<int> OuSeparatorXs(const PageFrame& f) {
  QList<int> xs;
  for (const FrameElement& e : f.Elements())
    if (e.name.Text() == "ou column separator") xs << std::get<FrameLine>(e.shape).from.x;
  return xs;
}

TEST(HouseOuFrames, ColumnsSplitEachHalfIntoJuanTableColumns) {
  const PageFrame f = HouseOuColumnsFrame(OuValues());
  const QList<int> xs = OuSeparatorXs(f);
  ASSERT_EQ(xs.size(), 18);
  // Nine separators a half, left and right in turn: even indexes belong to the left half, odd ones
  // to the right. The left ones start 8 points in, so the first is at 30 + 8 + 40 = 78 and the
  // ninth at 30 + 8 + 360 = 398.
  EXPECT_EQ(xs.first(), 30 + 48);
  EXPECT_EQ(xs.at(16), 30 + 368);
  EXPECT_EQ(xs.at(1), 483 + 40);
  EXPECT_EQ(xs.last(), 483 + 360);
  const FrameLine* top = f.Get<FrameLine>(FrameElementName("ou rule top right"));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->from.y, 90);
  EXPECT_EQ(top->to.x, 463 + 9 * 40 + 30);
  EXPECT_EQ(f.Get<FrameLine>(FrameElementName("ou rule below left"))->from.y, 230);
  EXPECT_FALSE(f.Has(FrameElementName("branch column line")));
  EXPECT_FALSE(f.Has(FrameElementName("lineage text")));
  // A 栏数 below 1 is never divided by.
  HouseFrameValues none = OuValues();
  none.juanTable = 0;
  EXPECT_TRUE(OuSeparatorXs(HouseOuColumnsFrame(none)).isEmpty());
}

// The column sheets of 普通设置 (left 155, width 861, fish 30; 栏数 "10"
// held as 28): the frame rules the grid's ten columns a half, so that every
// member column's centre stands clear of the separators.
TEST(HouseOuFrames, TheColumnFrameRulesTheGridsColumns) {
  HouseFrameValues v = HouseFixtureValues();
  v.geometry.frontMargin = 155;
  v.geometry.frameWidth = 861;
  v.fishWidth = 30;
  // The held 28 must come out as ten columns, hence the 18 separators expected below.
  v.juanTable = HouseOuFrameColumns(kSjStyleOuColumns, 28);
  SuJiapuLayoutValues layout;
  layout.geometry.frontMargin = layout.geometry.backMargin = v.geometry.frontMargin;
  layout.geometry.frameWidth = v.geometry.frameWidth;
  layout.fishWidth = v.fishWidth;
  const HouseOuGrid grid(layout);
  const QList<int> xs = OuSeparatorXs(HouseOuColumnsFrame(v));
  ASSERT_EQ(xs.size(), 18);
  for (int column = 0; column < 20; ++column)
    for (const int x : xs) EXPECT_GE(std::abs(grid.Centre(column) - x), 10) << column << " " << x;
  // The data style keeps the held number as it is; only the column style above turns it into the
  // grid's ten.
  EXPECT_EQ(HouseOuFrameColumns(kSjStyleOuData, 28), 28);
}

TEST(HouseOuFrames, BranchColumnIsTwoColumnStepsTwiceOrThreeTimes) {
  // Twice the spacing is the unit: 2 x 10 = 20 is still narrow and is taken three times, 60; 2 x
  // 11 = 22 is taken twice, 44. The two cases sit on either side of the switch.
  for (const auto& [spacing, width] : {std::pair{10, 60}, std::pair{11, 44}}) {
    HouseFrameValues v = OuValues();
    v.columnSpacing = spacing;
    const PageFrame f = HouseOuDataFrame(v);
    EXPECT_EQ(f.Get<FrameLine>(FrameElementName("branch column line"))->from.x, 896 - 8 - width) << spacing;
    EXPECT_EQ(f.Get<FrameLine>(FrameElementName("branch column line"))->from.y, 100 - 63) << spacing;
    // The rule stops where the branch column begins, so this end, the column line and the name
    // must move together.
    EXPECT_EQ(f.Get<FrameLine>(FrameElementName("ou rule top right"))->to.x, 896 - 8 - width) << spacing;
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("branch name"))->x, 896 - 8 - width) << spacing;
    EXPECT_EQ(f.Get<FrameText>(FrameElementName("branch name"))->cellWidth, width) << spacing;
  }
  HouseFrameValues v = OuValues();
  // The asterisks part the name, and the piece after the last one becomes the left branch name.
  v.branchName = "长房*二支*三";
  const PageFrame f = HouseOuDataFrame(v);
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("branch name left"))->text, "三");
  // With the fixture's own spacing the branch column is 80 wide, so its line is at 808 and the
  // left name 5 points inside it.
  EXPECT_EQ(f.Get<FrameText>(FrameElementName("branch name left"))->x, 896 - 8 - 80 + 5);
  const PageFrame further = HouseOuDataFrame2(v);
  EXPECT_FALSE(further.Has(FrameElementName("branch column line")) || further.Has(FrameElementName("branch name")) || further.Has(FrameElementName("branch name left")));
  // Without a branch column the rule runs on to 888, 8 points short of the right edge.
  EXPECT_EQ(further.Get<FrameLine>(FrameElementName("ou rule below right"))->to.x, 896 - 8);
  EXPECT_EQ(further.Get<FrameLine>(FrameElementName("ou rule below right"))->from.y, 200);
}

TEST(HouseOuFrames, PageNumbersPerFrame) {
  struct Case {
    int which;  // 0 columns, 1 first data sheet, 2 further data sheet
    QString page;
    bool side;
    int counter;
    QString right, left;
  };
  // Where a data sheet numbers both halves, counter n gives 2n - 1 on the right and 2n on the
  // left: 3 gives 五 and 六. With one number it shows n itself, 三. The column sheet repeats its
  // counter on both halves instead. On data sheets page "0" numbers both halves in Arabic digits
  // even with the side check off, while page "1" uses Chinese numerals and needs the check for a
  // left number.
  const Case cases[] = {
      {0, "0", true, 2, "二", "二"},   {0, "1", false, 2, "二", "<none>"},
      {1, "0", false, 1, "1", "2"},    {1, "1", true, 1, "一", "二"},  {1, "1", false, 1, "一", "<none>"},
      {2, "0", false, 2, "3", "4"},    {2, "1", true, 3, "五", "六"},  {2, "1", false, 3, "三", "<none>"},
  };
  for (const Case& c : cases) {
    HouseFrameValues v = OuValues();
    v.page = c.page;
    v.pageSideCheck = c.side;
    v.pageCounter = c.counter;
    const PageFrame f = c.which == 0 ? HouseOuColumnsFrame(v) : c.which == 1 ? HouseOuDataFrame(v) : HouseOuDataFrame2(v);
    const std::string what = QStringLiteral("%1 %2 %3").arg(c.which).arg(c.page).arg(c.counter).toStdString();
    const FrameText* r = f.Get<FrameText>(FrameElementName("right page number"));
    const FrameText* l = f.Get<FrameText>(FrameElementName("left page number"));
    EXPECT_EQ(r ? r->text : "<none>", c.right) << what;
    EXPECT_EQ(l ? l->text : "<none>", c.left) << what;
  }
  HouseFrameValues v = OuValues();
  v.deletePage = true;
  for (const PageFrame& f : {HouseOuColumnsFrame(v), HouseOuDataFrame(v), HouseOuDataFrame2(v)})
    EXPECT_FALSE(f.Has(FrameElementName("right page number")) || f.Has(FrameElementName("left page number")));
}

TEST(HouseOuFrames, FoldTextsAndBookName) {
  HouseFrameValues v = OuValues();
  v.pageSideCheck = true;
  // The brackets mark each text that went through the converter, which shows below that the column
  // sheet converts its book title and the data sheet does not.
  v.convert = [](const QString& s) { return QStringLiteral("〈") + s + QStringLiteral("〉"); };
  const PageFrame columns = HouseOuColumnsFrame(v);
  EXPECT_EQ(columns.Get<FrameText>(FrameElementName("fold text"))->x, 483 - 25);
  EXPECT_EQ(columns.Get<FrameText>(FrameElementName("book title"))->text, "〈陈氏族谱〉");
  // The hidden step of 0 would stack the name's glyphs: the configuration's
  // stands in, and no step sets the 70-point glyphs closer than 69.
  EXPECT_EQ(columns.Get<FrameText>(FrameElementName("book title"))->step, 69);
  v.bookNameSpacing = 100;
  EXPECT_EQ(HouseOuColumnsFrame(v).Get<FrameText>(FrameElementName("book title"))->step, 100);
  const PageFrame data = HouseOuDataFrame(v);
  EXPECT_EQ(data.Get<FrameText>(FrameElementName("book title"))->text, "陈氏族谱");
  // bookNameSpacing is still 100 here, yet the data sheet's title keeps its step of 69.
  EXPECT_EQ(data.Get<FrameText>(FrameElementName("book title"))->step, 69);
  EXPECT_EQ(data.Get<FrameText>(FrameElementName("book title"))->h, 70);
  EXPECT_EQ(data.Get<FrameText>(FrameElementName("lineage text"))->text, "〈续修〉");
  EXPECT_EQ(data.Get<FrameText>(FrameElementName("hall name"))->form, FrameText::Form::CellCompact);
  EXPECT_EQ(data.Get<FrameText>(FrameElementName("hall name"))->h, 499);
  // The fish tail once, the fold lines over it, then the page numbers.
  const QStringList names = data.Names();
  EXPECT_FALSE(data.Has(FrameElementName("upper fish tail")));
  // Positions in the list stand for drawing order, and a later element covers an earlier one.
  EXPECT_LT(names.indexOf("lower fish tail"), names.indexOf("fold lines again"));
  EXPECT_LT(names.indexOf("fold lines again"), names.indexOf("right page number"));
  EXPECT_LT(names.indexOf("right page number"), names.indexOf("fold text"));
}

}  // namespace
