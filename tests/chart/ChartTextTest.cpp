// The chart's text routines: generation numerals, item lines, the screen
// typesetters, birth order and rank titles.
#include "ChartFixture.h"
#include "chart/ChartLoaders.h"
#include "chart/ChartTypesetters.h"
#include "print/DeviceContext.h"
#include "print/RecordingDevice.h"

namespace {

using ChartTextTest = ChartFixture;

TEST_F(ChartTextTest, GenerationNumeralsEndInTheGenerationWord) {
  // The accepted range ends at 216: 0, 217, negatives and text without leading digits get the bare
  // word. 10, 12 and 20 use 十, while 21, 99 and the numbers from 100 are spelled digit by digit,
  // with 〇 for zero.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "世"},        {"217", "世"},      {"-5", "世"},         {"abc", "世"},     {"", "世"},
      {"10", "十世"},     {"12", "十二世"},   {"20", "二十世"},     {"21", "二一世"},  {"99", "九九世"},
      {"100", "一〇〇世"}, {"110", "一一〇世"}, {"216", "二一六世"}, {" 7", "七世"},   {"12a", "十二世"}};
  for (const auto& [gene, text] : cases)
    EXPECT_EQ(chart.GenerationNumeralText(QString::fromUtf8(gene)), QString::fromUtf8(text)) << gene;
}

TEST_F(ChartTextTest, FemaleTestReadsTheChartsRecords) {
  Add(QStringLiteral("陈乙"), nullptr, 1, QStringLiteral("女"));
  Add(QStringLiteral("陈甲"), nullptr, 1);
  EXPECT_EQ(chart.IsFemaleMember(QStringLiteral("陈乙")), 1);
  EXPECT_EQ(chart.IsFemaleMember(QStringLiteral("陈甲")), 0);
  tree.m_strFemale.clear();
  EXPECT_EQ(chart.IsFemaleMember(QStringLiteral("无此人")), 0);
}

TEST_F(ChartTextTest, ItemLinesAreCountedReversedAndCut) {
  // T separates the lines of an item's text, so three lines hold 2 breaks. A text with no T is one
  // line and comes back unchanged from both the reversal and the cut.
  EXPECT_EQ(ReverseItemLines(QStringLiteral("aTbTc")), QStringLiteral("cTbTa"));
  EXPECT_EQ(ReverseItemLines(QStringLiteral("甲T乙T丙")), QStringLiteral("丙T乙T甲"));
  EXPECT_EQ(ReverseItemLines(QStringLiteral("甲")), QStringLiteral("甲"));
  EXPECT_EQ(CVerticalTree::CountLineBreaks(QStringLiteral(" [陈甲]T李氏T王氏 ")), 2);
  QString rest;
  // The result counts the spouse segments taken off the front, 李氏 and 王氏; what follows the last T
  // goes to rest.
  EXPECT_EQ(CVerticalTree::SplitSpouseSegments(QStringLiteral("李氏T王氏T[陈甲]"), &rest), 2);
  EXPECT_EQ(rest, QStringLiteral("[陈甲]"));
  EXPECT_EQ(CVerticalTree::CutAtLineBreak(QStringLiteral("陈甲")), QStringLiteral("陈甲"));
  EXPECT_EQ(chart.GetChartItemName(chart.InsertItem(QStringLiteral("陈甲"), nullptr)), QString());
}

// Records screen text at 72 units to the inch, so a device unit is a point. The document and page
// are begun before dc is attached, so the text-outs land on an open page. dc is declared after
// device and is therefore destroyed first, while the device it was given still lives.
class ScreenTypesetterTest : public ::testing::Test {
 protected:
  ScreenTypesetterTest() {
    device.BeginDocument({});
    device.BeginPage(QSizeF(1000, 1000));
    dc.Attach(&device);
    fonts.face = QStringLiteral("宋体");
    fonts.spouseSize = 12;
  }
  std::vector<RecordedCall> Texts() const {
    std::vector<RecordedCall> texts;
    for (const RecordedCall& call : device.log())
      if (call.op == u"text") texts.push_back(call);
    return texts;
  }
  RecordingDevice device;
  CDC dc{72};
  ScreenFonts fonts;
};

