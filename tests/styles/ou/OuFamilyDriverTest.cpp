// The family pages (家族版式) over the column page of OuColumnPage, whose
// flows draw nothing: the walk from the selected member, the member's block
// and his spouses' (places 0, 1, 2) with their titles and rules, 隐藏失考 and
// entries the genealogy does not hold, the stop member, and the header and
// block moving to the next page when the page has no room.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <deque>

#include "OuColumnPage.h"
#include "booktext/BookPageRecords.h"
#include "styles/ou/OuBookRun.h"
#include "styles/ou/OuFamilyDriver.h"
#include "styles/ou/OuNameColumns.h"
#include "styles/ou/OuPageRun.h"
#include "styles/ou/OuTitleColumns.h"

namespace {

class OuFamilyDriverTest : public OuColumnPage {
 protected:
  // Prints from the member selected (none: nothing selected) and returns the
  // blocks begun on each page.
  std::vector<QStringList> Print(const char* start) {
    family.Select(QString::fromUtf8(start));
    config.m_nPrintAdobe = 1;
    drawn.clear();
    rs.Clear();
    OuColumnContext columns = Context();
    if (!flowSteps.empty()) columns.draws.ou = ScriptedFlow();
    OuPageRun run(rs.surface, family.tree, values, config);
    run.decorations = OuDecorations{};
    // The frames only note the generation they are given.
    const OuDecorationDraw frame = [this](OuPageRun&, int generation) {
      OuDrawn d;
      d.routine = QStringLiteral("frame");
      d.x = generation;
      drawn.push_back(d);
    };
    run.decorations.family = {{QStringLiteral("front"), frame}, {QStringLiteral("back"), frame}};
    run.StartRun();
    const OuBiographies biographies(family.tree, run.config, run.values, 6);
    places.clear();
    OuFamilyDriver driver(run, columns, biographies, pages, places);
    opened = driver.PrintFamily(family.tree.Tree().GetSelectedItem());
    if (opened) run.CloseLastPage();
    aborted = run.sequence.abortMessage;
    stopped = driver.stopWalk;
    std::vector<QStringList> blocks;
    for (const BookPageLog& page : run.sequence.pages) blocks.push_back(page.members);
    return blocks;
  }

  // What was drawn, in order: F<generation> for a frame, H<label> for a
  // generation header, the bracketed name of a name column, t:<text> for a
  // title column.
  QString Events() const {
    QStringList out;
    for (const OuDrawn& d : drawn) {
      if (d.routine == u"frame") out << QStringLiteral("F%1").arg(d.x);
      else if (d.routine == u"cell") out << u'H' + d.text;
      else if (d.routine == u"full") out << d.text;
      else if (d.routine == u"faceOu") out << QStringLiteral("t:") + d.text;
    }
    return out.join(u' ');
  }
  QStringList Titles() const {
    QStringList out;
    for (const OuDrawn& d : drawn)
      if (d.routine == u"faceOu") out << d.text;
    return out;
  }
  // The separator rules (10 wide) by x, points.
  std::vector<int> Separators() const {
    std::vector<int> xs;
    for (const RecordedCall& call : rs.Calls(QStringLiteral("line")))
      if (call.pen && call.pen->width == 10) xs.push_back(qRound(call.points[0].x() * 72 / 600));
    return xs;
  }

  // The member flow as scripted: each call ends at the next step's x (the x
  // of its last column) and reports the rest when `more`; past the script,
  // 40 points left of its x and done.
  struct FlowStep {
    int lastX;
    bool more;
  };
  OuColumnDraws::Flow ScriptedFlow() {
    return [this](CPrintRX&, FlowArgs a) {
      FlowStep step{a.x - 40, false};
      if (!flowSteps.empty()) {
        step = flowSteps.front();
        flowSteps.pop_front();
      }
      FlowOutcome out;
      out.code = step.more ? 2 : 0;
      out.remainder = step.more ? QStringLiteral("余下") : QString();
      out.result = step.lastX;
      return out;
    };
  }
  // The x a four-glyph name's block leaves after a flow that ended at lastX.
  int LastXLeaving(int x) {
    const OuColumnContext c = Context();
    return x - (c.BodyHalfGlyph() + values.itemSpacing - 5);
  }
  int Threshold(bool front) { return Context().PageFullThreshold(front); }

  void AddSpouses() {
    family.AddSpouse(QStringLiteral("司马德一"), QStringLiteral("王氏"), QStringLiteral("1"));
    family.AddSpouse(QStringLiteral("司马德一"), QStringLiteral("李氏"), QStringLiteral("2")).name1 =
        QStringLiteral("侧室");
    family.tree.m_spouseOrderWords = {{1, QStringLiteral("原配")}, {2, QStringLiteral("继配")}};
  }

