// The lineage (世系版式) columns over the tree layout page, whose flows draw
// nothing: a column for every member without children, eight a page at
// margin + 50 + 60 k, names on the ruler line of their generation (TOP + 25
// a generation) joined by ticks, the native place above the column on one
// or two lines; the ninth column starts the next page; the climb ends at
// the top of the tree; branches past the ruler's 28 generations are left out.
#include <gtest/gtest.h>

#include "OuTreeLayoutPage.h"
#include "styles/ou/OuLineageLayout.h"

namespace {

class OuLineageLayoutTest : public OuTreeLayoutPage {
 protected:
  OuLineageLayout& Layout() {
    Run();
    run->decorations.lineageStamp = {{QStringLiteral("front"),
                                      [this](OuPageRun&, int g) { stamps << QStringLiteral("front %1").arg(g); }},
                                     {QStringLiteral("back"),
                                      [this](OuPageRun&, int g) { stamps << QStringLiteral("back %1").arg(g); }}};
    layout = std::make_unique<OuLineageLayout>(*run, pages, places);
    layout->flow = flows.Flow();
    return *layout;
  }
  void AddChildren(const char* parent, int n, const char* gene) {
    for (int i = 0; i < n; ++i)
      family.Add(QStringLiteral("%1子%2").arg(QString::fromUtf8(parent)).arg(i), QStringLiteral("男"),
                 QString::fromUtf8(parent))
          .gene = QString::fromUtf8(gene);
  }
  // The lines drawn, "x1,y1-x2,y2 width colour", device units.
  QStringList Ticks() const {
    QStringList out;
    for (const RecordedCall& c : rs.Calls(QStringLiteral("line")))
      out << QStringLiteral("%1,%2-%3,%4 %5 %6")
                 .arg(c.points[0].x())
                 .arg(c.points[0].y())
                 .arg(c.points[1].x())
                 .arg(c.points[1].y())
                 .arg(c.pen->width)
                 .arg(c.pen->colour.name());
    return out;
  }