TEST_F(ScreenTypesetterTest, TheNameIsSetInHeavyGlyphsDownOneColumn) {
  int columns = 0;
  // The result is x plus 10 for the one column begun, less 13: 97. Brackets set no glyph. T starts
  // the spouse column and changes the font, from 2 x 15 = 30 for the name to 2 x 12 = 24 for 李氏.
  const int end =
      SetScreenText(dc, ScreenTypesetter::Name, fonts, 100, 200, 10, 10, QStringLiteral("[陈甲]T李氏"), 15, 15, &columns);
  EXPECT_EQ(end, 100 + 10 - 13);
  EXPECT_EQ(columns, 1);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].points[0], QPointF(94, 170));  // x - 0.37 x 15, the column top y - 30
  EXPECT_EQ(texts[1].points[0], QPointF(94, 200));
  EXPECT_EQ(texts[0].font.emSize, 30);
  EXPECT_TRUE(texts[0].font.bold());
  EXPECT_EQ(texts[2].text, QStringLiteral("李"));
  EXPECT_EQ(texts[2].points[0], QPointF(124, 170)) << "the spouse column 2 x 15 to the right";
  EXPECT_EQ(texts[2].font.emSize, 24) << "spouses in the spouse font size";
  EXPECT_FALSE(texts[2].font.bold());
}

TEST_F(ScreenTypesetterTest, AHalfWidthGlyphLowersTheColumnLimitToSeven) {
  int columns = 0;
  // At 0.8 a digit, the weight used in the print typesetter's tests, 5 + 3 x 0.8 = 7.4 passes
  // seven at the 5, so the 0 opens a column. Digits still step down by 2 x 10, like full-width
  // glyphs.
  SetScreenText(dc, ScreenTypesetter::Name, fonts, 100, 200, 10, 10, QStringLiteral("甲乙丙丁戊1950"), 10, 10,
                &columns);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_EQ(texts[7].text, QStringLiteral("5"));
  EXPECT_EQ(texts[7].points[0], QPointF(100, 170 + 7 * 20));
  EXPECT_EQ(texts[8].text, QStringLiteral("0"));
  EXPECT_EQ(texts[8].points[0], QPointF(110, 170)) << "a new column only w to the right";
  EXPECT_EQ(columns, 1);
}

TEST_F(ScreenTypesetterTest, TheFemaleMarkIsSmallAndStandsBelowTheName) {
  int columns = 0;
  // The column's left edge is 100 - 0.37 x 20 = 92.6, cut to 92. The small glyph is 30 across in a
  // column of 40, so it moves in by 5, to 97.
  SetScreenText(dc, ScreenTypesetter::Name, fonts, 100, 200, 10, 10, QStringLiteral("[陈]{女}"), 20, 20, &columns);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  // Right under 陈 (170 + 2 x 20), centred in its column: the small glyph is
  // 2 x 15 across in a column 2 x 20 across.
  EXPECT_EQ(texts[1].points[0], QPointF(97, 210));
  EXPECT_EQ(texts[1].font.emSize, 30);
}

TEST_F(ScreenTypesetterTest, TheHorizontalTypesetterSetsLines) {
  int lines = 0;
  const int end =
      SetScreenText(dc, ScreenTypesetter::Lines, fonts, 100, 200, 10, 10, QStringLiteral("[陈甲]T李"), 10, 10, &lines);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].points[0], QPointF(96 + 20, 170));
  EXPECT_EQ(texts[2].points[0], QPointF(96, 190)) << "T opens a line 2 x w lower";
  EXPECT_EQ(lines, 1);
  // In lines the end follows y instead of x: 200 + 10 - 13 = 197.
  EXPECT_EQ(end, 200 + 10 - 13);
}

TEST_F(ScreenTypesetterTest, TheRankTypesetterStepsWider) {
  int columns = 0;
  SetScreenText(dc, ScreenTypesetter::Rank, fonts, 100, 200, 10, 10, QStringLiteral("长子"), 10, 10, &columns);
  const auto texts = Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].points[0], QPointF(96, 170 + 22));
}

