// The main Su layout: block walks, the page model's column positions, the
// recursive placement's connectors, the page-full handling and the driver,
// on the numbers of SuLayoutPage.
#include <gtest/gtest.h>

#include <climits>

#include "SuLayoutPage.h"
#include "booktext/PageMaps.h"
#include "print/PrintRX.h"
#include "pages/GenerationBlocks.h"
#include "vertical/SuLayoutDriver.h"
#include "vertical/SuPageFull.h"
#include "vertical/SuPlacement.h"

namespace {

struct BlockCase {
  const char* what;
  std::vector<SuBlock> (*walk)(int, int);
  int start;
  int end;
  std::vector<SuBlock> expected;
};

TEST(SuGenerationBlocks, RunsAreCutIntoBlocksOfFiveGenerations) {
  const BlockCase cases[] = {
      {"disjoint 1-12", &SuDisjointBlocks, 1, 12, {{1, 5}, {6, 10}, {11, 12}}},
      {"five-generation 1-12", &SuFiveGenerationBlocks, 1, 12, {{1, 5}, {5, 9}, {9, 12}}},
      {"one generation", &SuDisjointBlocks, 3, 3, {{3, 3}}},
      {"exactly five", &SuFiveGenerationBlocks, 1, 5, {{1, 5}}},
      {"start beyond the end", &SuDisjointBlocks, 7, 4, {{7, 4}}},
      // Near the top of int the walk ends instead of wrapping round.
      {"disjoint to the last int", &SuDisjointBlocks, INT_MAX - 7, INT_MAX,
       {{INT_MAX - 7, INT_MAX - 3}, {INT_MAX - 2, INT_MAX}}},
      {"five-generation to the last int", &SuFiveGenerationBlocks, INT_MAX - 6, INT_MAX,
       {{INT_MAX - 6, INT_MAX - 2}, {INT_MAX - 2, INT_MAX}}},
  };
  for (const BlockCase& c : cases) EXPECT_EQ(c.walk(c.start, c.end), c.expected) << c.what;
}

struct ColumnCase {
  const char* what;
  bool cancelLineage;
  bool front;
  SuBands<int> cursors;
  int generation;
  int expected;
};

TEST_F(SuLayoutPage, NextColumnStandsLeftOfItsBandAndTheBandsBelow) {
  const ColumnCase cases[] = {
      {"empty front page: the right start", false, true, {}, 1, 485},
      {"empty back page: the right start", false, false, {}, 1, 465},
      {"empty page without generation labels: the plain origin", true, true, {}, 1, 30 + 500 + 20 + 12},
      {"next band-1 column: one member spacing left", false, true, {430, 0, 0, 0, 0}, 1, 390},
      {"band 3 ignores band 1 and 2", false, true, {300, 200, 0, 0, 0}, 3, 495 - 40},
      {"band 2 stays left of band 4", false, true, {430, 420, 0, 350, 0}, 2, 310},
  };
  for (const ColumnCase& c : cases) {
    g.cancelLineage = c.cancelLineage;
    Context();
    SuBands<int> cursors = c.cursors;
    EXPECT_EQ(run->page.NextColumnX(c.generation, 1, c.front, cursors), c.expected) << c.what;
  }
}

TEST_F(SuLayoutPage, ChildrenAreJoinedToTheirFatherAndToEachOther) {
  const SuBlockState block = PlaceFather();
  // 子一 below his father at the page's first column: from the father's band
  // (75 + 12 + 5) to 8 below his own band top (75 + 136 + 3 + 5); 孙 the same
  // one band lower; 子二 left of every column of bands 2-5 (430 - 40): a bar 15
  // above his band from 子一's column and a drop to 8 below the band top.
  EXPECT_EQ(Lines(), QStringList({"485,92-485,219", "485,228-485,355", "485,196-390,196", "390,196-390,219"}))
      << rs.Dump().toStdString();
  EXPECT_EQ(run->sequence.pages.back().members, QStringList({"父", "子一", "孙", "子二"}));
  EXPECT_EQ(block.columnX, 390);
}

TEST_F(SuLayoutPage, APageFullWithNothingCarriedStartsExactlyOnePage) {
  LayOutOrder();
  SuLayoutContext& c = Context();
  CSuPageFull pageFull(c, SuMainPageFullPolicy(s));
  SuBlockState block;
  block.blockStart = 1;
  block.front = true;
  // Bands 2 to 5 end with a member that has a further sibling.
  for (size_t k = 1; k < 5; ++k) block.bandItems[k] = Item(QStringLiteral("子一"));
  run->page.bandPageStart.fill(300);
  SuBands<QString> carried;
  int x = 99;
  rs.Clear();
  pageFull.Flush(block, carried, QStringLiteral("子一"), 2, x);

  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 1u) << rs.Dump().toStdString();
  EXPECT_EQ(run->sequence.pageCounter, 2);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_FALSE(heads[0].front);
  EXPECT_TRUE(heads[0].openedByFlush);
  EXPECT_FALSE(heads[0].full);
  // The open sibling lines run from the band page start to the page's edge
  // (30 + 38) at 15 above the bands 2 to 5.
  EXPECT_EQ(Lines(), QStringList({"300,196-68,196", "300,332-68,332", "300,468-68,468", "300,604-68,604"}));
  // The new back page: empty bands at its right start + 10.
  EXPECT_FALSE(block.front);
  EXPECT_EQ(block.cursors, (SuBands<int>{475, 475, 475, 475, 475}));
  EXPECT_EQ(block.leftmostX, 465);
  EXPECT_EQ(block.columnX, 0);
  EXPECT_EQ(x, 0);
  EXPECT_FALSE(run->pageFull);
}

