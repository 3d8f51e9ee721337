// The lineage page's loaders over a database, and the branch load over the
// member tree.
#include <gtest/gtest.h>

#include <functional>

#include "GenealogyFixture.h"
#include "chart/ChartCommands.h"
#include "chart/ChartLoaders.h"
#include "chart/VerticalTree.h"
#include "store/MemberPictures.h"

namespace {

// Gives each test a fresh database holding one small genealogy, the member data opened from it and
// an empty chart to load into. Three generations are enough to tell the loaders apart: 陈父 has a
// son 陈甲 and a daughter 陈乙, and each of these has one son. A test picks a loader, passes it the
// chart and the data, and compares the resulting tree as indented text, one level of indent per
// generation. Rows a test writes straight to the database come after the data was opened.
class ChartLoaderTest : public ::testing::Test {
 protected:
  ChartLoaderTest() {
    g.Add({QStringLiteral("陈父"), QStringLiteral("男"), {}, 1, {}, QStringLiteral("1")});
    // The spouse text mixes an ASCII comma with a full-width one, so the expected trees show that
    // both split it into 甲, 乙 and 丙.
    g.Add({QStringLiteral("陈甲"), QStringLiteral("男"), QStringLiteral("陈父"), 2, QStringLiteral("1"),
           QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("甲,乙，丙")});
    g.Add({QStringLiteral("陈乙"), QStringLiteral("女"), QStringLiteral("陈父"), 3, QStringLiteral("1"),
           QStringLiteral("2"), QStringLiteral("2")});
    g.Add({QStringLiteral("陈丙"), QStringLiteral("男"), QStringLiteral("陈甲"), 4, QStringLiteral("2"),
           QStringLiteral("3")});
    // 陈戊 descends through a woman, so hiding women leaves him without his parent's item; the stub
    // tests depend on this row.
    g.Add({QStringLiteral("陈戊"), QStringLiteral("男"), QStringLiteral("陈乙"), 5, QStringLiteral("3"),
           QStringLiteral("3")});
    g.Open(data);
  }
  QString Dump() const { return GenealogyTest::Dump(chart.Tree()); }
  // The tree's rows as the caller hands them to the loads from the records,
  // read afresh.
  ChartTreeRows TreeRows() {
    // EXPECT is used because ASSERT cannot return from a function that yields a value. Both maps
    // are loaded again on each call, which is how a row inserted in the middle of a test is found.
    EXPECT_TRUE(data.LoadTreeRowMap());
    EXPECT_TRUE(data.LoadRankNameMap());
    // The functions look values up when they are called and hold a pointer to the fixture, so they
    // must not outlive it.
    return {[this](const QString& name) { return data.GetTreeRowField(name, QStringLiteral("id")); },
            [this](const QString& name) { return data.GetTreeRowField(name, QStringLiteral("upid")); },
            [this](const QString& code) { return data.GetRankNameField(code, QStringLiteral("listnum")); }};
  }

  GenealogyTest g;
  CTreeListData data;
  CVerticalTree chart;
};

TEST_F(ChartLoaderTest, TheWholeGenealogyHangsUnderItsOwnNode) {
  ASSERT_TRUE(LoadLineage(chart, data, 0, false));
  EXPECT_EQ(Dump(), QStringLiteral("陈氏\n  陈父T\n    陈甲T甲T乙T丙\n      陈丙T\n    陈乙T\n      陈戊T"));
  // Five members but six items: the genealogy's own node is an item without a member entry, and it
  // is filed under id -1.
  EXPECT_EQ(chart.theChartMemberMap.size(), 5u);
  EXPECT_EQ(chart.theChartNodeMap.at(-1), chart.RootItem());
  EXPECT_FALSE(chart.RootItem()->expanded) << "nothing is opened by a load";
}

// Only the order within a level turns round: 陈乙 comes before 陈甲 and the spouses read 丙, 乙, 甲,
// while each child stays below its own parent.
TEST_F(ChartLoaderTest, TheDescendingLoadReversesSiblingsAndSpouseLines) {
  ASSERT_TRUE(LoadLineage(chart, data, 0, true));
  EXPECT_EQ(Dump(), QStringLiteral("陈氏\n  陈父T\n    陈乙T\n      陈戊T\n    陈甲T丙T乙T甲\n      陈丙T"));
}

// The stub hangs from the genealogy's node, not from 陈父, and its text is the mother's name with a
// trailing blank. It counts as an item but gets no member entry.
TEST_F(ChartLoaderTest, HiddenWomensChildrenGetAStubNamedAfterTheirMother) {
  ASSERT_TRUE(LoadLineage(chart, data, 1, false));
  EXPECT_EQ(Dump(), QStringLiteral("陈氏\n  陈父T\n    陈甲T甲T乙T丙\n      陈丙T\n  陈乙 \n    陈戊T"));
  EXPECT_EQ(chart.theChartMemberMap.count(QStringLiteral("陈乙")), 0u);
}

// Women are hidden here too, so that the stub's text is checked as well: it loses its trailing
// blank along with the other details.
TEST_F(ChartLoaderTest, WithoutDetailsTextsAreBareNames) {
  data.SetShowDetails(false);
  ASSERT_TRUE(LoadLineage(chart, data, 1, false));
  EXPECT_EQ(Dump(), QStringLiteral("陈氏\n  陈父\n    陈甲\n      陈丙\n  陈乙\n    陈戊"));
}

TEST_F(ChartLoaderTest, AMemberWithoutAParentIdJoinsTheFirstItem) {
  g.Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values (?,?,?,?,?,?,NULL,0)",
         {g.genealogy, QStringLiteral("孤儿"), QStringLiteral("男"), QStringLiteral("无名"), 9, QStringLiteral("男")});
  // The member needs a row in both tables: the id 9 used below comes from the first, the
  // generation and list number from this one.
  g.Exec("insert into info (bname,name,sex,up,gene,listnum) values (?,?,?,?,3,9)",
         {g.genealogy, QStringLiteral("孤儿"), QStringLiteral("男"), QStringLiteral("无名")});
  ASSERT_TRUE(LoadLineage(chart, data, 0, false));
  // His generation is 3 and his named parent is not in the genealogy, yet he lands directly below
  // the root.
  EXPECT_EQ(chart.theChartNodeMap.at(9)->parent, chart.RootItem());
}