  std::unique_ptr<OuLineageLayout> layout;
  QStringList stamps;
};

TEST_F(OuLineageLayoutTest, ColumnsClimbFromTheirMemberToTheStartOnTheRuler) {
  family.tree.theMemberMap["司马文"].hight = QStringLiteral("福建莆田");
  family.tree.theMemberMap["司马武"].hight = QStringLiteral("福建省莆田市城");
  family.tree.theMemberMap["欧阳文"].hight = QStringLiteral("福建省莆田市城厢");
  family.tree.theMemberMap["欧阳全"].hight = QStringLiteral("福建省莆田市城厢区龙桥");
  values.colour = true;
  OuLineageLayout& l = Layout();
  ASSERT_TRUE(l.PrintLineage(Root()));
  // The genealogy's root stands for no member: the ruler starts with the
  // generation of its first member.
  EXPECT_EQ(stamps, QStringList{"front 1"});
  EXPECT_EQ(PageMembers(), (std::vector<QStringList>{{"司马文", "司马武", "欧阳文", "欧阳全"}}));
  // Native places under 8 characters at TOP - 50, else 8 at TOP - 35 and
  // the rest at TOP - 20; then the names up the column.
  EXPECT_EQ(flows.Places(), QStringLiteral("80,50:福建莆田 80,150:司马文 80,125:司马德一 80,100:陈德一 "
                                           "140,50:福建省莆田市城 140,150:司马武 140,125:司马德一 140,100:陈德一 "
                                           "200,65:福建省莆田市城厢 200,150:欧阳文 200,125:欧阳德一公 200,100:陈德一 "
                                           "260,65:福建省莆田市城厢 260,80:区龙桥 260,150:欧阳全 260,125:欧阳德一公 "
                                           "260,100:陈德一"));
  for (const OuFlowCall& c : flows.calls)
    EXPECT_EQ(std::vector<int>({c.w, c.h, c.nw, c.nh, c.bottom, c.perLine}),
              std::vector<int>({30, 30, 30, 30, 780, 24}));
  // Ticks from each name 10 points up, pen 15, red under 彩色: x 90 and y
  // 150, 125 at 600 dpi.
  const QStringList ticks = Ticks();
  ASSERT_EQ(ticks.size(), 8);
  EXPECT_EQ(ticks[0], QStringLiteral("750,1250-750,1166 15 #ff0000"));
  EXPECT_EQ(ticks[1], QStringLiteral("750,1041-750,958 15 #ff0000"));
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(std::vector<int>({places[3].page, places[3].x, places[3].y}), std::vector<int>({1, 260, 150}));

  // From a member: his generation starts the ruler and heads each column.
  flows.calls.clear();
  stamps.clear();
  rs.Clear();
  values.colour = false;
  OuLineageLayout& branch = Layout();
  ASSERT_TRUE(branch.PrintLineage(Item("欧阳德一公")));
  EXPECT_EQ(stamps, QStringList{"front 2"});
  EXPECT_EQ(flows.Places().section(u' ', 2),
            QStringLiteral("80,100:欧阳德一公 140,65:福建省莆田市城厢 140,80:区龙桥 140,125:欧阳全 140,100:欧阳德一公"));
  EXPECT_TRUE(Ticks().first().endsWith(QStringLiteral(" #000000")));
}

// The names stand in rows 25 points apart, each joined to the one above by
// a tick rising 10 points, in columns 60 points apart: an address size
// whose glyphs would reach the tick of the row below or the next column's
// name is set smaller for them (12.48 points, 52 half units, at the most),
// a name of five glyphs smaller again; the preset's 12 points (50) is
// kept; a size no legible one fits is set at the smallest legible size.
TEST_F(OuLineageLayoutTest, NamesKeepWithinTheirRowAndColumn) {
  const struct {
    int size;
    int glyphs;
    int set;
  } cases[] = {{50, 3, 50}, {150, 3, 52}, {150, 0, 52}, {50, 5, 48}, {50, 12, 20}};
  for (const auto& c : cases)
    EXPECT_EQ(OuLineageTextSize(c.size, c.glyphs, kOuLineageColumnStep, 600), c.set) << c.size << " " << c.glyphs;
  values.addressFontSize = 150;
  OuLineageLayout& l = Layout();
  ASSERT_TRUE(l.PrintLineage(Root()));
  ASSERT_FALSE(flows.calls.empty());
  for (const OuFlowCall& c : flows.calls) EXPECT_LE(c.w, 52);
}

// Eight columns fill a page; the next page is started by a ninth column,
// never after the eighth (no last page with its stamp alone).
TEST_F(OuLineageLayoutTest, TheNinthColumnStartsTheNextPage) {
  const struct {
    int leaves;
    QStringList stamps;
  } cases[] = {{8, {"front 1"}}, {9, {"front 1", "back 1"}}, {16, {"front 1", "back 1"}}, {17, {"front 1", "back 1", "front 1"}}};
  int added = 4;  // the family's own leaves
  for (const auto& c : cases) {
    AddChildren("陈德一", c.leaves - added, "2");
    added = c.leaves;
    flows.calls.clear();
    stamps.clear();
    places.clear();
    OuLineageLayout& l = Layout();
    ASSERT_TRUE(l.PrintLineage(Root()));
    EXPECT_EQ(stamps, c.stamps) << c.leaves;
    ASSERT_EQ(places.size(), size_t(c.leaves));
    if (c.leaves > 8) {
      // The ninth column heads the back page at its margin: 40 + 50.
      EXPECT_EQ(std::vector<int>({places[8].page, places[8].x}), std::vector<int>({2, 90})) << c.leaves;
    }
  }
}

// A generation numbering that never comes back to the start generation
// ends the climb at the top of the tree, not at the genealogy's root; a
// branch past the ruler's 28 generations is left out.
TEST_F(OuLineageLayoutTest, TheClimbEndsAtTheTopAndDeepBranchesAreLeftOut) {
  family.Add(QStringLiteral("李一"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("3");
  family.Add(QStringLiteral("李二"), QStringLiteral("男"), QStringLiteral("李一")).gene = QStringLiteral("4");
  OuLineageLayout& l = Layout();
  ASSERT_TRUE(l.PrintLineage(Root()));
  EXPECT_EQ(flows.Places().section(u' ', 12), QStringLiteral("320,175:李二 320,150:李一"));
  EXPECT_EQ(Ticks().size(), 8 + 1);

  const struct {
    const char* gene;
    bool printed;
  } cases[] = {{"28", true}, {"29", false}};
  for (const auto& c : cases) {
    family.tree.theMemberMap["李二"].gene = QString::fromUtf8(c.gene);
    OuLineageLayout& deep = Layout();
    ASSERT_TRUE(deep.PrintLineage(Root()));
    EXPECT_EQ(PageMembers().front().contains(QStringLiteral("李二")), c.printed) << c.gene;
    EXPECT_FALSE(PageMembers().front().contains(QStringLiteral("李一"))) << c.gene;
  }
}

TEST_F(OuLineageLayoutTest, AMemberWithoutChildrenIsOneColumnOfHisOwnName) {
  family.tree.theMemberMap["司马武"].hight = QStringLiteral("福建莆田");
  OuLineageLayout& l = Layout();
  ASSERT_TRUE(l.PrintLineage(Item("司马武")));
  EXPECT_EQ(flows.Places(), QStringLiteral("80,50:福建莆田 80,100:司马武"));
  EXPECT_TRUE(Ticks().isEmpty());
  EXPECT_EQ(stamps, QStringList{"front 3"});
}

}  // namespace