TEST_F(SuLayoutPage, ATextThatCanNeverFitStopsTheRunWithAMessage) {
  LayOutOrder();
  g.cancelLineage = true;  // the body that places every carried text before it returns
  SuLayoutContext& c = Context(1, QStringLiteral("photoColumn"));
  CSuPageFull pageFull(c, SuMainPageFullPolicy(s));
  SuBlockState block;
  block.blockStart = 1;
  SuBands<QString> carried;
  carried[1] = QStringLiteral("很长的文字");
  int x = 0;
  rs.Clear();
  pageFull.Flush(block, carried, QStringLiteral("子一"), 2, x);
  // The first page places part of it, the second places nothing: stop.
  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 2u);
  EXPECT_TRUE(run->sequence.aborted);
  EXPECT_EQ(run->sequence.abortMessage, QStringLiteral("内容无法排入页面，打印已停止！"));
}

TEST_F(SuLayoutPage, TheFirstMemberOfEveryBlockOpensAPage) {
  LayOutOrder();
  SuLayoutContext& c = Context(0);
  run->sequence.pages.clear();
  PrintRecordMap map;
  map.AddMemberOfItem(family.tree, Item(QStringLiteral("父")));
  CSuLayoutDriver driver(c);
  driver.LayOutBlock(map.Generation(1), {1, 5});
  driver.LayOutBlock(map.Generation(1), {1, 5});
  ASSERT_EQ(run->sequence.pages.size(), 2u);
  for (const SuPageLog& page : run->sequence.pages) EXPECT_EQ(page.members.first(), QStringLiteral("父"));
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_TRUE(heads[0].full);
  EXPECT_TRUE(heads[0].front);
  EXPECT_FALSE(heads[1].front);
}

struct TopPageCase {
  const char* what;
  bool frontSideFirst;
  int counter;
  int expected;
};

TEST_F(SuLayoutPage, TheTopPageNumberIsTheNumberPrintedOnThePage) {
  const TopPageCase cases[] = {
      {"正面, counter 3, start 10", true, 3, 12},
      {"反面, counter 3, start 10: the page printed 11", false, 3, 11},
  };
  for (const TopPageCase& t : cases) {
    s.layoutChoice = 0;
    s.topPageNumber = true;
    s.startPageNumber = 10;
    s.frontSideFirst = t.frontSideFirst;
    PlaceFather(t.counter);
    EXPECT_EQ(run->pageRefMap.at(QStringLiteral("父")), t.expected) << t.what;
    EXPECT_EQ(run->sequence.PrintedPageNumber(), t.expected) << t.what;
  }
}