// The loads from the member records place every member as the loads from
// the member view do, their ids taken from the tree's rows, in either order
// and with the women hidden or not.
TEST_F(ChartLoaderTest, TheLoadsFromTheRecordsMatchTheLoadsFromTheView) {
  const struct {
    int hideWomen;
    bool descending;
  } cases[] = {{0, false}, {0, true}, {1, false}, {1, true}};
  for (const auto& c : cases) {
    ASSERT_TRUE(LoadLineage(chart, data, c.hideWomen, c.descending));
    const QString fromView = Dump();
    // A second chart keeps the two results apart, so nothing left from the view load can make the
    // comparison pass.
    CVerticalTree fromInfo;
    ASSERT_TRUE(c.descending ? LoadLineageFromInfoDescending(fromInfo, data, TreeRows(), c.hideWomen)
                             : LoadLineageFromInfo(fromInfo, data, TreeRows(), c.hideWomen));
    EXPECT_EQ(GenealogyTest::Dump(fromInfo.Tree()), fromView) << c.hideWomen << c.descending;
    // The text comparison cannot show ids, so one is checked on its own. 陈丙 is a man and is
    // present in all four cases.
    EXPECT_EQ(fromInfo.theChartNodeMap.count(4), 1u) << "陈丙's id from the tree's rows";
  }
  // A member added after the genealogy was read gets his id all the same.
  g.Exec("insert into tre (bname,name,sex,up,id,upsex,upid,flag) values (?,?,?,?,?,?,?,0)",
         {g.genealogy, QStringLiteral("陈丁"), QStringLiteral("男"), QStringLiteral("陈丙"), 6, QStringLiteral("男"), 4});
  g.Exec("insert into info (bname,name,sex,up,gene,listnum) values (?,?,?,?,4,1)",
         {g.genealogy, QStringLiteral("陈丁"), QStringLiteral("男"), QStringLiteral("陈丙")});
  ASSERT_TRUE(LoadLineageFromInfo(chart, data, TreeRows(), 0));
  // Stops the test before at() would throw on a missing id.
  ASSERT_EQ(chart.theChartNodeMap.count(6), 1u);
  EXPECT_EQ(chart.theChartNodeMap.at(6)->parent, chart.theChartNodeMap.at(4));
}

TEST_F(ChartLoaderTest, EveryLoadStartsFromAnEmptyChart) {
  ASSERT_TRUE(LoadLineage(chart, data, 0, false));
  ASSERT_TRUE(LoadLineage(chart, data, 1, false));
  // Counts the second load alone: the root, 陈父, 陈甲, 陈丙, the stub for 陈乙 and 陈戊 make six. Items
  // kept from the first load would raise this number.
  EXPECT_EQ(chart.Tree().GetCount(), 6);
  EXPECT_EQ(chart.RecordCount(), 6u);
  // Of the five members, 陈乙 is hidden, which leaves four.
  EXPECT_EQ(chart.theChartMemberMap.size(), 4u);
}