  PrintConfig config;
  BookPageRecords pages;
  std::vector<OuMemberPlace> places;
  std::deque<FlowStep> flowSteps;
  bool opened = false;
  QString aborted;
  bool stopped = false;
};

// With the spouses listed a member with two spouses gets three blocks
// (places 0, 1, 2): the spouse blocks carry their appellation or order word
// as title. 取消配偶竖线 leaves one rule after each member's group; without
// the list every member has one block and the box leaves no rule at all.
TEST_F(OuFamilyDriverTest, SpouseBlocksFollowTheMemberWithRulesByPlace) {
  AddSpouses();
  flowReturn = -40;
  const struct {
    const char* wifeList;
    bool noSpouseRule;
    std::vector<QStringList> blocks;
    size_t rules;
  } cases[] = {
      {"1", false, {{"司马德一", "王氏", "李氏", "司马文", "司马武"}}, 5},
      {"1", true, {{"司马德一", "王氏", "李氏", "司马文", "司马武"}}, 3},
      {"0", false, {{"司马德一", "司马文", "司马武"}}, 3},
      {"0", true, {{"司马德一", "司马文", "司马武"}}, 0},
  };
  for (const auto& c : cases) {
    config.m_strWifeList = QString::fromUtf8(c.wifeList);
    values.noSpouseRule = c.noSpouseRule;
    EXPECT_EQ(Print("司马德一"), c.blocks) << c.wifeList << c.noSpouseRule;
    EXPECT_EQ(Separators().size(), c.rules) << c.wifeList << c.noSpouseRule << rs.Dump().toStdString();
  }
  // The last case's rules stand 5 points left of each block's end; the
  // listed spouses' (first case) are titled, the name column without the
  // duplicate mark's rules.
  config.m_strWifeList = QStringLiteral("1");
  values.noSpouseRule = true;
  Print("司马德一");
  const QString events = Events();
  EXPECT_TRUE(events.contains(QStringLiteral("[王氏] t:原配 [李氏] t:侧室 H三世 [司马文]"))) << events.toStdString();
  EXPECT_TRUE(events.startsWith(QStringLiteral("F2 H二世 [司马德一]"))) << events.toStdString();
  ASSERT_EQ(places.size(), 5u);
  const std::vector<int> rules = Separators();
  ASSERT_EQ(rules.size(), 3u);
  // The rule after 李氏 stands left of her column, right of 司马文's header.
  EXPECT_LT(rules[0], places[2].x);
  EXPECT_GT(rules[0], places[3].x);
}

// The wife's order word for one spouse is the single wife word; a woman's
// husbands are titled by the husband word and the order list.
TEST_F(OuFamilyDriverTest, SpouseTitlesOfASingleWifeAndOfHusbands) {
  flowReturn = -40;
  config.m_strWifeList = QStringLiteral("1");
  family.tree.m_strWifeWord = QStringLiteral("配");
  family.tree.m_strHusbandWord = QStringLiteral("夫");
  family.tree.m_spouseOrderWords = {{2, QStringLiteral("继配")}};
  family.AddSpouse(QStringLiteral("司马文"), QStringLiteral("赵氏"), QStringLiteral("2"));
  struInfo& daughter = family.Add(QStringLiteral("司马芳"), QStringLiteral("女"), QStringLiteral("司马德一"));
  daughter.gene = QStringLiteral("3");
  family.AddSpouse(QStringLiteral("司马芳"), QStringLiteral("钱甲"), QStringLiteral("1"));
  family.AddSpouse(QStringLiteral("司马芳"), QStringLiteral("孙乙"), QStringLiteral("2"));
  family.AddSpouse(QStringLiteral("司马芳"), QStringLiteral("周丙"), QStringLiteral("3"));
  Print("司马德一");
  // The frames of the pages turned between the blocks left out.
  const QString events = Events().remove(QRegularExpression(QStringLiteral(" F\\d+")));
  EXPECT_TRUE(events.contains(QStringLiteral("[赵氏] t:配"))) << events.toStdString();
  EXPECT_TRUE(events.contains(QStringLiteral("[钱甲] t:夫 [孙乙] t:继配 [周丙] t:配"))) << events.toStdString();
}

// An entry the genealogy does not hold (the genealogy's own item when
// nothing is selected) and one that 隐藏失考 leaves out draw no block and
// record no page, yet their children are printed. The first frame names the
// first generation placed.
TEST_F(OuFamilyDriverTest, EntriesWithoutABlockStillLeadToTheirChildren) {
  flowReturn = -40;
  config.m_nPrintPage = 1;
  family.Add(QStringLiteral("失考"), QStringLiteral("男"), QStringLiteral("欧阳德一公")).gene = QStringLiteral("3");
  family.Add(QStringLiteral("欧阳续"), QStringLiteral("男"), QStringLiteral("失考")).gene = QStringLiteral("4");
  values.hideLost = true;
  QStringList blocks;
  for (const QStringList& page : Print("")) blocks += page;
  EXPECT_EQ(blocks, (QStringList{"陈德一", "司马德一", "司马文", "司马武", "欧阳德一公", "欧阳文", "欧阳全", "欧阳续"}));
  EXPECT_TRUE(Events().startsWith(QStringLiteral("F1 H一世 [陈德一]"))) << Events().toStdString();
  QStringList recorded;
  for (const auto& [generation, entries] : pages.m_pageMap)
    for (const auto& [key, entry] : entries) recorded << entry.member;
  EXPECT_TRUE(recorded.contains(QStringLiteral("欧阳续")));
  EXPECT_FALSE(recorded.contains(QStringLiteral("失考")));
  EXPECT_FALSE(recorded.contains(QStringLiteral("陈氏")));

  values.hideLost = false;
  blocks.clear();
  for (const QStringList& page : Print("")) blocks += page;
  EXPECT_TRUE(blocks.contains(QStringLiteral("失考")));

  // A branch's first frame carries its first generation, never 0.
  Print("司马德一");
  EXPECT_TRUE(Events().startsWith(QStringLiteral("F2 "))) << Events().toStdString();

  // The genealogy's name has no record: it gets no title column.
  drawn.clear();
  DrawMemberTitleColumnFamily(Context(), QStringLiteral("陈氏"), 5, true);
  EXPECT_TRUE(drawn.empty());
}

// Nothing follows the stop member: neither his children nor the siblings
// still waiting on the way back up.
TEST_F(OuFamilyDriverTest, TheStopMemberEndsTheWalk) {
  flowReturn = -40;
  config.m_nPrintName = 1;
  config.m_strMemberNameLabel = QStringLiteral("司马德一");
  EXPECT_EQ(Print(""), (std::vector<QStringList>{{"陈德一", "司马德一"}}));
  EXPECT_TRUE(stopped);
  config.m_nPrintName = 0;
  QStringList blocks;
  for (const QStringList& page : Print("")) blocks += page;
  EXPECT_EQ(blocks.size(), 7);
  EXPECT_FALSE(stopped);
}

// A new generation's header that leaves x at or left of the page-full
// threshold stays on its page and its first block starts the next one
// without a header of its own; when x is already there before the header
// (a text continued from the page before ended there), the header and the
// block both move to the next page.
TEST_F(OuFamilyDriverTest, HeaderAndBlockMoveToTheNextPageByTheThreshold) {
  const int t = Threshold(true);
  const int tBack = Threshold(false);

  // 司马德一 ends 20 right of the threshold: a rule, and 司马文's header
  // 25 further left.
  flowSteps = {{LastXLeaving(t + 20), false}};
  EXPECT_EQ(Print("司马德一"), (std::vector<QStringList>{{"司马德一"}, {"司马文", "司马武"}}));
  EXPECT_EQ(Events(), QStringLiteral("F2 H二世 [司马德一] t:陈德一T长子 H三世 F2 [司马文] t:司马德一T长子 [司马武] "
                                     "t:司马德一T次子"));
  EXPECT_EQ(Separators().size(), 3u);

  // 司马德一's text runs on to the back page and ends at its threshold:
  // no room check after a continued text, so the header and 司马文 go on.
  flowSteps = {{100, true}, {LastXLeaving(tBack), false}};
  EXPECT_EQ(Print("司马德一"), (std::vector<QStringList>{{"司马德一"}, {}, {"司马文", "司马武"}}));
  EXPECT_EQ(Events(), QStringLiteral("F2 H二世 [司马德一] t:陈德一T长子 F2 [司马德一] F2 H三世 [司马文] "
                                     "t:司马德一T长子 [司马武] t:司马德一T次子"));
}

// The page record names the page a member's block stands on, when the
// header before it, or the header and the block, went on to the next page.
TEST_F(OuFamilyDriverTest, TheRecordNamesThePageTheBlockMovedTo) {
  config.m_nPrintPage = 1;
  const auto recorded = [this](const char* member) {
    for (const auto& [generation, entries] : pages.m_pageMap)
      for (const auto& [key, entry] : entries)
        if (entry.member == QString::fromUtf8(member)) return entry.page;
    return -1;
  };
  const int t = Threshold(true);
  const int tBack = Threshold(false);
  // The header stays on page 1, 司马文's block starts page 2.
  flowSteps = {{LastXLeaving(t + 20), false}};
  ASSERT_EQ(Print("司马德一"), (std::vector<QStringList>{{"司马德一"}, {"司马文", "司马武"}}));
  EXPECT_EQ(recorded("司马德一"), 1);
  EXPECT_EQ(recorded("司马文"), 2);
  EXPECT_EQ(recorded("司马武"), 2);
  // The header and the block move to page 3 after a text continued to 2.
  pages = BookPageRecords{};
  flowSteps = {{100, true}, {LastXLeaving(tBack), false}};
  ASSERT_EQ(Print("司马德一"), (std::vector<QStringList>{{"司马德一"}, {}, {"司马文", "司马武"}}));
  EXPECT_EQ(recorded("司马文"), 3);
  EXPECT_EQ(recorded("司马武"), 3);
}

// A last block that fills its page ends the book there: the page it would
// turn to holds nothing but its frame, so it is never opened. A block that
// follows still turns the page first.
TEST_F(OuFamilyDriverTest, ALastBlockThatFillsItsPageEndsTheBookThere) {
  flowSteps = {{LastXLeaving(Threshold(true)), false}};
  EXPECT_EQ(Print("司马文"), (std::vector<QStringList>{{"司马文"}}));
  EXPECT_EQ(Events(), QStringLiteral("F3 H三世 [司马文] t:司马德一T长子"));
  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 1u);

