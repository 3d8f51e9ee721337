// The lineage walk of the A3 Su-style book on a recording printer sheet:
// the connectors, junction circles and 衍 marks of a father with several
// sons, and the fold and new-sheet rules that end a half-sheet.
#include <cmath>

#include "SuLayoutPage.h"
#include "styles/a3su/A3SuLineagePolicies.h"
#include "vertical/SuPageFull.h"
#include "vertical/SuPlacement.h"

namespace {

// The Su layout page as a spread: the fold band 288 +- 20 (centre LEFT +
// (WIDTH + 4) / 2 + 8 with the fold at 280), the right half from 485.
class A3SuLineageWalk : public SuLayoutPage {
 protected:
  A3SuLineageWalk() {
    g.foldCentre = 280;
    // The A3 sheet's connector bands and brother lines.
    g.lineBandSlack = 5;
    g.siblingLineAbove = 10;
    family.Add(QStringLiteral("子三"), QStringLiteral("男"), QStringLiteral("父")).gene = QStringLiteral("2");
    family.tree.Config().m_strEllipse = QStringLiteral("1");
    state->fold = 20;
  }
  void LayOutAll() {
    Visit(order);
  }
  // 父 and his descendants placed by the lineage policies from x (0: the
  // sheet's first column).
  SuBlockState Place(int x = 0) {
    LayOutAll();
    SuLayoutContext& c = Context(1);
    SuLayoutPolicies p = A3SuLineageLayoutPolicies(c, state, {}, {});
    CSuPageFull pageFull(c, p.pageFull);
    CSuPlacement placement(c, p.placement, pageFull);
    SuBlockState block;
    block.blockStart = 1;
    block.lastGeneration = 1;
    block.columnX = block.leftmostX = x;
    block.front = block0front;
    run->leftHalf = !block0front;
    placement.Place(Item(QStringLiteral("父")), block, block.carried);
    return block;
  }
  std::vector<RecordedCall> Circles() const { return rs.Calls(QStringLiteral("ellipse")); }
  QStringList RedTexts() const {
    QStringList out;
    for (const RecordedCall& t : rs.Calls(QStringLiteral("text")))
      if (t.colour == QColor(255, 0, 0)) out << t.text;
    return out;
  }

  QStringList order{QStringLiteral("父"), QStringLiteral("子一"), QStringLiteral("孙"), QStringLiteral("子二"),
                    QStringLiteral("子三")};
  bool block0front = true;
  std::shared_ptr<A3SuLineageState> state = std::make_shared<A3SuLineageState>();
};

struct Circle {
  int x, y, r;
};
Circle Points(const RecordedCall& e) {
  auto pt = [](double v) { return int(std::lround(v * 72 / 600)); };
  return {pt(e.points[0].x()), pt(e.points[0].y()), pt(e.size.width())};
}

// 父's three sons hang from one line in band 2, 子一's son below him: a
// connector from under the father's name down to every first son, a
// brother line with a drop to every further son, a circle round the end of
// every connector and, with the hidden option box, a red 衍 right of every
// circle, clear of the lines.
TEST_F(A3SuLineageWalk, ConnectorsJunctionCirclesAndMarks) {
  g.foldCentre = 150;  // all on the right half
  state->junctionMarks = true;
  Place();
  // A connector starts under its father's name (the printer form's name
  // glyphs reach below 竖线连线位置), clear of it by half its pen (none
  // here) and 2 points.
  EXPECT_EQ(Lines(), QStringList({"485,111-485,219", "485,258-485,355", "485,201-390,201", "390,201-390,219",
                                  "390,201-295,201", "295,201-295,219"}));
  EXPECT_TRUE(heads.empty());
  const std::vector<RecordedCall> circles = Circles();
  ASSERT_EQ(circles.size(), 4u);
  const std::pair<int, int> junctions[] = {{485, 219}, {485, 355}, {390, 219}, {295, 219}};
  std::vector<RecordedCall> marks;
  for (const RecordedCall& t : rs.Calls(QStringLiteral("text")))
    if (t.text == u"衍") marks.push_back(t);
  ASSERT_EQ(marks.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const Circle c = Points(circles[i]);
    // Round the connector's end, not below it into the name.
    EXPECT_EQ(c.x, junctions[i].first) << i;
    EXPECT_EQ(c.y, junctions[i].second) << i;
    EXPECT_EQ(c.r, 5) << i;
    EXPECT_EQ(marks[i].colour.red(), 242) << i;
    const int mx = int(marks[i].points[0].x() * 72 / 600), my = int(marks[i].points[0].y() * 72 / 600);
    EXPECT_GT(mx, c.x + c.r) << i;
    EXPECT_LT(mx, c.x + c.r + 10) << i;
    EXPECT_GE(my, c.y - 32) << i;
    EXPECT_LT(my, c.y + c.r) << i;
  }
  // The names stand on their own columns, each brother a spacing and more left.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[3].x, 375);
  EXPECT_EQ(calls[4].x, 280);
}

TEST_F(A3SuLineageWalk, CirclesWithoutTheOptionBoxHaveNoMarkAndNoneWithoutEllipse) {
  g.foldCentre = 150;
  Place();
  EXPECT_EQ(Circles().size(), 4u);
  EXPECT_TRUE(RedTexts().isEmpty());
  family.tree.Config().m_strEllipse = QStringLiteral("0");
  state->junctionMarks = true;
  rs.Clear();
  calls.clear();
  Place();
  EXPECT_TRUE(Circles().empty());
  EXPECT_TRUE(RedTexts().isEmpty());
  EXPECT_EQ(Lines().size(), 6);
}

// 子二's column ends within his part's reach of the fold band (268 .. 308):
// his brother goes on left of the fold on the same sheet, the brother line
// running on to the fold and on from the left half's start.
TEST_F(A3SuLineageWalk, ABrotherWithinReachOfTheFoldGoesOnAtTheLeftHalf) {
  Place();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[3].x, 375);
  EXPECT_LT(calls[4].x, 268);
  EXPECT_TRUE(heads.empty());
  EXPECT_TRUE(run->leftHalf);
  EXPECT_TRUE(Lines().contains(QStringLiteral("390,201-318,201")));
  EXPECT_TRUE(Lines().contains(QStringLiteral("248,201-238,201")));
  EXPECT_FALSE(run->sequence.aborted);
}

