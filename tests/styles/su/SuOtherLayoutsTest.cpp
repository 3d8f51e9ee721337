// The layout choices besides the main ones (资料分支 2, 资料简单 4, 欧式资料 5,
// 世代 6, 横排 7, 简单外框 8): the decision each makes its own way, on the
// numbers of SuLayoutPage (front right start 485, member spacing 40).
#include <gtest/gtest.h>

#include "SuLayoutPage.h"
#include "print/PrintRX.h"
#include "vertical/SuLayoutDriver.h"
#include "vertical/SuLayoutPolicies.h"

namespace {

class SuOtherLayouts : public SuLayoutPage {
 protected:
  // Two brothers at the top of the genealogy before 父's family, all laid
  // out in the tree's order.
  void AddBrothers() {
    family.Add(QStringLiteral("伯"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
    family.Add(QStringLiteral("叔"), QStringLiteral("男"), QStringLiteral("陈氏")).gene = QStringLiteral("1");
    Visit({QStringLiteral("父"), QStringLiteral("子一"), QStringLiteral("孙"), QStringLiteral("子二"),
           QStringLiteral("伯"), QStringLiteral("叔")});
  }
  // Lays the block starting at generation 1 out from these first-generation
  // members with the driver of the layout choice.
  void LayOut(int choice, std::initializer_list<const char*> members, int counter = 0) {
    s.layoutChoice = choice;
    SuLayoutContext& c = Context(counter);
    c.hooks.drawOuDataRules = [this](CPrintRX&, bool, int x) { rules.push_back(x); };
    c.hooks.walkOuData = [this](SuLayoutContext& ctx, SuBlockState& block, const TreeItem* lead) {
      walks.push_back({ctx.tree.GetItemMemberName(lead->text), int(ctx.run.sequence.pages.size()), block.ouDataX});
    };
    run->sequence.pages.clear();
    heads.clear();
    PrintRecordMap map;
    for (const char* name : members) map.AddMemberOfItem(family.tree, Item(QString::fromUtf8(name)));
    rs.Clear();
    CSuLayoutDriver(c).LayOutBlock(map.Generation(1), {1, 5});
  }
  // Hands a full page of 父's family (page counter 1, front) to the
  // page-full handling of the layout choice, at `name` of generation 2.
  SuBlockState FlushPage(int choice, SuBands<QString>& carried, const QString& name,
                         const QString& overflowAt = QString(), bool openSiblingLines = false) {
    LayOutOrder();
    s.layoutChoice = choice;
    SuLayoutContext& c = Context(1, overflowAt);
    SuLayoutPolicies policies = SuLayoutPoliciesFor(c);
    CSuPageFull pageFull(c, policies.pageFull);
    SuBlockState block;
    block.blockStart = 1;
    if (openSiblingLines)
      for (size_t k = 1; k < 5; ++k) block.bandItems[k] = Item(QStringLiteral("子一"));
    run->page.bandPageStart.fill(300);
    rs.Clear();
    heads.clear();
    int x = 0;
    pageFull.Flush(block, carried, name, 2, x);
    return block;
  }
  QStringList FirstMembers() const {
    QStringList first;
    for (const SuPageLog& page : run->sequence.pages) first << (page.members.isEmpty() ? QString() : page.members.first());
    return first;
  }

  struct Walk {
    QString lead;
    int pages = 0;  // pages started before the data stage
    int entryX = 0;
  };
  std::vector<int> rules;
  std::vector<Walk> walks;
};

TEST_F(SuOtherLayouts, OuDataStartsWhereTheTreeStageLeftRoom) {
  struct Case {
    const char* what;
    int leftmostX;
    bool framePage;
    int entryX;
  };
  const Case cases[] = {
      {"299 points: a page of the frame alone, from its start", 299, true, 0},
      {"300 points: the same page, 20 points left of the tree", 300, false, 280},
      {"a tree left at the right start: right of it under the rules", 485, false, 547},
  };
  for (const Case& t : cases) {
    s.layoutChoice = 5;
    SuLayoutContext& c = Context(1);
    rules.clear();
    c.hooks.drawOuDataRules = [this](CPrintRX&, bool front, int x) {
      EXPECT_TRUE(front);
      rules.push_back(x);
    };
    SuBlockState block;
    block.blockStart = 1;
    block.leftmostX = t.leftmostX;
    heads.clear();
    CSuLayoutDriver(c).StartOuDataStage(block);
    EXPECT_EQ(block.ouDataX, t.entryX) << t.what;
    EXPECT_EQ(run->sequence.pageCounter, t.framePage ? 2 : 1) << t.what;
    ASSERT_EQ(heads.size(), t.framePage ? 1u : 0u) << t.what;
    if (t.framePage) {
      EXPECT_TRUE(heads[0].frameOnly) << t.what;
      EXPECT_FALSE(heads[0].front) << t.what;
      EXPECT_TRUE(rules.empty()) << t.what;
    } else {
      EXPECT_EQ(rules, std::vector<int>{t.entryX}) << t.what;
    }
  }
}

TEST_F(SuOtherLayouts, OuDataGivesEveryFirstGenerationMemberPagesOfHisOwn) {
  AddBrothers();
  LayOut(5, {"伯", "父", "叔"});
  ASSERT_GE(run->sequence.pages.size(), 3u);
  EXPECT_EQ(FirstMembers(), QStringList({"伯", "父", "叔"}));
  EXPECT_EQ(run->sequence.pages[1].members, QStringList({"父", "子一", "孙", "子二"}));
  // Each member's data follows his own tree stage, on his page.
  ASSERT_EQ(walks.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(walks[i].lead, FirstMembers()[int(i)]);
    EXPECT_EQ(walks[i].pages, int(i) + 1);
    EXPECT_EQ(walks[i].entryX, rules[i]);
  }
  // Every page the driver opens draws the generation labels.
  for (const SuPageHead& head : heads) EXPECT_TRUE(head.full);
}

TEST_F(SuOtherLayouts, OnlyThePlacersThatLookForTheStopMemberEndTheBlockAtHim) {
  struct Case {
    const char* what;
    int choice;
    bool cancelLineage;
    QStringList placed;
  };
  const Case cases[] = {
      {"欧式资料: every member still gets his pages", 5, false, {"伯", "叔"}},
      {"资料简单 without generation labels stops at him", 4, true, {"伯"}},
      {"资料简单 with them places the whole block", 4, false, {"伯", "叔"}},
  };
  AddBrothers();
  family.tree.Config().m_nPrintName = 1;
  family.tree.Config().m_strMemberNameLabel = QStringLiteral("伯");
  for (const Case& t : cases) {
    g.cancelLineage = t.cancelLineage;
    LayOut(t.choice, {"伯", "叔"});
    QStringList placed;
    for (const SuPageLog& page : run->sequence.pages) placed += page.members;
    EXPECT_EQ(placed, t.placed) << t.what;
  }
}

// Each row of the horizontal layout ends 40 points right of where it starts
// (孙's 60 further); a row asked to start at 0 starts at 100.
TEST_F(SuOtherLayouts, RowsArePlacedAsColumnsAreButToTheRight) {
  LayOutOrder();
  s.layoutChoice = 7;
  SuLayoutContext& c = Context(1);
  SuLayoutPolicies policies = SuLayoutPoliciesFor(c);
  SuBlockState block;
  block.blockStart = 1;
  block.lastGeneration = 1;
  std::vector<std::pair<QString, int>> starts;
  std::vector<int> rightmost;  // the line of descent's rightmost end as each row begins
  policies.placement.drawRow = [&](const SuColumnInput& in, SuColumnState& state) {
    starts.push_back({in.name, state.cursor});
    rightmost.push_back(block.leftmostX);
    state.cursor = (state.cursor == 0 ? 100 : state.cursor) + 40 + (in.name == u"孙" ? 60 : 0);
  };
  CSuPageFull pageFull(c, policies.pageFull);
  CSuPlacement placement(c, policies.placement, pageFull);
  placement.Place(Item(QStringLiteral("父")), block, block.carried);

  // The first child starts where his father did; 子二 one member spacing
  // right of the rightmost row of his band and the bands below (孙's, 200).
  const std::vector<std::pair<QString, int>> expected{{"父", 0}, {"子一", 0}, {"孙", 0}, {"子二", 240}};
  EXPECT_EQ(starts, expected);
  // Down a line of descent the rightmost row end is kept, not the leftmost.
  EXPECT_EQ(rightmost, (std::vector<int>{0, 140, 140, 200}));
  EXPECT_EQ(block.cursors, (SuBands<int>{140, 280, 200, 0, 0}));
  EXPECT_EQ(block.leftmostX, 280);
  EXPECT_EQ(block.columnCount, 1);
  // A band's first row starts from the front margin, not from a right start.
  EXPECT_EQ(run->page.bandPageStart[2], 30);
  EXPECT_TRUE(Lines().isEmpty()) << "rows have no connectors";
}

// The member who goes on after a row is the next one printed: when the run
// ends with 子一's generation, his son 孙 is never placed, and whether 子二
// still fits is asked of 子二's band, not of 孙's empty one. Rows as above,
// 子一's row as wide as the case says.
TEST_F(SuOtherLayouts, TheNextRowAfterTheRunsLastGenerationStaysInsideTheFrame) {
  struct Case {
    const char* what;
    int runEnd;
    int sonRowWidth;  // 子一's row
    std::vector<QStringList> pages;
  };
  const Case cases[] = {
      {"孙 printed: 子二 after him has no room left", 12, 360, {{"父", "子一", "孙"}, {"子二"}}},
      {"孙 past the run: 子二 has no room beside 子一", 2, 360, {{"父", "子一"}, {"子二"}}},
      {"孙 past the run: 子二 has room beside 子一", 2, 100, {{"父", "子一", "子二"}}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    LayOutOrder();
    s.layoutChoice = 7;
    s.runEndGeneration = t.runEnd;
    SuLayoutContext& c = Context(1);
    SuLayoutPolicies policies = SuLayoutPoliciesFor(c);
    SuBlockState block;
    block.blockStart = 1;
    block.lastGeneration = 1;
    std::vector<std::pair<QString, int>> starts;
    policies.placement.drawRow = [&](const SuColumnInput& in, SuColumnState& state) {
      starts.push_back({in.name, state.cursor});
      const int start = state.cursor == 0 || state.cursor == kSuRowRestart ? 100 : state.cursor;
      state.cursor = start + (in.name == u"子一" ? t.sonRowWidth : 40);
    };
    CSuPageFull pageFull(c, policies.pageFull);
    CSuPlacement placement(c, policies.placement, pageFull);
    placement.Place(Item(QStringLiteral("父")), block, block.carried);

    std::vector<QStringList> pages;
    for (const SuPageLog& page : run->sequence.pages) pages.push_back(page.members);
    EXPECT_EQ(pages, t.pages);
    for (const auto& [name, start] : starts)
      EXPECT_TRUE(start == kSuRowRestart || start < c.RowRoomLimit())
          << name.toStdString() << "'s row starts at " << start;
  }
}

// The same after a full page: a text carried on in band 2 that ends near the
// right edge leaves 子二 no room there, while 孙's band 3 is empty (as the
// first case shows: he needs no further page).
TEST_F(SuOtherLayouts, ARowsPageAfterTheRunsLastGenerationAsksRoomOfTheNextPrintedMember) {
  struct Case {
    const char* what;
    int runEnd;
    int pages;
  };
  const Case cases[] = {
      {"孙 goes on in his empty band", 12, 2},
      {"孙 past the run: 子二 goes on a page of his own", 2, 3},
  };
  for (const Case& t : cases) {
    s.runEndGeneration = t.runEnd;
    SuBands<QString> carried;
    carried[1] = QString(90, u'文');
    const SuBlockState block = FlushPage(7, carried, QStringLiteral("子一"));
    EXPECT_FALSE(run->sequence.aborted) << t.what;
    EXPECT_EQ(carried, SuBands<QString>{}) << t.what;
    EXPECT_EQ(run->sequence.pageCounter, t.pages) << t.what;
    if (t.pages == 2) {
      EXPECT_GT(block.cursors[1] + s.MemberSpacing(), context->RowRoomLimit()) << t.what;
    }
  }
}

TEST_F(SuOtherLayouts, AFirstBornInTheSimpleFrameNeedsAHundredPointsMore) {
  // A page 320 wide: the first column stands at 320 - 15 + 40 - 60 = 285 and
  // 伯's column ends at 200; 叔 would start at 200, right of the limit
  // 30 + 38 + 2 x 40 = 148 but not of 248.
  g.page.frameWidth = 320;
  AddBrothers();
  for (const char* word : {"行二", "行一"}) {
    family.tree.theMemberMap[QStringLiteral("叔")].listnum_name = QString::fromUtf8(word);
    LayOut(8, {"伯", "叔"});
    const bool firstBorn = QString::fromUtf8(word) == u"行一";
    EXPECT_EQ(FirstMembers(), firstBorn ? QStringList({"伯", "叔"}) : QStringList({"伯"})) << word;
    ASSERT_FALSE(heads.empty());
    EXPECT_TRUE(heads[0].firstOfRun) << word;
    EXPECT_EQ(heads[0].parentName, QStringLiteral("陈氏")) << "the run's first generation: the father text";
    if (firstBorn) {
      ASSERT_EQ(heads.size(), 2u);
      EXPECT_FALSE(heads[1].firstOfRun);
      EXPECT_FALSE(heads[1].full);
    }
  }
}

TEST_F(SuOtherLayouts, TheFirstPageOfADataBranchRunStandsItsColumnLeftOfTheRightStart) {
  LayOutOrder();
  LayOut(2, {"父"});
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_TRUE(heads[0].firstOfRun);
  EXPECT_TRUE(heads[0].full);
  EXPECT_EQ(heads[0].parentName, QStringLiteral("陈氏"));
  EXPECT_EQ(heads[0].pageStartKind, 1);
  EXPECT_EQ(heads[0].layoutChoice, 2);
  // 485 + 40 - 60: band 1's page start is the column's x.
  EXPECT_EQ(run->page.bandPageStart[0], 465);
  EXPECT_EQ(run->pageStartKind, 0);
}

TEST_F(SuOtherLayouts, TheJoinedTopTextIsWrittenWhateverPrintKuangSays) {
  struct Case {
    int choice;
    bool topText;
  };
  AddBrothers();
  for (const Case t : {Case{2, true}, Case{4, true}, Case{6, true}, Case{8, false}}) {
    family.tree.Config().m_nPrintKuang = 1;
    s.topTextFontSize = 40;
    s.topPageNumber = true;
    LayOut(t.choice, {"伯", "叔"});
    ASSERT_EQ(run->sequence.pages.size(), 1u) << t.choice;
    // The recording flows draw no text: every text drawn is the top text (one
    // call per column of it), never a top page number.
    const auto texts = rs.Calls(QStringLiteral("text"));
    EXPECT_EQ(!texts.empty(), t.topText) << t.choice << rs.Dump().toStdString();
    for (const RecordedCall& call : texts) EXPECT_FALSE(!call.text.isEmpty() && call.text.front().isDigit()) << t.choice;
  }
}

TEST_F(SuOtherLayouts, OnlyTheGenerationLayoutDrawsConnectorsOnTheFullPage) {
  struct Case {
    int choice;
    int lines;
  };
  for (const Case t : {Case{2, 0}, Case{6, 4}, Case{8, 0}, Case{4, 0}, Case{7, 0}}) {
    SuBands<QString> carried;
    const SuBlockState block = FlushPage(t.choice, carried, QStringLiteral("子一"), QString(), true);
    EXPECT_EQ(Lines().size(), t.lines) << t.choice;
    EXPECT_EQ(run->sequence.pageCounter, 2) << t.choice;
    ASSERT_EQ(heads.size(), 1u) << t.choice;
    // The rows draw every page with the front frame and never turn the side.
    EXPECT_EQ(heads[0].front, t.choice == 7) << t.choice;
    EXPECT_EQ(block.front, t.choice == 7) << t.choice;
    EXPECT_FALSE(run->pageFull);
  }
}

TEST_F(SuOtherLayouts, ACarriedTextEndingAtTheLeftEdgeAsksForAFurtherPageForAMemberGoingOnBelow) {
  // A page 60 wide: the carried column of band 2 ends left of the back
  // page's limit, though all of it fits. After 子一 his son 孙 goes on in
  // band 3 and gets a further page (the generation layout for want of
  // room, not for the full page), set on it whatever room it has: a fresh
  // page is all a page gives. 子二 ends
  // the block: the next block opens its own page, and a page turned for it
  // would stay blank.
  struct Case {
    const char* name;
    int choice;
    int pages;
  };
  g.page.frameWidth = 60;
  for (const Case t : {Case{"子一", 2, 3}, Case{"子一", 6, 3}, Case{"子一", 8, 3}, Case{"子二", 2, 2},
                       Case{"子二", 6, 2}, Case{"子二", 8, 2}}) {
    SuBands<QString> carried;
    carried[1] = QStringLiteral("文字");
    FlushPage(t.choice, carried, QString::fromUtf8(t.name));
    EXPECT_FALSE(run->sequence.aborted) << t.name << t.choice;
    EXPECT_EQ(run->sequence.pageCounter, t.pages) << t.name << t.choice;
    EXPECT_EQ(carried, SuBands<QString>{}) << t.name << t.choice;
  }
}

TEST_F(SuOtherLayouts, ACarriedTextThatNeverFitsStopsTheRun) {
  struct Case {
    int choice;
    bool cancelLineage;
    const char* flow;
  };
  for (const Case t : {Case{2, false, "photoColumn"}, Case{6, false, "photoColumn"}, Case{8, false, "fixedFont"},
                       Case{4, true, "photoColumn"}, Case{4, false, "photoColumn"}}) {
    g.cancelLineage = t.cancelLineage;
    SuBands<QString> carried;
    carried[1] = QStringLiteral("很长的文字");
    FlushPage(t.choice, carried, QStringLiteral("子一"), QString::fromUtf8(t.flow));
    EXPECT_TRUE(run->sequence.aborted) << t.choice;
    EXPECT_EQ(run->sequence.abortMessage, QStringLiteral("内容无法排入页面，打印已停止！")) << t.choice;
    EXPECT_LE(run->sequence.pageCounter, 3) << t.choice;
  }
}

}  // namespace