  flowSteps = {{LastXLeaving(Threshold(true)), false}};
  EXPECT_EQ(Print("欧阳德一公"), (std::vector<QStringList>{{"欧阳德一公"}, {"欧阳文", "欧阳全"}}));
  EXPECT_EQ(rs.Calls(QStringLiteral("begin-page")).size(), 2u);
}

// With 打印图形 a member with a stored portrait needs its room too: a
// block that would leave less than the portrait's room left of the header
// moves to the next page with its header, before anything is drawn.
TEST_F(OuFamilyDriverTest, APortraitsRoomMovesTheHeaderAndBlockOn) {
  values.printPortraits = true;
  config.m_strLeftDifferPic = QStringLiteral("30");
  const struct {
    bool portrait;
    const char* events;
  } cases[] = {
      {false, "F1 H一世 [陈德一] H二世 F1 [司马德一]"},
      {true, "F1 H一世 [陈德一] F1 H二世 [司马德一]"},
  };
  for (const auto& c : cases) {
    family.tree.theMemberMap[QStringLiteral("司马德一")].portrait =
        c.portrait ? QStringLiteral("司马德一") : QString();
    // 陈德一 ends 5 points right of the first x a block's name column still
    // stands clear of the frame's left rules from: room for a header, not
    // for a portrait 30 wide.
    int clear = Threshold(true) + 1;
    while (NoRoomForColumnAt(Context(), clear, true)) ++clear;
    ASSERT_LE(clear, Threshold(true) + 25);
    flowSteps = {{LastXLeaving(clear + 5), false}};
    Print("");
    EXPECT_TRUE(Events().startsWith(QString::fromUtf8(c.events))) << Events().toStdString();
  }
}