TEST_F(ChartLoaderTest, ExpandAllOpensEveryParentBelowTheItem) {
  ASSERT_TRUE(LoadLineage(chart, data, 0, false));
  TreeItem* leaf = chart.theChartNodeMap.at(4);
  // An item without children stays closed even when it is the one asked for.
  chart.ExpandAll(leaf);
  EXPECT_FALSE(leaf->expanded);
  chart.ExpandAll(chart.RootItem());
  // Walks everything below the root and expects the open state to match having children exactly,
  // so a leaf marked open fails too.
  for (TreeItem* item = chart.RootItem(); item; item = TreeModel::NextBelow(item, chart.RootItem()))
    EXPECT_EQ(item->expanded, item->firstChild != nullptr) << item->text.toStdString();
}

// The loaders read the genealogy the member tree holds now: a genealogy
// just created reaches the chart, never the one open before.
TEST_F(ChartLoaderTest, ACreatedGenealogyReachesTheChart) {
  ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("王氏")));
  ASSERT_TRUE(LoadLineage(chart, data, 0, false));
  ASSERT_TRUE(chart.RootItem());
  EXPECT_EQ(chart.RootItem()->text, QStringLiteral("王氏"));
  EXPECT_EQ(chart.theChartMemberMap.count(QStringLiteral("陈甲")), 0u);
}

// With nobody selected, the branch load puts its own top node above the genealogy's item, so the
// name appears on two levels and every member sits one level deeper than after LoadLineage.
TEST_F(ChartLoaderTest, TheWholeBranchShowsTheGenealogyNameTwice) {
  ASSERT_TRUE(LoadLineageFromBranch(chart, data, 0));
  EXPECT_EQ(Dump(), QStringLiteral("陈氏\n  陈氏\n    陈父T\n      陈甲T甲T乙T丙\n        陈丙T\n      陈乙T\n        陈戊T"));
  EXPECT_EQ(chart.theChartNodeMap.count(-1), 1u);
}

// Only the selected member's descendants are loaded; his sister 陈乙 and her son are absent. The
// stub carries the parent's name and a trailing blank.
TEST_F(ChartLoaderTest, ASelectedMemberHangsUnderAStubOfItsParent) {
  GenealogyTest::Select(data, QStringLiteral("陈甲"));
  ASSERT_TRUE(LoadLineageFromBranch(chart, data, 0));
  EXPECT_EQ(Dump(), QStringLiteral("陈父 \n  陈甲T甲T乙T丙\n    陈丙T"));
}

// The selected member has no parent, so the top item is the genealogy's name. The tree equals the
// one LoadLineage builds with women hidden.
TEST_F(ChartLoaderTest, TheBranchLoadLeavesOutWomenButNotTheirChildren) {
  GenealogyTest::Select(data, QStringLiteral("陈父"));
  ASSERT_TRUE(LoadLineageFromBranch(chart, data, 1));
  EXPECT_EQ(Dump(), QStringLiteral("陈氏\n  陈父T\n    陈甲T甲T乙T丙\n      陈丙T\n  陈乙 \n    陈戊T"));
}

// Uses no fixture because no genealogy may be open. The old item survives, so the refusal has to
// come before the chart is emptied.
TEST(ChartBranchLoadTest, WithoutAGenealogyTheChartKeepsItsItems) {
  TempWorkingFolder folder;
  ScriptedMessages messages;
  CTreeListData data;
  CVerticalTree chart;
  chart.InsertItem(QStringLiteral("旧"), nullptr);
  EXPECT_FALSE(LoadLineageFromBranch(chart, data, 0));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请先打开族谱   !")});
  EXPECT_EQ(chart.Tree().GetCount(), 1);
}

TEST_F(ChartLoaderTest, ThePhotoStripShowsFourGenerationsUpAndTheFirstChild) {
  GenealogyTest::Select(data, QStringLiteral("陈甲"));
  const std::vector<PhotoStripBox> strip = PhotoStripMembers(data);
  ASSERT_EQ(strip.size(), 6u);
  // Oldest slot first. Above 陈甲 there are only 陈父 and the genealogy's node, so the two upper boxes
  // stay in the strip with an empty name.
  const std::pair<int, QString> expected[] = {{1117, {}}, {1118, {}}, {1120, QStringLiteral("陈氏")},
                                              {1122, QStringLiteral("陈父")}, {1124, QStringLiteral("陈甲")},
                                              {1126, QStringLiteral("陈丙")}};
  for (std::size_t i = 0; i < strip.size(); ++i) {
    EXPECT_EQ(strip[i].box, expected[i].first);
    EXPECT_EQ(strip[i].member, expected[i].second) << strip[i].box;
  }
}

