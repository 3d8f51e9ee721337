// The folded-sheet placement on a recording printer: where brothers and
// descendants stand, the connectors, and the 承 / 提 marks of a layout pass
// and the print after it.
#include "SuJiapuPlacementPage.h"
#include "booktext/BlockWalkers.h"
#include "store/GenealogyData.h"
#include "vertical/SuPageFull.h"
#include "vertical/SuPlacement.h"
#include "styles/sujp/SuJiapuPageFull.h"

namespace {

class SuJiapuPlacementTest : public SuJiapuPlacementPage {
 protected:
  // 父 (generation 1) with 子一 (and his 孙) and 子二, laid out in that order.
  void Family() {
    family.Add(QStringLiteral("父"), QStringLiteral("男"), family.tree.GenealogyName()).gene = "1";
    family.Add(QStringLiteral("子一"), QStringLiteral("男"), QStringLiteral("父")).gene = "2";
    family.Add(QStringLiteral("孙"), QStringLiteral("男"), QStringLiteral("子一")).gene = "3";
    family.Add(QStringLiteral("子二"), QStringLiteral("男"), QStringLiteral("父")).gene = "2";
    visits.Clear();
    for (const char* name : {"父", "子一", "孙", "子二"}) visits.Record(family.tree, QString::fromUtf8(name));
  }
  // Places `name` and his descendants in the block starting at b, his
  // column at x.
  SuBlockState Place(const QString& name, int b = 1, int x = 900) {
    CSuPageFull pageFull(*context, MakeSuJiapuPageFullPolicy(setup));
    CSuPlacement placement(*context, MakeSuJiapuPlacementPolicy(setup), pageFull);
    SuBlockState block;
    block.blockStart = block.lastGeneration = b;
    block.columnX = block.leftmostX = x;
    placement.Place(Item(name), block, block.carried);
    return block;
  }
  QString TextOf(const QString& name, int nth = 0) const {
    for (const Column& c : drawn)
      if (c.name == name && nth-- == 0) return c.text;
    return QStringLiteral("<none>");
  }
};

TEST_F(SuJiapuPlacementTest, DescendantsGoBelowTheirFatherAndAYoungerBrotherLeftOfHisBand) {
  // Brothers one step apart with 紧凑排列, else two: 子一's band ends at
  // 870, so 子二 stands at 840 or 810.
  Family();
  for (const bool compact : {false, true}) {
    SCOPED_TRACE(compact);
    drawn.clear();
    v.compactCheck = compact;
    Setup();
    Place(QStringLiteral("父"));
    std::vector<std::pair<QString, int>> xs;
    for (const Column& c : drawn) xs.emplace_back(c.name, c.x);
    const int brother = compact ? 840 : 810;
    EXPECT_EQ(xs, (std::vector<std::pair<QString, int>>{
                      {"父", 900}, {"子一", 900}, {"孙", 900}, {"子二", brother}}));
  }
}

TEST_F(SuJiapuPlacementTest, ConnectorsJoinEachRowToTheOneAboveAndBrothersAcross) {
  Family();
  Setup();
  Place(QStringLiteral("父"));
  // The tick over the first row, the lines down to 子一 and 孙 at 900 + 9,
  // the brothers' line 31 over 子二's row from his elder brother's start.
  EXPECT_EQ(Lines(), (QStringList{"909,50-909,55", "909,80-909,152", "909,180-909,252", "909,144-819,144",
                                  "819,144-819,152"}));
}

TEST_F(SuJiapuPlacementTest, TheLineageStyleDrawsNoConnectors) {
  Family();
  v.styleChoice = 1;
  Setup();
  Place(QStringLiteral("父"));
  EXPECT_TRUE(Lines().isEmpty());
}

TEST_F(SuJiapuPlacementTest, ALayoutPassRecordsThePagesThePrintMarks) {
  // 5世 closes the block of generations 1-5 on sheet 1 and opens the block
  // of 5-9 on sheet 2.
  Line(6);
  family.tree.Config().m_strPageNumerals = QStringLiteral("0");
  auto pass = [this](bool layout, const SuMemberPageLists::Lists& recorded) {
    drawn.clear();
    Setup(1);
    run->memberPages.Assign(recorded);
    setup->mode = 1;
    setup->layoutPass = layout;
    Place(Gen(1), 1);
    run->sequence.pageCounter = 2;
    Place(Gen(5), 5);
    return run->memberPages.All();
  };
  const SuMemberPageLists::Lists recorded = pass(true, {});
  EXPECT_EQ(recorded.at(Gen(5)), (std::vector<int>{1, 2}));
  // The pass sets the mark its print will set, with its own page standing
  // in for the one it cannot know yet: the print lays the sheet out alike.
  EXPECT_EQ(TextOf(Gen(5)), QStringLiteral("[5世]T{提1}"));

  pass(false, recorded);
  EXPECT_EQ(TextOf(Gen(5), 0), QStringLiteral("[5世]T{提2}"));
  EXPECT_TRUE(TextOf(Gen(5), 1).contains(QStringLiteral("]{承1}T"))) << TextOf(Gen(5), 1).toStdString();
  ASSERT_EQ(setup->state->crossRefs.size(), 2u);
  EXPECT_EQ(setup->state->crossRefs[0].word, QStringLiteral("提"));
  EXPECT_EQ(setup->state->crossRefs[0].page, 2);
  EXPECT_EQ(setup->state->crossRefs[1].word, QStringLiteral("承"));
  EXPECT_EQ(setup->state->crossRefs[1].page, 1);
}

TEST_F(SuJiapuPlacementTest, APrintWithoutALayoutPassLeavesTheMarksOut) {
  Line(6);
  Setup(1);
  setup->mode = 1;
  Place(Gen(1), 1);
  run->sequence.pageCounter = 2;
  Place(Gen(5), 5);
  EXPECT_EQ(TextOf(Gen(5), 0), QStringLiteral("[5世]"));
  EXPECT_FALSE(TextOf(Gen(5), 1).contains(QStringLiteral("承")));
  EXPECT_FALSE(TextOf(Gen(5), 1).contains(QStringLiteral("-1")));
  EXPECT_TRUE(setup->state->crossRefs.empty());
}

TEST_F(SuJiapuPlacementTest, ATextCarriedFromARowGoesOnAtTheTopOfTheNextSheet) {
  // 2世's column does not fit: the break waits for 3世, the end of the
  // line, then a new sheet carries the rest at the right edge of row 2.
  Line(3);
  overflowAt[Gen(2)] = {2, QStringLiteral("余下")};
  Setup(1);
  const SuBlockState block = Place(Gen(1), 1);
  EXPECT_EQ(frames, std::vector<SuJiapuFrame>{SuJiapuFrame::Continuation});
  EXPECT_EQ(run->sequence.pageCounter, 2);
  ASSERT_EQ(drawn.size(), 4u);
  // 1030 + 20 - 30 - 8; the row's text top 60 + 100 + 35, less 25.
  EXPECT_EQ(drawn[3].text, QStringLiteral("[]余下"));
  EXPECT_EQ(drawn[3].x, 1012);
  EXPECT_EQ(drawn[3].y, 170);
  EXPECT_EQ(block.cursors, (SuBands<int>{1050, 982, 1050, 1050, 1050}));
}

TEST_F(SuJiapuPlacementTest, ABrotherAfterAColumnStoppedAtTheFoldGoesOnLeftOfItWhereverTheRunEnds) {
  // 子一's column stops in the fold zone (its last column at 590, right of
  // FR = 560 by less than two steps) with a rest. Whether the run ends with
  // his generation (孙 not printed) or goes on to 孙, the half turns before
  // 子二: the rest first, from E = 517 one step left in row 2, then 子二
  // beyond it, never in the fold band (520 to 560).
  Family();
  struct Row {
    int endGene;
    bool grandsonPlaced;
  };
  for (const Row row : {Row{2, false}, Row{3, true}}) {
    SCOPED_TRACE(row.endGene);
    drawn.clear();
    v.endGene = s.runEndGeneration = row.endGene;
    overflowAt[QStringLiteral("子一")] = {1, QStringLiteral("余")};
    Setup();
    Place(QStringLiteral("父"), 1, 620);
    std::vector<std::pair<std::string, int>> placed;
    for (const Column& c : drawn) placed.emplace_back((c.name.isEmpty() ? c.text : c.name).toStdString(), c.x);
    // The rest's last column at 457 leaves 子二 two steps further left.
    std::vector<std::pair<std::string, int>> expected{{"父", 620}, {"子一", 620}};
    if (row.grandsonPlaced) expected.emplace_back("孙", 620);
    expected.insert(expected.end(), {{"[]余", 487}, {"子二", 397}});
    EXPECT_EQ(placed, expected);
  }
}

}  // namespace
