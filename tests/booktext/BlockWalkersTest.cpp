// The five-generation block walkers over a laid-out fixture genealogy.
#include <gtest/gtest.h>

#include "MiniGenealogy.h"
#include "TestSupport.h"
#include "booktext/BlockWalkers.h"

namespace {

// 甲1 (generation 1) has the line 乙2 丙3 丁4 戊5 己6 庚7 and a childless
// son 辛2; 壬1 has no children, 癸1 has the son 子2. Laid out in tree order.
class BlockWalkers : public ::testing::Test {
 protected:
  BlockWalkers() : walkers(g.tree, g.tree.Config(), visits) {
    g.tree.Config().m_strLeftDifferPic = QStringLiteral("57");
    Add("甲1", "陈氏", 1);
    const char* line[] = {"乙2", "丙3", "丁4", "戊5", "己6", "庚7"};
    const char* parent = "甲1";
    for (int i = 0; i < 6; ++i) {
      Add(line[i], parent, i + 2);
      parent = line[i];
    }
    Add("辛2", "甲1", 2);
    Add("壬1", "陈氏", 1);
    Add("癸1", "陈氏", 1);
    Add("子2", "癸1", 2);
    for (const QString& name : Order()) visits.Record(g.tree, name);
  }
  static QStringList Order() {
    return {"甲1", "乙2", "丙3", "丁4", "戊5", "己6", "庚7", "辛2", "壬1", "癸1", "子2"};
  }
  void Add(const char* name, const char* parent, int gene) {
    g.Add(QString::fromUtf8(name), QStringLiteral("男"), QString::fromUtf8(parent)).gene = QString::number(gene);
  }
  void Portraits(const QString& member, bool own, std::initializer_list<const char*> spousePortraits,
                 const QString& wives) {
    struInfo& r = g.tree.theMemberMap[member];
    r.portrait = own ? member : QString();
    r.wife = wives;
    for (const char* spouse : spousePortraits) g.tree.m_spousePortraits[member + QString::fromUtf8(spouse)] = 1;
  }
  MiniGenealogy g;
  LayoutVisits visits;
  CBlockWalkers walkers;
};

TEST_F(BlockWalkers, ContinuationMembersOfTheFirstBlock) {
  struct Case {
    const char* member;
    int gene;
    const char* continuation;
  } cases[] = {
      {"甲1", 1, "乙2"},  // a lower band right after
      {"戊5", 5, "辛2"},  // generations 6 and 7 lie below the block
      {"辛2", 2, "癸1"},  // 壬1 starts no branch, 癸1 does
      {"子2", 2, ""},     // the last entry
  };
  for (const Case& c : cases) {
    const QString member = QString::fromUtf8(c.member);
    EXPECT_EQ(walkers.FindBlockContinuation(member, 1, c.gene).toStdString(), c.continuation) << c.member;
    const int expectedGene = *c.continuation ? walkers.FindBlockContinuationGene(member, 1, c.gene) : 0;
    int outGene = -1;
    TreeItem* item = walkers.FindBlockContinuationItem(member, 1, c.gene, outGene);
    if (*c.continuation) {
      ASSERT_NE(item, nullptr) << c.member;
      EXPECT_EQ(g.tree.GetItemMemberName(item->text).toStdString(), c.continuation);
      EXPECT_EQ(outGene, expectedGene);
    } else {
      EXPECT_EQ(item, nullptr);
      EXPECT_EQ(outGene, 1);
      EXPECT_EQ(walkers.FindBlockContinuationGene(member, 1, c.gene), 0);
    }
  }
}

TEST_F(BlockWalkers, PlaceholdersAndTheLastPrintedGeneration) {
  Add("卐", "甲1", 2);
  QStringList order = Order();
  order.insert(1, QStringLiteral("卐"));
  visits.Clear();
  for (const QString& name : order) visits.Record(g.tree, name);
  EXPECT_EQ(walkers.FindBlockContinuation(QStringLiteral("甲1"), 1, 1), QStringLiteral("乙2"));
  EXPECT_EQ(walkers.FindBlockContinuation(QStringLiteral("甲1"), 1, 1, CBlockWalkers::Scan::WithPlaceholders),
            QStringLiteral("卐"));
  // Block 3 to 7 printed only to generation 3: the lower bands after 丙3 lie
  // beyond the last printed generation, so nothing continues; printed to 6,
  // 丁4 does.
  int outGene = 0;
  EXPECT_EQ(walkers.FindBlockContinuationItemSu(QStringLiteral("丙3"), 3, 3, outGene, 3), nullptr);
  EXPECT_EQ(outGene, 3);
  TreeItem* item = walkers.FindBlockContinuationItemSu(QStringLiteral("丙3"), 3, 3, outGene, 6);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(outGene, 4);
  // Block 1 to 5 printed to generation 2: after 乙2 his brother 辛2 goes on,
  // not his son 丙3; printed to 5, 丙3 does.
  EXPECT_EQ(walkers.FindPrintedContinuationGene(QStringLiteral("乙2"), 1, 2, 2), 2);
  EXPECT_EQ(walkers.FindPrintedContinuationGene(QStringLiteral("乙2"), 1, 2, 5), 3);
  EXPECT_EQ(walkers.FindPrintedContinuationGene(QStringLiteral("子2"), 1, 2, 2), 0) << "the last entry";
}

TEST_F(BlockWalkers, PortraitWidthsByRule) {
  Portraits(QStringLiteral("乙2"), true, {"王氏", "李氏"}, QStringLiteral("王氏,李氏"));
  EXPECT_EQ(walkers.MeasureBlockContinuation(QStringLiteral("甲1"), 1, 1), 2 * 57);
  EXPECT_EQ(walkers.MeasureBlockContinuationJiapu(QStringLiteral("甲1"), 1, 1), 3 * 57);
  EXPECT_EQ(walkers.MeasureSpouseColumns(QStringLiteral("乙2")), 60 + 57);
  EXPECT_EQ(walkers.MeasureSpouseColumnsJiapu(QStringLiteral("乙2")), 2 * 57);
  // The A3 book counts the spouse records (the wife field when there are none).
  EXPECT_EQ(walkers.MeasureBlockContinuationSu2(QStringLiteral("甲1"), 1, 1), 3 * 57);
  g.AddSpouse(QStringLiteral("乙2"), QStringLiteral("王氏"), QStringLiteral("1"));
  EXPECT_EQ(walkers.MeasureBlockContinuationSu2(QStringLiteral("甲1"), 1, 1), 2 * 57);
}

// The chain follows first children to band g + 4: a branch longer than the
// block is measured only inside it; one ending inside is measured whole.
TEST_F(BlockWalkers, ChainStopsAtTheBlocksEnd) {
  Portraits(QStringLiteral("己6"), true, {}, QString());
  EXPECT_EQ(walkers.MeasureBlockContinuation(QStringLiteral("甲1"), 1, 1), 0);
  Portraits(QStringLiteral("戊5"), true, {}, QString());
  EXPECT_EQ(walkers.MeasureBlockContinuation(QStringLiteral("甲1"), 1, 1), 57);
  Portraits(QStringLiteral("子2"), false, {"周氏"}, QStringLiteral("周氏"));
  EXPECT_EQ(walkers.MeasureBlockContinuation(QStringLiteral("辛2"), 1, 2), 57);
  EXPECT_EQ(walkers.MeasureBlockContinuation(QStringLiteral("子2"), 1, 2), 0);
}

TEST_F(BlockWalkers, SubtreeEndOnlyFromTheFifthBand) {
  Portraits(QStringLiteral("辛2"), true, {}, QString());
  EXPECT_EQ(walkers.MeasureBlockContinuationSu2B(QStringLiteral("戊5"), 1, 5), 80);
  EXPECT_EQ(walkers.MeasureBlockContinuationSu2B(QStringLiteral("戊5"), 1, 4), 0);
}

TEST_F(BlockWalkers, AMemberNeverLaidOutIsReported) {
  ScriptedMessages messages;
  // A pass that did not visit 丙3.
  LayoutVisits pass;
  for (const QString& name : Order())
    if (name != u"丙3") pass.Record(g.tree, name);
  const CBlockWalkers stale(g.tree, g.tree.Config(), pass);
  int outGene = 42;
  EXPECT_EQ(stale.FindBlockContinuationItem(QStringLiteral("丙3"), 1, 3, outGene), nullptr);
  // No continuation: the block's first generation, never the caller's stale value.
  EXPECT_EQ(outGene, 1);
  outGene = 42;
  EXPECT_EQ(stale.FindBlockContinuationItemSu(QStringLiteral("丙3"), 1, 3, outGene, 9), nullptr);
  EXPECT_EQ(outGene, 1);
  EXPECT_EQ(stale.MeasureBlockContinuation(QStringLiteral("丙3"), 1, 3), 0);
  ASSERT_EQ(messages.shown().size(), 3u);
  EXPECT_EQ(messages.shown()[0].text, QStringLiteral("关闭窗口，重新排版打印！"));
}

// A pass lists every member it visits with his generation; a new pass
// empties the list, and a member it does not visit keeps the place of his
// last visit. A name the genealogy lacks is listed without a place.
TEST_F(BlockWalkers, VisitsOfALayoutPass) {
  visits.Clear();
  EXPECT_TRUE(visits.Members().empty());
  EXPECT_EQ(visits.PositionOf(QStringLiteral("戊5")), 5);
  visits.Record(g.tree, QStringLiteral("戊5"));
  visits.Record(g.tree, QStringLiteral("无此人"));
  EXPECT_EQ(visits.Members(), (std::vector<QString>{QStringLiteral("戊5"), QStringLiteral("无此人")}));
  EXPECT_EQ(visits.Genes(), (std::vector<int>{5, 0}));
  EXPECT_EQ(visits.PositionOf(QStringLiteral("戊5")), 1);
  EXPECT_EQ(visits.PositionOf(QStringLiteral("无此人")), -1);
  EXPECT_EQ(LayoutVisits().PositionOf(QStringLiteral("戊5")), -1);
}

TEST_F(BlockWalkers, TreeQueries) {
  EXPECT_TRUE(walkers.HasTreeChildren(QStringLiteral("甲1")));
  EXPECT_FALSE(walkers.HasTreeChildren(QStringLiteral("壬1")));
  EXPECT_FALSE(walkers.HasTreeChildren(QStringLiteral("无此人")));
  EXPECT_EQ(walkers.GetFirstChildName(QStringLiteral("甲1")), QStringLiteral("乙2"));
  EXPECT_EQ(walkers.GetFirstChildName(QStringLiteral("庚7")), QString());
}

}  // namespace