TEST_F(SuLayoutPage, ASmallFiveMarkWithoutAKnownPageIsLeftOut) {
  LayOutOrder();
  s.layoutChoice = 3;
  s.runStartGeneration = 1;
  family.tree.Config().m_strPageNumerals = QStringLiteral("0");
  family.tree.Config().m_strDifferColor = QStringLiteral("1");
  SuLayoutContext& c = Context();
  const SuPlacementPolicy policy = SuMainPlacementPolicy(c);
  int g = 0;
  // 子一 heads the block starting at generation 2; no layout pass recorded him.
  const QString unknown = policy.text(QStringLiteral("子一"), 2, g).value_or(QString());
  EXPECT_EQ(g, 2);
  EXPECT_FALSE(unknown.contains(u'承')) << unknown.toStdString();
  EXPECT_FALSE(unknown.contains(QStringLiteral("-1")));
  run->memberPages.Add(QStringLiteral("子一"), 3);
  run->memberPages.Add(QStringLiteral("子一"), 4);
  const QString known = policy.text(QStringLiteral("子一"), 2, g).value_or(QString());
  EXPECT_TRUE(known.contains(QStringLiteral("承3页"))) << known.toStdString();
}

}  // namespace

namespace {

struct BriefCase {
  const char* what;
  bool recorded;  // a layout pass recorded the father's page
  bool layoutPass;
  int blockStart;
  const char* expected;
};

TEST_F(SuLayoutPage, TheBriefLineageShortensTheBandsThatCarryPageReferences) {
  const BriefCase cases[] = {
      {"first band, the father's page known: the name and its lineage", true, false, 2, "[子一]T父长子"},
      {"first band, no page known: the same text, no page", false, false, 2, "[子一]T父长子"},
      {"fifth band with children: the name alone", true, false, -2, "[子一]T"},
  };
  for (const BriefCase& c : cases) {
    pages.m_pageMap.clear();
    if (c.recorded) CPageMaps(pages, family.tree).RecordMemberPage(QStringLiteral("父"), 7);
    s.printMode = 8;
    s.layoutChoice = 0;
    g.layoutPass = c.layoutPass;
    SuLayoutContext& ctx = Context();
    const SuPlacementPolicy policy = SuMainPlacementPolicy(ctx);
    EXPECT_EQ(policy.draw, &CSuColumns::DrawMemberColumnPaged) << c.what;
    EXPECT_EQ(policy.raise, 48) << c.what;
    int gene = 0;
    EXPECT_EQ(policy.text(QStringLiteral("子一"), c.blockStart, gene).value_or(QString()), QString::fromUtf8(c.expected))
        << c.what;
  }
}

TEST_F(SuLayoutPage, ABriefLineageLayoutPassRecordsEveryMemberItPlaces) {
  s.printMode = 7;
  g.layoutPass = true;
  SuLayoutContext& ctx = Context(3);
  const SuPlacementPolicy policy = SuMainPlacementPolicy(ctx);
  int gene = 0;
  for (const char* name : {"父", "子一", "孙"}) policy.text(QString::fromUtf8(name), 1, gene);
  for (const char* name : {"父", "子一", "孙"}) {
    const QString member = QString::fromUtf8(name);
    std::optional<int> page;
    for (const auto& [key, entry] : pages.m_pageMap[family.tree.GetMemberGene(member)])
      if (entry.member == member) page = entry.page;
    EXPECT_EQ(page, std::optional<int>(3)) << name;
  }
}

}  // namespace