// The label rows: the selected member's brothers and sisters (itself left
// out), and its first child's children, as their whole item texts.
TEST_F(ChartLoaderTest, LabelRowsNameTheSiblingsAndTheFirstChildsChildren) {
  // Cuts each item text to its first two characters, which is the whole name for the members of
  // this fixture.
  const auto starts = [](const QStringList& texts) {
    QStringList names;
    for (const QString& text : texts) names << text.left(2);
    return names;
  };
  GenealogyTest::Select(data, QStringLiteral("陈甲"));
  EXPECT_EQ(starts(SiblingLabelTexts(data)), QStringList{QStringLiteral("陈乙")});
  EXPECT_TRUE(GrandchildLabelTexts(data).isEmpty()) << "陈丙 has no children";
  GenealogyTest::Select(data, QStringLiteral("陈父"));
  EXPECT_TRUE(SiblingLabelTexts(data).isEmpty());
  // 陈戊 is a grandchild too, but through the second child 陈乙, so he is not listed.
  EXPECT_EQ(starts(GrandchildLabelTexts(data)), QStringList{QStringLiteral("陈丙")});
}

// The gallery takes the member's ".jpg" pictures in stored order, six at
// most, and no other member's.
TEST_F(ChartLoaderTest, TheGalleryTakesSixJpegPicturesOfTheMemberInOrder) {
  // "a.png" fails on its extension and "3.JPG" on its case, which leaves seven matches; the limit
  // of six then drops "8.jpg". Each blob holds its own file name, so the result shows which rows
  // were taken.
  const char* files[] = {"1.jpg", "a.png", "2.jpg", "3.JPG", "4.jpg", "5.jpg", "6.jpg", "7.jpg", "8.jpg"};
  for (const char* file : files)
    g.Exec("insert into listinfo values (?,?,?,'0',?)",
           {g.genealogy, QStringLiteral("陈甲"), QString::fromLatin1(file), SqlValue::FromBlob(QByteArray(file))});
  g.Exec("insert into listinfo values (?,?,'0.jpg','0',?)", {g.genealogy, QStringLiteral("陈乙"), SqlValue::FromBlob("x")});
  const std::optional<std::vector<QByteArray>> pictures =
      ReadMemberJpegPictures(g.genealogy, QStringLiteral("陈甲"), 6);
  ASSERT_TRUE(pictures.has_value());
  const std::vector<QByteArray> expected = {"1.jpg", "2.jpg", "4.jpg", "5.jpg", "6.jpg", "7.jpg"};
  EXPECT_EQ(*pictures, expected);
}

}  // namespace

// Both loaders keep, per member, what the chart's labels, rank titles and
// parent stubs read later: sex, parent id, generation, spouses, adoption.
TEST_F(ChartLoaderTest, BothLoadersKeepWhatTheChartReadsOfAMember) {
  g.Exec("update info set son2=? where bname=? and name=?",
         {QStringLiteral("出继"), g.genealogy, QStringLiteral("陈乙")});
  // The adoption text was written after the data was opened, and the branch loader works from the
  // tree held there, so it must be read again first.
  ASSERT_TRUE(data.LoadTree());
  chart.SetMemberTree(&data);
  const struct {
    const char* loader;
    std::function<bool()> load;
  } loaders[] = {{"database", [&] { return LoadLineage(chart, data, 0, false); }},
                 {"branch", [&] { return LoadLineageFromBranch(chart, data, 0); }}};
  for (const auto& loader : loaders) {
    SCOPED_TRACE(loader.loader);
    ASSERT_TRUE(loader.load());
    // Looked up anew for each loader, since a load empties the chart and a reference from the
    // previous round would dangle.
    const ChartMember& woman = chart.theChartMemberMap.at(QStringLiteral("陈乙"));
    EXPECT_EQ(woman.sex, QStringLiteral("女"));
    EXPECT_EQ(woman.upid, QStringLiteral("1"));
    EXPECT_EQ(woman.gene, QStringLiteral("2"));
    EXPECT_EQ(woman.son2, QStringLiteral("出继"));
    // The member entry keeps the spouse text as stored, separators included; only the item text is
    // split.
    EXPECT_EQ(chart.theChartMemberMap.at(QStringLiteral("陈甲")).wife, QStringLiteral("甲,乙，丙"));
    // The adoption text is what appears as her rank.
    EXPECT_EQ(chart.RankText(QStringLiteral("陈乙")), QStringLiteral("出继"));
    EXPECT_EQ(chart.GetMemberGeneration(QStringLiteral("陈丙")), QStringLiteral("3"));
    EXPECT_EQ(chart.IsFemaleMember(QStringLiteral("陈乙")), 1);
  }
}