// Birth order over the member tree: P's children in tree order.
class SiblingOrderTest : public ChartFixture {
 protected:
  // Builds one family in both stores the order draws on: the tree gives the birth order,
  // theMemberMap the sex and stored code. The parent is entered under 1 because the records name
  // it by that upid; without the entry it would count as an unknown parent. Records are keyed by
  // name, so the names in one call must differ.
  void Children(const std::vector<std::tuple<const char*, const char*, int>>& children) {
    TreeModel& members = tree.Tree();
    TreeItem* parent = members.InsertItem(QStringLiteral("陈父"), 0, 0, nullptr);
    tree.theMemberNodeMap[1] = parent;
    for (const auto& [name, sex, listnum] : children) {
      members.InsertItem(QString::fromUtf8(name), 0, 0, parent);
      struInfo r;
      r.name = QString::fromUtf8(name);
      r.sex = QString::fromUtf8(sex);
      r.upid = QStringLiteral("1");
      r.listnum = listnum;
      tree.theMemberMap[r.name] = r;
    }
  }
  int Order(const char* name) {
    const struInfo& r = tree.theMemberMap.at(QString::fromUtf8(name));
    return chart.GetSiblingOrder(r.name, r.sex, r.upid);
  }
};

TEST_F(SiblingOrderTest, SonsBeforeADaughterKeepTheirStoredCodes) {
  // Daughters are ranked apart from sons, so C, the last of three children, still gets 100.
  Children({{"A", "男", 11}, {"B", "男", 12}, {"C", "女", 13}});
  EXPECT_EQ(Order("A"), 11) << "the first child keeps its code";
  EXPECT_EQ(Order("B"), 12) << "no daughter met up to B";
  EXPECT_EQ(Order("C"), 100) << "the only daughter";
}

TEST_F(SiblingOrderTest, ADaughterFirstMakesTheSonsCount) {
  // With a daughter ahead, the stored 101 and 102 are set aside and the sons are counted in tree
  // order.
  Children({{"C", "女", 13}, {"A", "男", 101}, {"B", "男", 102}});
  EXPECT_EQ(Order("A"), 1);
  EXPECT_EQ(Order("B"), 2);
}

TEST_F(SiblingOrderTest, AnUnknownParentGivesTheOnlyChildsOrder) {
  struInfo r;
  r.name = QStringLiteral("X");
  r.sex = QStringLiteral("男");
  r.upid = QStringLiteral("99");
  tree.theMemberMap[r.name] = r;
  EXPECT_EQ(chart.GetSiblingOrder(r.name, r.sex, r.upid), 100);
}

TEST_F(SiblingOrderTest, RightToLeftCountsFromTheYoungest) {
  Children({{"A", "男", 1}, {"B", "男", 2}, {"C", "男", 3}});
  tree.m_nRightToLeft = 1;
  EXPECT_EQ(Order("A"), 3);
  EXPECT_EQ(Order("C"), 1);
}

TEST_F(SiblingOrderTest, AdoptedMembersGetNoReversedTitle) {
  Children({{"A", "男", 1}, {"B", "男", 2}});
  // A son2 of 1 marks A as adopted. The order is then zero or below, for which GetRankTitle gives
  // no text.
  tree.theMemberMap[QStringLiteral("A")].son2 = QStringLiteral("1");
  tree.m_nRightToLeft = 1;
  EXPECT_LE(Order("A"), 0);
  EXPECT_EQ(chart.GetRankTitle(Order("A"), QStringLiteral("无名")), QString());
}

struct TitleCase {
  int order;
  const char* name;
  int sonPre;
  const char* title;
};

TEST_F(ChartTextTest, RankTitlesFollowTheOrder) {
  // Numbered titles end at 22, and 100, the only child's order, gives a bare 子 or 女, with 之 before
  // it when m_nListnumSonPre is set. 0, 23 and 101 give no title.
  const TitleCase cases[] = {{1, "某", 0, "长子"},   {2, "某", 0, "次子"},      {10, "某", 0, "十子"},
                             {22, "某", 0, "二十二子"}, {23, "某", 0, ""},      {0, "某", 0, ""},
                             {100, "某", 0, "子"},    {100, "某", 1, "之子"},    {100, "女", 1, "之女"},
                             {100, "女", 0, "女"},    {3, "女", 0, "三女"},      {101, "某", 0, ""}};
  for (const TitleCase& c : cases) {
    tree.Config().m_nListnumSonPre = c.sonPre;
    EXPECT_EQ(chart.GetRankTitle(c.order, QString::fromUtf8(c.name)), QString::fromUtf8(c.title)) << c.order;
  }
}

