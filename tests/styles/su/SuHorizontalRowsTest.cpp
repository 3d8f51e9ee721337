// The rows of the horizontal layout: how many glyphs a line of a row gets,
// and what a row draws. Right edge R = 30 + 500 + 20 = 550 points; a glyph
// advances 2 x 30 x 72 / 600 + 1 = 8 points; sibling gap 35 / 8 + 45 / 8 = 9.
#include <gtest/gtest.h>

#include <algorithm>

#include "SuColumnPage.h"
#include "vertical/SuHorizontalRows.h"

namespace {

TEST(SuRowGlyphsPerLine, LinesOfTheTextFitInTextCountLines) {
  struct Case {
    const char* what;
    QString text;
    int textCount;
    int expected;
  };
  const Case cases[] = {
      {"empty text", QString(), 6, 1},
      {"17 characters holding two line ends", QStringLiteral("一二三四五\r\n六七八九\r\n十甲乙"), 6, 6},
      {"25 characters in lines of 20", QString(25, u'甲'), 20, 2},
      {"0 per column counts as 1", QStringLiteral("abc"), 0, 4},
      {"a negative count counts as 1", QStringLiteral("abc"), -5, 4},
  };
  for (const Case& c : cases) EXPECT_EQ(CSuHorizontalRows::RowGlyphsPerLine(c.text, c.textCount), c.expected) << c.what;
}

class SuHorizontalRows : public SuColumnPage {
 protected:
  void SetUp() override {
    SuColumnPage::SetUp();
    // Without field rows a horizontal text is its line end and memo: 3 glyphs
    // per line for an empty memo.
    family.Add(QStringLiteral("文华"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
    family.Add(QStringLiteral("德明"), QStringLiteral("男"), QStringLiteral("文华")).gene = QStringLiteral("2");
    family.Add(QStringLiteral("德昌"), QStringLiteral("男"), QStringLiteral("文华")).gene = QStringLiteral("2");
    family.Add(QStringLiteral("子安"), QStringLiteral("男"), QStringLiteral("德明")).gene = QStringLiteral("3");
    family.Add(QStringLiteral("子平"), QStringLiteral("男"), QStringLiteral("德明")).gene = QStringLiteral("3");
    family.Add(QStringLiteral("孙一"), QStringLiteral("男"), QStringLiteral("德昌")).gene = QStringLiteral("3");
  }
  int Budget(const char* member, int band, const QString& text, int cursor, bool carried = false) {
    CSuHorizontalRows rows(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows());
    SuRowInput in;
    in.text = text;
    in.name = QString::fromUtf8(member);
    in.generation = family.tree.GetMemberGene(in.name);
    in.blockFirstGeneration = in.generation - band;
    in.carried = carried;
    return rows.RowWidthBudget(in, text, cursor);
  }
};

TEST_F(SuHorizontalRows, WidthRulesKeepAFamilyTogether) {
  // 竖行显示字数 20, of which the band holds 13 lines of the 7.2-point body.
  const QString shortText = QStringLiteral("短文");     // 1 glyph per line
  const QString longText = QString(50, u'长');         // 3 glyphs per line in 20 lines, 4 in 13
  // Room after a row ending at x 100: (550 - 100 - 40 - 40) / 8 = 46.
  EXPECT_EQ(Budget("德明", 3, shortText, 100), 1) << "band 4: children wider than the member, it keeps its own width";
  EXPECT_EQ(Budget("德昌", 3, longText, 100), 46) << "band 4: the last child whose children fit takes the room";
  EXPECT_EQ(Budget("德明", 3, longText, 100), 4)
      << "band 4: a next sibling keeps the member at its width, as wide as the band's 13 lines need";
  EXPECT_EQ(Budget("德明", 0, shortText, 100), 46) << "band 1 with children";
  EXPECT_EQ(Budget("子安", 0, shortText, 100), 1) << "band 1 without children";
  EXPECT_EQ(Budget("德明", 1, shortText, 100), 46) << "bands 2 and 3 take the room";
  // An only child in band 5 takes its parent's width: 孙一's parent 德昌 has a
  // memo of 100 characters, 8 glyphs per line.
  family.tree.theMemberMap[QStringLiteral("德昌")].memo = QString(100, u'记');
  EXPECT_EQ(Budget("孙一", 4, shortText, 100), 8) << "band 5: an only child takes its parent's width";
  EXPECT_EQ(Budget("子安", 4, shortText, 100), 1) << "band 5: one of two children keeps its own";
  // First rows of a band: (550 - 5) / 8 - 2 carried, (550 - 40) / 8 - 2 a member.
  EXPECT_EQ(Budget("德明", 1, shortText, 0, true), 66) << "a carried row at the left edge";
  EXPECT_EQ(Budget("德明", 1, shortText, 0), 61) << "a member at the left edge";
  g.labelColumns = true;
  EXPECT_EQ(Budget("德明", 1, shortText, 0), 57) << "beside the label columns: (550 - 75) / 8 - 2";
}

TEST_F(SuHorizontalRows, ARowTooNearTheRightEdgeCarriesItsWholeText) {
  CSuHorizontalRows rows(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows());
  SuRowInput in;
  in.text = QStringLiteral("[德明]T生于1950");
  in.name = QStringLiteral("德明");
  in.generation = 2;
  in.blockFirstGeneration = 1;
  SuColumnState state{480, false, {}};  // the row would start at 520
  rows.DrawMemberRow(in, state);
  EXPECT_TRUE(state.overflow);
  EXPECT_EQ(state.carry, in.text);
  EXPECT_EQ(state.cursor, 500);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, QStringLiteral("[德明]"));
  EXPECT_EQ(calls[0].x, 525);
  EXPECT_EQ(calls[0].limit, 40) << "the name column stops at BROTHER_DIFFER";
}

TEST_F(SuHorizontalRows, ACarriedRowDrawsRulesAnEmptyNameAndItsDetails) {
  g.rowAreaLeft = 120;
  CSuHorizontalRows rows(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows());
  SuRowInput in;
  in.text = QStringLiteral("余下的字");
  in.name = QStringLiteral("  ");
  in.carried = true;
  in.generation = 2;
  in.blockFirstGeneration = 1;
  SuColumnState state{0, false, {}};
  rows.DrawMemberRow(in, state);
  // The row starts 70 left of the row area: one rule 35 further (none at the
  // start of a band), the empty name column 5 in, the details 40 in.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, QStringLiteral("[]"));
  EXPECT_EQ(calls[0].x, 55);
  EXPECT_EQ(rs.Calls(QStringLiteral("line")).size(), 1u);
  QString details;
  for (const RecordedCall& text : rs.Calls(QStringLiteral("text"))) details += text.text;
  EXPECT_EQ(details, QStringLiteral("余下的字"));
  EXPECT_FALSE(state.overflow);
  EXPECT_GT(state.cursor, 90);
  EXPECT_LE(state.cursor, 90 + 7 * 66);

  // After a row the band's rule at the start is drawn as well.
  rs.Clear();
  state = {200, false, {}};
  rows.DrawMemberRow(in, state);
  EXPECT_EQ(rs.Calls(QStringLiteral("line")).size(), 2u);
}

// A row's details stay inside the frame's right rule and above its band's
// foot whatever the body size: a glyph of 13 points (made from 54) steps
// 12.96 points, and widths and lines counted in whole points let a line run
// a glyph past the rule and the last band's lines past the frame's foot.
TEST_F(SuHorizontalRows, DetailsStayInsideTheRuleAndTheBandAtAnyBodySize) {
  struct Case {
    int textWidth;  // half printer dots
    bool labelled;  // the page's label columns left of the rows
    int cursor;     // 0: the band's first row
    int band;       // 1 takes the room to the rule; 4, the last, ends at the frame's foot
  };
  const Case cases[] = {{50, true, 0, 1},    {54, true, 0, 1},  {54, false, 0, 1}, {54, false, 200, 1},
                        {58, true, 0, 1},    {62, false, 0, 1}, {66, true, 0, 1},  {66, false, 150, 1},
                        {50, false, 0, 4},   {54, true, 0, 4},  {54, false, 0, 4}, {54, false, 200, 4},
                        {62, false, 100, 4}, {66, true, 0, 4}};
  g.page.frontMargin = 40;
  g.page.frameWidth = 480;  // the frame's right rule at 40 + 480 + 20 = 540
  g.textCount = 10;  // a band-5 row of the text below: as wide as its band's lines need, to the room
  rs.surface.SetPrintWord2(QStringLiteral("1"));  // pause marks may hang past a full line
  const double rule = SuRowRightEdge(g) * 600.0 / 72;
  QString text;
  for (int k = 0; k < 24; ++k) text += QStringLiteral("林氏子，生于一七二九年，居于福建省泉州市。");
  for (const Case& c : cases) {
    g.textWidth = c.textWidth;
    g.labelColumns = c.labelled;
    g.rowAreaLeft = SuHorizontalRowArea(g.page.frontMargin, c.labelled).left;
    rs.Clear();
    calls.clear();
    CSuHorizontalRows rows(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows());
    SuRowInput in;
    in.text = text;
    in.name = QStringLiteral("德明");
    in.generation = 2;
    in.blockFirstGeneration = 2 - c.band;
    SuColumnState state{c.cursor, false, {}};
    rows.DrawMemberRow(in, state);
    const std::vector<RecordedCall> glyphs = rs.Calls(QStringLiteral("text"));
    ASSERT_FALSE(glyphs.empty()) << c.textWidth;
    const double glyph = 2.0 * c.textWidth;  // a double-byte glyph's advance and height, printer dots
    double right = 0, bottom = 0;
    for (const RecordedCall& t : glyphs) {
      right = std::max(right, t.points.front().x() + glyph);
      bottom = std::max(bottom, t.points.front().y() + glyph);
    }
    const double foot = (g.page.topMargin - 71 + (c.band + 1) * g.SimpleFrameBandStep()) * 600.0 / 72;
    const std::string what = "body " + std::to_string(c.textWidth) + (c.labelled ? ", labelled" : "") +
                             ", after x " + std::to_string(c.cursor) + ", band " + std::to_string(c.band + 1);
    EXPECT_LE(right, rule) << what << ": a line past the frame's right rule";
    EXPECT_LE(bottom, foot) << what << ": a line past the band's foot";
    EXPECT_TRUE(state.overflow) << what << ": the rest goes on on the next page";
  }
}

// A band lower than 竖行显示字数 lines (a low 页面高度): a row whose text its
// width, reckoned for 竖行显示字数 lines, would set in more lines than the
// band holds takes the width the band's lines need, so that its text ends
// on the page, not with its last glyphs alone on the next one; a band that
// holds the lines keeps the row at its own width.
TEST_F(SuHorizontalRows, ARowInALowBandIsAsWideAsItsLinesNeed) {
  const QString text = QStringLiteral("陈文六子。生一子，陈明六。").repeated(2) + QStringLiteral("生于");  // 28 glyphs
  struct Case {
    int frameBottom;  // the frame's foot: band 5 holds 3 lines at 280, 7 at 800
    int glyphsPerLine;
  };
  for (const Case& c : {Case{280, 10}, Case{800, 5}}) {
    SCOPED_TRACE(c.frameBottom);
    g.page.frameBottom = c.frameBottom;
    g.textCount = 7;
    rs.Clear();
    CSuHorizontalRows rows(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows());
    SuRowInput in;
    in.text = text;
    in.name = QStringLiteral("子安");  // one of two children: his own width
    in.generation = family.tree.GetMemberGene(in.name);
    in.blockFirstGeneration = in.generation - 4;
    EXPECT_EQ(rows.RowWidthBudget(in, text, 100), c.glyphsPerLine);
    SuColumnState state{100, false, {}};
    rows.DrawMemberRow(in, state);
    QString drawn;
    for (const RecordedCall& t : rs.Calls(QStringLiteral("text"))) drawn += t.text;
    EXPECT_EQ(drawn, text);
    EXPECT_FALSE(state.overflow) << state.carry.toStdString();
  }
}

// The older rows: the text in braces where the name column stands; the
// text as a block where the details start, the rest of the band's lines
// as a second block below it.
TEST_F(SuHorizontalRows, OlderRowsSetTheirTextWhereTheRowStarts) {
  CSuHorizontalRows rows(rs.surface, family.tree, family.tree.Config(), g, RecordingFlows());
  SuRowInput in;
  in.text = QStringLiteral("德明");
  in.name = QStringLiteral("德明");
  in.generation = 2;
  in.blockFirstGeneration = 1;
  SuColumnState state{200, true, QStringLiteral("旧的")};
  rows.DrawRedTextOld(in, state);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].flow, QStringLiteral("fixedFont"));
  EXPECT_EQ(calls[0].text, QStringLiteral("{德明}"));
  EXPECT_EQ(calls[0].x, 245) << "after a row ending at 200: 200 + 40 + 5";
  EXPECT_EQ(state.cursor, 205);
  EXPECT_FALSE(state.overflow);

  // A text too long for the band's lines goes on below them, every glyph set once.
  const QString longText = QString(1500, u'长');
  in.text = longText;
  state = {200, false, {}};
  rows.DrawMemberTextBlockOld(in, state);
  QString set;
  QList<int> tops;
  for (const RecordedCall& text : rs.Calls(QStringLiteral("text"))) {
    set += text.text;
    const int top = qRound(text.points.front().y());
    if (!tops.contains(top)) tops << top;
  }
  EXPECT_EQ(set.size() + state.carry.size(), longText.size());
  // Band 2's foot, in device units: the second block's lines stand below it.
  const double bandFoot = (g.page.topMargin - 71 + 2 * g.SimpleFrameBandStep()) * 600.0 / 72;
  EXPECT_TRUE(std::any_of(tops.begin(), tops.end(), [bandFoot](int top) { return top > bandFoot; }))
      << "the rest goes on below the band";
  EXPECT_TRUE(calls.size() == 1u) << "no name column";
  EXPECT_GT(state.cursor, 280);
}

}  // namespace