// On the left half the line reaches the sheet's left limit (LEFT + 2 x
// spacing + 8 = 118): the brother line runs to the sheet's edge and the
// sons after 子一 go on on a new sheet; with nothing carried and no room
// on its right half the walk turns to its left half by itself.
TEST_F(A3SuLineageWalk, ALineAtTheSheetsLeftLimitGoesOnOnANewSheet) {
  block0front = false;
  Place(200);
  EXPECT_FALSE(run->sequence.aborted) << run->sequence.abortMessage.toStdString();
  EXPECT_EQ(heads.size(), 1u);
  EXPECT_TRUE(Lines().contains(QStringLiteral("200,201-38,201")));
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[2].x, 185);
  // The new sheet's right half (485 .. 308) is narrower than his part
  // needs: both brothers stand left of its fold.
  EXPECT_EQ(calls[3].x, 223);
  EXPECT_EQ(calls[4].x, 128);
}

// 孙 ends his line in the fold band (243 .. 283): the walk goes on at the
// left half, where 子二 is the first member placed. His brother's column
// would stand at the left limit (LEFT + 2 x spacing + 8 = 118), which the
// room rules still allow; the band 子三 goes on in must also keep 子二's
// column (158) clear of that limit and the LEFT_DIFFER margin, or 子三 goes
// on at the first column of a new sheet, the brother line running to the
// old sheet's edge and on from the new sheet's right side.
TEST_F(A3SuLineageWalk, AfterTheFoldABandWithoutRoomOnTheLeftHalfGoesOnOnANewSheet) {
  struct Case {
    int leftDiffer;
    size_t sheets;
    int brotherX;
    const char* brotherLine;
  };
  const Case cases[] = {
      {40, 0, 103, "213,201-118,201"},  // 158 is not left of 118 + 40: room
      {41, 1, 470, "213,201-38,201"},   // 158 is left of 118 + 41: no room
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.leftDiffer);
    g.foldCentre = 255;
    g.leftDiffer = k.leftDiffer;
    rs.Clear();
    calls.clear();
    heads.clear();
    *state = A3SuLineageState{};
    state->fold = 20;
    Place(315);
    EXPECT_FALSE(run->sequence.aborted);
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[2].x, 300);  // 孙 on the right half
    EXPECT_EQ(calls[3].x, 198);  // 子二 at the left half's first column
    EXPECT_EQ(heads.size(), k.sheets);
    EXPECT_EQ(calls[4].x, k.brotherX);
    EXPECT_TRUE(Lines().contains(QString::fromLatin1(k.brotherLine))) << Lines().join(u' ').toStdString();
    EXPECT_EQ(Lines().contains(QStringLiteral("495,201-485,201")), k.sheets == 1);
  }
}

// The run ends at 孙's generation, the layout pass having visited his son
// below it all the same. 孙 ends his line in the fold band as above: the
// member the block goes on with is 子二, not the son who is not printed,
// so the walk still goes on at the left half and 子二 stands at its first
// column, clear of the fold, with his brother left of him on the same half.
// Taken for the one to come, the unprinted son left the fold rule looking
// at an empty band: 子二 was set on the right half's page left of the fold,
// where the left half's carried texts are drawn later.
TEST_F(A3SuLineageWalk, AMemberBelowTheRunsLastGenerationDoesNotHoldOffTheFold) {
  family.Add(QStringLiteral("曾孙"), QStringLiteral("男"), QStringLiteral("孙")).gene = QStringLiteral("4");
  order = QStringList{QStringLiteral("父"), QStringLiteral("子一"), QStringLiteral("孙"), QStringLiteral("曾孙"),
                      QStringLiteral("子二"), QStringLiteral("子三")};
  s.runEndGeneration = 3;
  g.foldCentre = 255;
  g.leftDiffer = 40;
  Place(315);
  EXPECT_FALSE(run->sequence.aborted);
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[2].x, 300);  // 孙 on the right half
  EXPECT_TRUE(run->leftHalf);
  EXPECT_TRUE(heads.empty());
  EXPECT_EQ(calls[3].x, 198);  // 子二 at the left half's first column
  EXPECT_EQ(calls[4].x, 103);
  EXPECT_TRUE(Lines().contains(QStringLiteral("213,201-118,201"))) << Lines().join(u' ').toStdString();
}

}  // namespace