TEST_F(ChartTextTest, EveryFourFullWidthGlyphsStartANewColumn) {
  // A full-width glyph takes two cells, a half-width one takes one. In ab陈阿大小 the two letters make
  // one glyph's worth, so the fourth is reached at 大 and T stands before 小.
  const std::pair<const char*, const char*> cases[] = {
      {"陈阿大小", "陈阿大小"},          // eight cells: under ten, unchanged
      {"陈阿大小a", "陈阿大小a"},        // nine cells
      {"陈阿大小ab", "陈阿大小Tab"},     // ten: the break after four glyphs
      {"ab陈阿大小", "ab陈阿大T小"},     // half-width glyphs count half
      {"陈阿大小明孙子孙甲", "陈阿大小T明孙子孙T甲"},
      {"𠀀陈阿大小", "𠀀陈阿大T小"},     // a glyph beyond the basic plane stays whole
  };
  for (const auto& [text, broken] : cases)
    EXPECT_EQ(CVerticalTree::BreakEveryFourGlyphs(QString::fromUtf8(text)), QString::fromUtf8(broken)) << text;
}

TEST_F(ChartTextTest, AdoptionTextIsTheMarkedSon2Only) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"0", ""}, {"1", ""}, {"嗣子", "嗣子"}, {"嗣子*3", "嗣子"}};
  for (const auto& [son2, text] : cases) {
    // Clearing the map lets Add enter 陈甲 afresh, so no son2 is left from the row before. A plain 0
    // or 1 yields no text, and the part from * on is dropped.
    chart.theChartMemberMap.clear();
    Add(QStringLiteral("陈甲"), nullptr, 1);
    chart.theChartMemberMap[QStringLiteral("陈甲")].son2 = QString::fromUtf8(son2);
    EXPECT_EQ(chart.GetAdoptionText(QStringLiteral("陈甲")), QString::fromUtf8(text)) << son2;
  }
  EXPECT_EQ(chart.GetAdoptionText(QStringLiteral("无此人")), QString());
}

TEST_F(ChartTextTest, DeleteSubtreeOfNoItemEmptiesTheChart) {
  TreeItem* a = Add(QStringLiteral("陈甲"), nullptr, 1);
  Add(QStringLiteral("陈乙"), a, 2);
  TreeItem* other = Add(QStringLiteral("陈丁"), nullptr, 1);
  chart.DeleteSubtree(a);
  EXPECT_EQ(chart.RecordCount(), 1u);
  EXPECT_TRUE(chart.FindItemViewport(other));
  // Null means the whole chart, so a caller must not pass on the null of a failed lookup.
  chart.DeleteSubtree(nullptr);
  EXPECT_EQ(chart.RecordCount(), 0u);
  EXPECT_EQ(chart.Tree().GetCount(), 0);
}

TEST_F(SiblingOrderTest, MemberOrderReadsTheRecordAndIgnoresTheBrowseDirection) {
  Children({{"C", "女", 13}, {"A", "男", 101}, {"B", "男", 102}});
  // Counted from the youngest, A would be 2 and B 1; the values below show that the flag has no
  // effect here.
  tree.m_nRightToLeft = 1;
  EXPECT_EQ(chart.GetMemberSiblingOrder(QStringLiteral("A")), 1);
  EXPECT_EQ(chart.GetMemberSiblingOrder(QStringLiteral("B")), 2);
  EXPECT_EQ(chart.GetMemberSiblingOrder(QStringLiteral("C")), 100);
  tree.theMemberMap[QStringLiteral("B")].son2 = QStringLiteral("1");
  EXPECT_EQ(chart.GetMemberSiblingOrder(QStringLiteral("B")), -1) << "an adopted member has no order";
}

}  // namespace