namespace {

// Two brothers at the top of the genealogy: the second joins the page of the
// first, and the driver writes his parent and rank over his column unless his
// record has no father text. (The recording flows draw no text, so every text
// call is the top text's.)
TEST_F(SuLayoutPage, AFurtherFirstBandColumnGetsItsTopTextWhenItHasAFather) {
  for (const char* father : {"陈氏", " "}) {
    family.Add(QStringLiteral("伯"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
    family.Add(QStringLiteral("叔"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
    Visit({QStringLiteral("伯"), QStringLiteral("叔")});
    s.topTextFontSize = 40;
    SuLayoutContext& c = Context(0);
    run->sequence.pages.clear();
    PrintRecordMap map;
    map.AddMemberOfItem(family.tree, Item(QStringLiteral("伯")));
    map.AddMemberOfItem(family.tree, Item(QStringLiteral("叔")))->father = QString::fromUtf8(father);
    rs.Clear();
    CSuLayoutDriver(c).LayOutBlock(map.Generation(1), {1, 5});
    ASSERT_EQ(run->sequence.pages.size(), 1u) << father;
    EXPECT_EQ(run->sequence.pages[0].members, QStringList({"伯", "叔"}));
    EXPECT_EQ(rs.Calls(QStringLiteral("text")).empty(), QString::fromUtf8(father).trimmed().isEmpty()) << father;
  }
}

}  // namespace

namespace {

// Nine brothers under one father, in a row up to the frame (or, on a spread,
// up to the fold and the sheet's edge): over each column after the first
// the driver writes the father and the rank, columns running left. Where the
// last column of a page or half stands near the frame the caption moves
// right to stay clear of it; moved onto the caption beside it, it may not
// stand, and that brother goes on the next half or page. Member spacings
// wide enough for their captions, in two or three columns (a father's name
// of three glyphs broken after two) or with the rank apart.
struct CaptionCase {
  const char* what;
  int foldCentre;  // 0: single pages
  int counter;     // the page counter before the block's first page
  bool rankApart;  // 顶部排行 on the main layout
  int titleCount;  // 题头换行字数
  int size;        // 题头字号
  int memberSpacing;
};

TEST_F(SuLayoutPage, CaptionsStandClearOfTheFrameAndOfEachOther) {
  family.Add(QStringLiteral("陈大父"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
  QStringList sons;
  for (const char* son : {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬"}) {
    sons << QString::fromUtf8(son);
    family.Add(sons.back(), QStringLiteral("男"), QStringLiteral("陈大父")).gene = QStringLiteral("2");
  }
  const CaptionCase cases[] = {
      {"two columns, front page", 0, 0, false, 3, 120, 25},
      {"two columns, back page", 0, 1, false, 3, 120, 25},
      {"three columns, front page", 0, 0, false, 2, 80, 20},
      {"three columns, back page", 0, 1, false, 2, 80, 20},
      {"one column and the rank apart", 0, 0, true, 3, 40, 20},
      {"two columns at the fold", 220, 0, false, 3, 120, 10},
      {"three columns at the fold", 200, 0, false, 2, 60, 20},
      {"two columns at the sheet's left edge", 280, 0, false, 3, 80, -5},
  };
  for (const CaptionCase& c : cases) {
    family.tree.Config().m_nTitleCount = c.titleCount;
    g.brotherDiffer = c.memberSpacing;
    g.foldCentre = c.foldCentre;
    s.topTextFontSize = c.size;
    s.topRank = c.rankApart;
    s.layoutChoice = c.rankApart ? 0 : 1;
    Visit(sons);
    SuLayoutContext& context = Context(c.counter);
    run->sequence.pages.clear();
    heads.clear();
    PrintRecordMap map;
    for (const QString& son : sons) map.AddMemberOfItem(family.tree, Item(son));
    rs.Clear();
    SuDriverPolicy policy = SuDriverPolicyFor(0);
    policy.foldRule = c.foldCentre != 0;
    CSuLayoutDriver(context, policy).LayOutBlock(map.Generation(2), {2, 6});

    QStringList placed;
    for (const auto& page : run->sequence.pages) placed << page.members;
    EXPECT_EQ(placed, sons) << c.what;
    // The glyph cells of the captions, page by page, in points: squares as
    // wide as the glyphs are set apart.
    struct Cell {
      size_t page;
      QRectF box;
      QString text;
    };
    std::vector<Cell> cells;
    size_t page = 0;
    for (const RecordedCall& call : *rs.log) {
      if (call.op == u"begin-page") ++page;
      if (call.op != u"text") continue;
      const double em = call.font.emSize * 72 / 600, side = em * call.font.horizontalScale;
      const QPointF at = call.points.front() * 72 / 600;
      const double top = call.anchor == TextAnchor::Baseline ? at.y() - 0.88 * em : at.y();
      cells.push_back({page, QRectF(at.x(), top, side, side), call.text});
    }
    ASSERT_EQ(page, heads.size()) << c.what;
    for (size_t i = 0; i < cells.size(); ++i) {
      const Cell& a = cells[i];
      const bool front = c.foldCentre ? a.box.left() > c.foldCentre : heads.at(a.page - 1).front;
      EXPECT_GE(a.box.left(), g.ClearLeft(front)) << c.what << ": " << a.text.toStdString() << " at " << a.box.left();
      for (size_t j = i + 1; j < cells.size(); ++j) {
        const Cell& b = cells[j];
        const QRectF common = a.box.intersected(b.box);
        EXPECT_FALSE(a.page == b.page && common.width() > 0.01 && common.height() > 0.01)
            << c.what << ": " << a.text.toStdString() << " at " << a.box.left() << " and " << b.text.toStdString()
            << " at " << b.box.left() << " on page " << a.page;
      }
    }
  }
}

}  // namespace