// A rest that a fresh page cannot shorten ends the run with a message
// instead of turning pages for ever.
TEST_F(OuFamilyDriverTest, ATextNoFreshPageShortensStopsTheRun) {
  more = true;
  EXPECT_EQ(Print("司马德一"), (std::vector<QStringList>{{"司马德一"}, {}}));
  EXPECT_TRUE(opened);
  EXPECT_EQ(aborted, QStringLiteral("内容无法排入页面，打印已停止！"));
}

}  // namespace

namespace {

// Blocks one narrow column wide (each flow ends 5 points left of its x)
// under a top band that holds one title glyph a column: a title broken into
// a column a glyph, within a wide column step (60), is wider than its
// block; it keeps between the rules that close the block, the one right of
// it and its own, which run through the top band, moved right or set
// smaller.
TEST_F(OuFamilyDriverTest, ATitleKeepsBetweenTheRulesOfItsBlock) {
  flowReturn = -5;
  values.columnSpacing = 60;
  values.topBarPos = 62;
  Print("司马德一");
  const std::vector<int> rules = Separators();
  ASSERT_FALSE(rules.empty());
  int titles = 0;
  for (const OuDrawn& d : drawn) {
    if (d.routine != u"faceOu") continue;
    ++titles;
    const double advance = std::ceil(2.0 * d.w * 72 / 600);
    const double left = d.x - d.text.count(u'T') * advance, right = d.x + advance;
    for (const int rule : rules)
      EXPECT_FALSE(left < rule && rule < right) << d.text.toStdString() << " " << left << "-" << right << " over "
                                                << rule << ": " << Events().toStdString();
  }
  EXPECT_GT(titles, 0);
}

}  // namespace
