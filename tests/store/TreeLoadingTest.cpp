#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "GenealogyFixture.h"
#include "platform/HoldPoint.h"
#include "store/SyntheticGenealogy.h"
#include "store/Transaction.h"

namespace {

// 陈甲 (2 children: 陈丙 rank 2, 陈乙 rank 1) and 陈丁 under 陈乙.
void AddLoadedFamily(GenealogyTest& t) {
  t.Add({.name = "陈甲", .id = 1, .wife = "李氏", .bdate = "1900", .date2 = "1980"});
  t.Add({.name = "陈丙", .up = "陈甲", .id = 3, .upid = "1", .gene = "2", .listnum = "2"});
  t.Add({.name = "陈乙", .sex = "女", .up = "陈甲", .id = 2, .upid = "1", .gene = "2"});
  t.Add({.name = "陈丁", .up = "陈乙", .id = 4, .upid = "2", .gene = "3"});
}

TEST(TreeLoadingTest, ItemTextsAndOrder) {
  GenealogyTest t;
  AddLoadedFamily(t);
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(GenealogyTest::Dump(data.Tree()),
            "陈氏\n"
            "  陈甲[李氏][一世][行一][1900~1980]\n"
            "    陈乙[][二世][行一][~]\n"
            "      陈丁[][三世][行一][~]\n"
            "    陈丙[][二世][行二][~]");
  TreeItem* root = data.Tree().GetRootItem();
  EXPECT_EQ(root->image, kImageMale);
  EXPECT_TRUE(root->expanded);
  TreeItem* yi = data.theMemberNodeMap.at(2);
  EXPECT_EQ(yi->image, kImageFemale);
  EXPECT_TRUE(yi->female);
  EXPECT_EQ(yi->selectedImage, kImageSelected);
  EXPECT_EQ(data.theMemberNodeMap.at(-1), root);
  EXPECT_EQ(data.theMemberMap.size(), 4u);
  EXPECT_EQ(data.theMemberMap.at("陈乙").listnum_name, "行一");
  EXPECT_EQ(data.theMemberMap.at("陈丙").listnum, 2);
  EXPECT_EQ(data.theMaxMemberId, 4);
}

// Another program, on a connection of its own, that renames 陈乙 (陈乙1,
// 陈乙2, ...) every time an open has read the tree rows and not yet the
// member rows.
struct RenamingNeighbour {
  static inline sqlite3* db = nullptr;
  static inline int renames = 0;
  static void Rename(HoldPointId point) {
    if (point != HoldPointId::BetweenOpenReads) return;
    const std::string from = renames == 0 ? "陈乙" : "陈乙" + std::to_string(renames);
    const std::string to = "陈乙" + std::to_string(++renames);
    for (const char* sql : {"update tre set name=?2 where bname='陈氏' and name=?1",
                            "update tre set up=?2 where bname='陈氏' and up=?1",
                            "update info set name=?2 where bname='陈氏' and name=?1",
                            "update info set up=?2 where bname='陈氏' and up=?1"}) {
      sqlite3_stmt* stmt = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK);
      sqlite3_bind_text(stmt, 1, from.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(stmt, 2, to.c_str(), -1, SQLITE_TRANSIENT);
      EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
      sqlite3_finalize(stmt);
    }
  }
};

// Whatever other programs commit while an open reads, the tree shows one
// state of the database: the open reads again, at last in one read
// transaction, which the renames after it began do not reach.
TEST(TreeLoadingTest, AnOpenShowsOneStateWhileAnotherProgramKeepsWriting) {
  GenealogyTest t;
  AddLoadedFamily(t);
  ASSERT_EQ(sqlite3_open(t.folder.file("systeminfo.db").toUtf8().constData(), &RenamingNeighbour::db), SQLITE_OK);
  sqlite3_busy_timeout(RenamingNeighbour::db, 5000);
  RenamingNeighbour::renames = 0;
  SetHoldPointHandler(RenamingNeighbour::Rename);
  CTreeListData data;
  t.Open(data);
  SetHoldPointHandler(nullptr);
  sqlite3_close(RenamingNeighbour::db);
  // Three reads, each met by a rename; the last shows the state it began in.
  EXPECT_EQ(RenamingNeighbour::renames, 3);
  EXPECT_EQ(GenealogyTest::Dump(data.Tree()),
            "陈氏\n"
            "  陈甲[李氏][一世][行一][1900~1980]\n"
            "    陈乙2[][二世][行一][~]\n"
            "      陈丁[][三世][行一][~]\n"
            "    陈丙[][二世][行二][~]");
}

TEST(TreeLoadingTest, OpenOptionsChangeTheTree) {
  struct Case {
    const char* what;
    std::function<void(CTreeListData&)> set;
    const char* tree;
  };
  const Case cases[] = {
      {"details off", [](CTreeListData& d) { d.m_bShowDetails = false; },
       "陈氏\n  陈甲\n    陈乙\n      陈丁\n    陈丙"},
      {"hide generation", [](CTreeListData& d) { d.m_nHideGeneration = 1; },
       "陈氏\n  陈甲[李氏][世][行一][1900~1980]\n    陈乙[][世][行一][~]\n"
       "      陈丁[][世][行一][~]\n    陈丙[][世][行二][~]"},
      {"right to left", [](CTreeListData& d) { d.m_nRightToLeft = 1; },
       "陈氏\n  陈甲[李氏][一世][行一][1900~1980]\n    陈丙[][二世][行二][~]\n"
       "    陈乙[][二世][行一][~]\n      陈丁[][三世][行一][~]"},
      {"hide women", [](CTreeListData& d) { d.m_nHideWomen = 1; },
       "陈氏\n  陈甲[李氏][一世][行一][1900~1980]\n    陈丙[][二世][行二][~]"},
      {"simple load", [](CTreeListData& d) { d.m_nSimpleLoad = 1; },
       "陈氏\n  陈甲[李氏][一世][行一][1900~1980]\n    陈乙[][二世][行一][~]\n"
       "      陈丁[][三世][行一][~]\n    陈丙[][二世][行二][~]"},
      {"quick load", [](CTreeListData& d) { d.m_nQuickLoad = 1; },
       "陈氏\n  陈甲[李氏][一世][行一][1900~1980]\n    陈乙[][二世][行一][~]\n"
       "      陈丁[][三世][行一][~]\n    陈丙[][二世][行二][~]"},
  };
  GenealogyTest t;
  AddLoadedFamily(t);
  for (const Case& c : cases) {
    CTreeListData data;
    c.set(data);
    t.Open(data);
    EXPECT_EQ(GenealogyTest::Dump(data.Tree()), QString::fromUtf8(c.tree)) << c.what;
  }
}

TEST(TreeLoadingTest, MemberWithoutRankWordIsLeftOut) {
  GenealogyTest t;
  t.Add({.name = "陈甲", .id = 1});
  t.Add({.name = "陈乙", .id = 2, .listnum = "101"});  // no 'listnum' row with v 101
  t.Add({.name = "陈丙", .id = 3, .listnum = ""});
  for (int quick = 0; quick <= 1; ++quick) {
    CTreeListData data;
    data.m_nQuickLoad = quick;
    t.Open(data);
    EXPECT_EQ(GenealogyTest::Dump(data.Tree()), "陈氏\n  陈甲[][一世][行一][~]");
    EXPECT_EQ(data.theMemberMap.count("陈乙"), 0u);
    EXPECT_EQ(data.theMemberMap.count("陈丙"), 0u);
    // The left-out members still hold their ids.
    EXPECT_EQ(data.theMaxMemberId, 3);
  }
}

TEST(TreeLoadingTest, EmptyGenealogyAndGenerationEdgeCases) {
  GenealogyTest t;
  {
    CTreeListData data;
    t.Open(data);
    EXPECT_EQ(GenealogyTest::Dump(data.Tree()), "陈氏");
    EXPECT_EQ(data.theMaxMemberId, 0);
  }
  t.Add({.name = "陈甲", .id = 1, .gene = ""});
  t.Add({.name = "陈乙", .id = 2, .gene = "0", .listnum = "2"});
  t.Add({.name = "陈丙", .id = 3, .gene = "217", .listnum = "3"});
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(GenealogyTest::Dump(data.Tree()),
            "陈氏\n  陈甲[][一世][行一][~]\n  陈乙[][世][行二][~]\n  陈丙[][世][行三][~]");
  EXPECT_EQ(data.theMemberMap.at("陈甲").gene, "1");
}

TEST(TreeLoadingTest, HiddenHeirLeavesAPlaceholderForItsChildren) {
  GenealogyTest t;
  t.Add({.name = "陈甲", .id = 1});
  t.Add({.name = "陈乙", .up = "陈甲", .id = 2, .upid = "1", .gene = "2", .son2 = "兼嗣"});
  t.Add({.name = "陈丙", .up = "陈乙", .id = 9, .upid = "2", .gene = "3"});
  t.AddSpouse("陈乙", "李氏", 1);
  t.Exec("insert into listinfo values ('陈氏','陈乙','default.jpg','0',x'00')");
  CTreeListData data;
  data.m_nHideHeirs = 1;
  t.Open(data);
  EXPECT_EQ(GenealogyTest::Dump(data.Tree()),
            "陈氏\n  陈甲[][一世][行一][~]\n  陈乙[][世][][~]\n    陈丙[][三世][行一][~]");
  EXPECT_EQ(data.theMemberMap.count("陈乙"), 0u);
  EXPECT_EQ(data.theMaxMemberId, 9);
  // The hidden heir's spouses and portrait are left out with him.
  EXPECT_EQ(data.theSpouseMap.count("陈乙"), 0u);
  EXPECT_EQ(data.m_spousePortraits.count("陈乙"), 0u);

  CTreeListData shown;
  t.Open(shown);
  EXPECT_EQ(shown.theSpouseMap.count("陈乙"), 1u);
  EXPECT_EQ(shown.theMemberMap.at("陈乙").portrait, "陈乙");
}

TEST(TreeLoadingTest, HiddenWomenTakeTheirSpousesAndPortraitsAlong) {
  GenealogyTest t;
  t.Add({.name = "陈甲", .id = 1});
  t.Add({.name = "陈乙", .sex = "女", .up = "陈甲", .id = 2, .upid = "1", .gene = "2"});
  t.Add({.name = "陈丙", .up = "陈乙", .id = 3, .upid = "2", .gene = "3"});
  t.Add({.name = "陈丁", .up = "陈甲", .id = 4, .upid = "1", .gene = "2", .listnum = "2",
         .statistic = "1"});
  t.AddSpouse("陈乙", "王某", 1);
  t.AddSpouse("陈丁", "李氏", 1);
  t.AddSpouse("陈甲", "赵氏", 1);
  t.Exec("insert into listinfo values ('陈氏','陈乙','default.jpg','0',x'00')");
  CTreeListData data;
  data.m_nHideWomen = 1;
  data.m_nHideCounted = 1;
  t.Open(data);
  EXPECT_EQ(GenealogyTest::Dump(data.Tree()), "陈氏\n  陈甲[][一世][行一][~]");
  EXPECT_EQ(data.theSpouseMap.count("陈乙"), 0u);
  EXPECT_EQ(data.m_spousePortraits.count("陈乙"), 0u);
  // Members left out by another option keep their spouses in the map.
  EXPECT_EQ(data.theSpouseMap.count("陈丁"), 1u);
  EXPECT_EQ(data.theSpouseMap.count("陈甲"), 1u);
}

TEST(TreeLoadingTest, LargestIdCoversMembersTheOptionsLeaveOut) {
  GenealogyTest t;
  t.Add({.name = "陈甲", .id = 1});
  t.Add({.name = "陈乙", .sex = "女", .id = 50, .listnum = "2"});
  CTreeListData data;
  data.m_nHideWomen = 1;
  t.Open(data);
  EXPECT_EQ(data.theMemberMap.size(), 1u);
  EXPECT_EQ(data.theMaxMemberId, 50);
}

TEST(TreeLoadingTest, SpouseMapInSpouseOrder) {
  GenealogyTest t;
  t.Add({.name = "陈甲", .id = 1, .wife = "旧一,旧二,旧三"});
  t.Add({.name = "陈乙", .id = 2, .listnum = "2", .wife = "王氏，赵氏"});
  t.AddSpouse("陈甲", "B", 2);
  t.AddSpouse("陈甲", "A", 1);
  t.AddSpouse("陈甲", "C", 3);
  t.AddSpouse("无名", "D", 1);
  CTreeListData data;
  t.Open(data);
  const auto& spouses = data.theSpouseMap.at("陈甲");
  ASSERT_EQ(spouses.size(), 3u);
  EXPECT_EQ(spouses[0].name, "A");
  EXPECT_EQ(spouses[2].name, "C");
  EXPECT_EQ(spouses[1].husband, "陈甲");
  EXPECT_EQ(spouses[1].marrylist, "2");
  EXPECT_EQ(data.theSpouseMap.count("无名"), 1u);
  EXPECT_EQ(data.GetSpouseNames("陈甲"), "A,B,C");
  EXPECT_EQ(data.CountSpouses("陈甲"), 3);
  EXPECT_EQ(data.GetSpouseOrder("陈甲", "C"), "3");
  EXPECT_EQ(data.GetSpouseOrder("陈甲", "X"), "");
  EXPECT_EQ(data.GetSpouseNames("陈乙"), "王氏，赵氏");
  EXPECT_EQ(data.CountSpouses("陈乙"), 1);  // a full-width comma separates nothing
  EXPECT_EQ(data.CountWifeNames("陈甲"), 3);
  EXPECT_EQ(data.CountSpouses("无此人"), 0);
}

TEST(TreeLoadingTest, PortraitMarks) {
  GenealogyTest t;
  t.Add({.name = "陈甲", .id = 1});
  t.Add({.name = "陈乙", .id = 2, .listnum = "2"});
  for (const char* name : {"陈甲", "陈甲", "陈甲李氏", "无名"})
    t.Exec("insert into listinfo values ('陈氏',?,'default.jpg','0',x'00')", {name});
  t.Exec("insert into listinfo values ('陈氏','陈乙','other.jpg','0',x'00')");
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.theMemberMap.at("陈甲").portrait, "陈甲");
  EXPECT_EQ(data.theMemberMap.at("陈乙").portrait, "");
  EXPECT_TRUE(data.theMemberNodeMap.at(1)->portrait);
  EXPECT_FALSE(data.theMemberNodeMap.at(2)->portrait);
  EXPECT_EQ(data.m_spousePortraits, (std::map<QString, int>{{"陈甲李氏", 1}, {"无名", 1}}));

  // Another genealogy's open leaves nothing of this one.
  CTreeListData same;
  same.m_strGenealogy = "陈氏";
  same.OpenGenealogy();
  same.m_strGenealogy = "李氏";
  same.OpenGenealogy();
  EXPECT_TRUE(same.m_spousePortraits.empty());
  EXPECT_TRUE(same.theMemberMap.empty());
}

// A genealogy that cannot be read whole is not opened short of members:
// the open reports it and leaves nothing open, whichever loader ran.
TEST(TreeLoadingTest, ARowThatCannotBeReadClosesTheGenealogy) {
  struct Case {
    const char* table;
    const char* row;  // the name of the unreadable row
    bool simple;
    bool quick;
  };
  const Case cases[] = {
      {"info", "陈乙", false, false}, {"info", "陈乙", true, false},
      {"info", "陈乙", false, true},  {"tre", "陈乙", false, true},
      {"wife", "王氏", false, false}, {"listinfo", "陈乙", false, false},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.table) + (c.simple ? " simple" : c.quick ? " quick" : "");
    GenealogyTest t;
    AddLoadedFamily(t);
    t.AddSpouse("陈甲", "李氏", 1);
    t.AddSpouse("陈丙", "王氏", 1);
    t.AddSpouse("陈丁", "赵氏", 1);
    for (const char* name : {"陈甲", "陈乙", "陈丁"})
      t.Exec("insert into listinfo values ('陈氏',?,'default.jpg','0',x'00')", {name});
    t.BreakReads(c.table, {c.row});
    CTreeListData data;
    data.m_nSimpleLoad = c.simple ? 1 : 0;
    data.m_nQuickLoad = c.quick ? 1 : 0;
    t.Open(data);
    EXPECT_EQ(t.messages.texts(), QStringList{"数据库文件已损坏，无法打开：systeminfo.db"}) << what;
    EXPECT_FALSE(data.IsGenealogyOpen()) << what;
    EXPECT_TRUE(data.theMemberMap.empty()) << what;
    EXPECT_TRUE(data.theSpouseMap.empty()) << what;
    EXPECT_TRUE(data.Tree().TopLevelItems().empty()) << what;
  }
}

TEST(TreeLoadingTest, SavedSelectionIsSelectedAgain) {
  GenealogyTest t;
  AddLoadedFamily(t);
  {
    CTreeListData data;
    t.Open(data);
    EXPECT_EQ(data.Tree().GetSelectedItem(), data.Tree().GetRootItem());
    data.Tree().SelectItem(data.theMemberNodeMap.at(4));
    data.SaveTreeName();
    data.Tree().SelectItem(data.theMemberNodeMap.at(3));
    data.SaveTreeName();  // the second save updates the row
  }
  EXPECT_EQ(t.Count("select count(*) as n from treename"), 1);
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.Tree().GetSelectedItem(), data.theMemberNodeMap.at(3));
}

TEST(TreeLoadingTest, GenerationNamesAndMemberQueries) {
  GenealogyTest t;
  AddLoadedFamily(t);
  const char* names[] = {"德", "才", "兼", "备", "承"};
  for (int gene = 1; gene <= 5; ++gene)
    t.Exec("insert into bf (bname,gene,name) values ('陈氏',?,?)", {gene, names[gene - 1]});
  t.Exec("insert into bf (bname,gene,name) values ('陈氏',7,'启')");
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.GetCachedGenerationName("07"), "启");
  EXPECT_EQ(data.GetCachedGenerationName(""), "");
  EXPECT_EQ(data.GetChildGenerationName("陈氏"), "德");
  EXPECT_EQ(data.GetChildGenerationName("陈丁"), "备");  // generation 3 -> 4
  EXPECT_EQ(data.QueryGenerationName(6), "");
  EXPECT_EQ(data.QueryMemberId("陈丁"), "4");
  EXPECT_EQ(data.QueryMemberGene("陈丙"), "2");
  EXPECT_EQ(data.QueryMemberId("无名"), "");
  EXPECT_EQ(data.GetMemberGene("陈丁"), 3);
  EXPECT_EQ(data.GetMemberGene("无名"), 0);
  EXPECT_EQ(data.GetMemberSex("陈乙"), "女");
  EXPECT_EQ(data.GetMemberParent("陈丁"), "陈乙");
}

// Each descriptive info column reaches its own field of the record, through
// the tree loader and the info-row map alike.
TEST(TreeLoadingTest, EveryDetailColumnFillsItsField) {
  const struct {
    const char* column;
    QString struInfo::*field;
  } columns[] = {
      {"father", &struInfo::father},   {"mother", &struInfo::mother}, {"sename", &struInfo::sename},
      {"memo", &struInfo::memo},       {"brother", &struInfo::brother},
      {"sister", &struInfo::sister},   {"son", &struInfo::son},       {"ad", &struInfo::ad},
      {"ad2", &struInfo::ad2},         {"marry", &struInfo::marry},   {"live", &struInfo::live},
      {"guan", &struInfo::guan},       {"happy", &struInfo::happy},   {"love", &struInfo::love},
      {"face", &struInfo::face},       {"name2", &struInfo::name2},   {"hight", &struInfo::hight},
      {"weight", &struInfo::weight},   {"study", &struInfo::study},
  };
  GenealogyTest t;
  AddLoadedFamily(t);
  for (const auto& c : columns)
    t.Exec(QStringLiteral("update info set %1 = ? where bname = ? and name = ?").arg(c.column),
           {QStringLiteral("%1值").arg(c.column), t.genealogy, QStringLiteral("陈乙")});
  CTreeListData data;
  t.Open(data);
  data.LoadInfoRowMap();
  const auto row = std::find_if(data.m_infoRows.begin(), data.m_infoRows.end(),
                                [](const struInfo& r) { return r.name == "陈乙"; });
  ASSERT_NE(row, data.m_infoRows.end());
  const struInfo& loaded = data.theMemberMap.at("陈乙");
  for (const auto& c : columns) {
    const QString expected = QStringLiteral("%1值").arg(c.column);
    EXPECT_EQ(loaded.*c.field, expected) << "tree loader, column " << c.column;
    EXPECT_EQ(*row.*c.field, expected) << "info-row map, column " << c.column;
  }
}

TEST(TreeLoadingTest, SyntheticGenealogyLoadsEveryMemberWithAllLoaders) {
  GenealogyTest t(QStringLiteral("大族"));
  SyntheticGenealogyStats stats;
  ASSERT_TRUE(GenerateSyntheticMembers(t.genealogy, 2000, &stats));
  EXPECT_EQ(stats.members, 2000);
  EXPECT_GT(stats.generations, 5);
  QString firstDump;
  for (int loader = 0; loader < 3; ++loader) {
    CTreeListData data;
    data.m_nSimpleLoad = loader == 1;
    data.m_nQuickLoad = loader == 2;
    t.Open(data);
    EXPECT_EQ(data.Tree().GetCount(), 2001);
    EXPECT_EQ(data.theMemberMap.size(), 2000u);
    EXPECT_EQ(data.theMaxMemberId, 2000);
    EXPECT_EQ(data.Tree().TopLevelItems().size(), 1u);
    // Every member hangs under its parent's item.
    for (const auto& [name, record] : data.theMemberMap) {
      const TreeItem* item = data.theMemberNodeMap.at(record.id.toInt());
      EXPECT_EQ(item->parent, data.theMemberNodeMap.at(record.upid.toInt()));
    }
    const QString dump = GenealogyTest::Dump(data.Tree());
    if (loader == 0) {
      firstDump = dump;
    } else if (loader == 1) {
      EXPECT_EQ(dump, firstDump);  // the quick loader has no tie-break by id
    }
  }
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.m_spousePortraits.size(), 0u);
  int marked = 0;
  for (const auto& [name, record] : data.theMemberMap) marked += record.portrait == name;
  EXPECT_EQ(marked, stats.portraits);
}

// Without the name index the tre rows come in another order than the info
// rows: the open gives the same tree, records and largest id as with it.
TEST(TreeLoadingTest, TreeRowsOutOfNameOrderLoadTheSameTree) {
  GenealogyTest t(QStringLiteral("大族"));
  ASSERT_TRUE(GenerateSyntheticMembers(t.genealogy, 2000));
  // A second row of one name, with another parent, among the rows.
  t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid) select bname,name,sex,up,5000,upsex,upid "
         "from tre where bname='大族' and id=7");
  auto open = [&t](CTreeListData& data) {
    t.Open(data);
    QString records;
    for (const auto& [name, record] : data.theMemberMap) records += name + u'|' + record.id + u'|' + record.upid + u'\n';
    return std::tuple(GenealogyTest::Dump(data.Tree()), records, data.theMaxMemberId);
  };
  CTreeListData indexed;
  const auto expected = open(indexed);
  EXPECT_EQ(std::get<2>(expected), 5000);
  t.Exec("drop index idx_tre_bname_name");
  CTreeListData unindexed;
  EXPECT_EQ(open(unindexed), expected);
}

// The tre rows are taken as the info rows ask for them, and those of names
// already passed are dropped as the read goes on. Whichever of the two
// reads comes out of name order, the open gives the same tree, records and
// largest id as one that reads the tre rows whole first, and loses nobody:
// a name asked for again after its rows were dropped starts the load over.
TEST(TreeLoadingTest, TreeRowsTakenAsAskedForLoseNoMemberWhateverTheOrder) {
  constexpr int kMembers = 5000;  // several times the rows kept at a time
  const struct {
    const char* what;
    const char* dropIndex;
  } cases[] = {
      {"both reads in name order", nullptr},
      {"info rows out of name order", "idx_info_bname_name"},
      {"tre rows out of name order", "idx_tre_bname_name"},
  };
  auto open = [](GenealogyTest& t) {
    CTreeListData data;
    t.Open(data);
    QString records;
    for (const auto& [name, record] : data.theMemberMap)
      records += name + u'|' + record.id + u'|' + record.upid + u'|' + record.up + u'|' + record.gene + u'|' +
                 record.sex + u'|' + record.upsex + u'\n';
    return std::tuple(GenealogyTest::Dump(data.Tree()).toStdString(), records.toStdString(), data.theMaxMemberId,
                      data.theMemberMap.size());
  };
  std::vector<std::tuple<std::string, std::string, int, std::size_t>> loads;
  for (const auto& c : cases) {
    GenealogyTest t(QStringLiteral("大族"));
    ASSERT_TRUE(GenerateSyntheticMembers(t.genealogy, kMembers)) << c.what;
    // Names of two rows spread over the read, each row with a parent of
    // its own; and a named row without a member row, last in name order,
    // whose parent id is the largest.
    t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid) select bname,name,sex,up,id+20000,upsex,upid "
           "from tre where bname='大族' and id>0 and id%700=0");
    t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid) values ('大族','龥末','男','大族',30000,'男',40000)");
    // Texts of every length and kind among the rows dropped and kept: an
    // empty sex, names in Extension B and in Latin letters, a name past the
    // short texts' length, and their children naming them as parent.
    const QString longName = QStringLiteral("陈") + QString(150, u'长') + u'A';
    const struct {
      QString name, sex, up;
      int id;
    } odd[] = {
        {QStringLiteral("𠀋𠀌陈"), QString(), QString(), 10001},
        {QStringLiteral("Amoy Chen"), QStringLiteral("女"), QString(), 10002},
        {longName, QStringLiteral("男"), QString(), 10003},
        {QStringLiteral("陈𠀍"), QStringLiteral("男"), QStringLiteral("𠀋𠀌陈"), 10004},
        {QStringLiteral("Univer sity"), QStringLiteral("男"), QStringLiteral("Amoy Chen"), 10005},
        {QStringLiteral("陈末子"), QStringLiteral("男"), longName, 10006},
    };
    for (const auto& m : odd) {
      const int parent = m.up.isEmpty() ? -1 : m.id - 3;
      t.Add({.name = m.name, .sex = m.sex, .up = m.up, .id = m.id, .upid = QString::number(parent),
             .gene = m.up.isEmpty() ? QStringLiteral("1") : QStringLiteral("2")});
    }
    if (c.dropIndex) t.Exec(QStringLiteral("drop index %1").arg(QLatin1String(c.dropIndex)));
    loads.push_back(open(t));
    EXPECT_EQ(std::get<3>(loads.back()), static_cast<std::size_t>(kMembers) + std::size(odd)) << c.what;
    EXPECT_EQ(std::get<2>(loads.back()), 40000) << c.what;
    EXPECT_EQ(std::count(std::get<0>(loads.back()).begin(), std::get<0>(loads.back()).end(), '\n'),
              kMembers + kMembers / 700 + std::ssize(odd))
        << c.what;
    for (const auto& m : odd)
      EXPECT_NE(std::get<1>(loads.back()).find((m.name + u'|' + QString::number(m.id) + u'|').toStdString()),
                std::string::npos)
          << c.what << ' ' << m.name.toStdString();
  }
  // The tre rows out of order are read whole before the info rows.
  for (std::size_t i = 0; i + 1 < loads.size(); ++i) EXPECT_EQ(loads[i], loads.back()) << cases[i].what;
}

// A name with two tre rows gives two items; its record is the row first in
// the tree's order, whether the open options filter rows or not.
TEST(TreeLoadingTest, ANameOfTwoRowsKeepsTheFirstInTreeOrder) {
  for (const int hideHeirs : {0, 1}) {
    GenealogyTest t;
    t.Add({.name = "陈乙", .id = 2});
    t.Add({.name = "陈甲", .id = 5, .gene = "2"});
    t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid) values (?,?,?,?,?,?,?)",
           {t.genealogy, QStringLiteral("陈甲"), QStringLiteral("男"), t.genealogy, 3,
            QStringLiteral("男"), -1});
    CTreeListData data;
    CTreeListOpenOptions options;
    options.m_nHideHeirs = hideHeirs;
    data.OpenGenealogy(t.genealogy, options);
    EXPECT_EQ(GenealogyTest::Dump(data.Tree()),
              "陈氏\n"
              "  陈乙[][一世][行一][~]\n"
              "  陈甲[][二世][行一][~]\n"
              "  陈甲[][二世][行一][~]")
        << hideHeirs;
    EXPECT_EQ(data.theMemberMap.at("陈甲").id, "3") << hideHeirs;
    EXPECT_EQ(data.theMemberNodeMap.at(3)->nextSibling, data.theMemberNodeMap.at(5));
    EXPECT_EQ(data.theMemberMap.size(), 2u);
  }
}

// A husband's spouses are listed in spouse order however their rows lie in
// the table, and spouses of another genealogy's member of the same name stay
// out.
TEST(TreeLoadingTest, SpousesScatteredInTheTableGroupByHusband) {
  GenealogyTest t;
  t.Add({.name = "陈甲", .id = 1});
  t.Add({.name = "陈乙", .id = 2, .listnum = "2"});
  t.AddSpouse("陈甲", "丙", 3);
  t.AddSpouse("陈乙", "王", 1);
  t.Exec("insert into wife (bname,husband,name,marrylist) values ('别谱','陈甲','外',0)");
  t.AddSpouse("陈甲", "甲", 1);
  t.AddSpouse("陈乙", "赵", 2);
  t.AddSpouse("陈甲", "乙", 2);
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.GetSpouseNames("陈甲"), "甲,乙,丙");
  EXPECT_EQ(data.GetSpouseNames("陈乙"), "王,赵");
  EXPECT_EQ(data.theSpouseMap.size(), 2u);
}

// Husbands who are members and husbands who are not, in names whose bytes
// and UTF-16 texts sort apart (a character beyond U+FFFF against a
// full-width one): each keeps exactly his own spouses.
TEST(TreeLoadingTest, EveryHusbandKeepsHisSpousesWhateverHisNameSortsLike) {
  GenealogyTest t;
  t.Add({.name = "陈甲", .id = 1});
  t.Add({.name = "陈\U00020000", .id = 2});
  t.Add({.name = "陈Ｚ", .id = 3});
  t.AddSpouse("陈甲", "甲", 1);
  t.AddSpouse("陈乙", "乙", 1);  // no member of that name
  t.AddSpouse("陈\U00020000", "丙", 1);
  t.AddSpouse("陈\U00020000", "丁", 2);
  t.AddSpouse("陈Ｚ", "戊", 1);
  t.AddSpouse("陈𠀁", "己", 1);  // no member either, beside one
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.GetSpouseNames("陈甲"), "甲");
  EXPECT_EQ(data.GetSpouseNames("陈乙"), "乙");
  EXPECT_EQ(data.GetSpouseNames("陈\U00020000"), "丙,丁");
  EXPECT_EQ(data.GetSpouseNames("陈Ｚ"), "戊");
  EXPECT_EQ(data.GetSpouseNames("陈𠀁"), "己");
  EXPECT_EQ(data.theSpouseMap.size(), 5u);
  std::vector<QString> keys;
  for (auto it = data.theSpouseMap.cbegin(); it != data.theSpouseMap.cend(); ++it) keys.push_back(it.Key());
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
}

// However the wife rows stand in the table, each husband gets his spouses in
// spouse order (ties in table order), as "order by husband, marrylist" gives.
TEST(TreeLoadingTest, SpouseGroupsDoNotDependOnTheTablesOrder) {
  struct Row {
    const char* husband;
    const char* name;
    const char* marrylist;  // SQL literal
  };
  const struct {
    const char* layout;
    std::vector<Row> rows;
    const char* jia;
    const char* yi;
  } cases[] = {
      {"each husband's rows together, in spouse order",
       {{"陈乙", "王", "1"}, {"陈乙", "赵", "2"}, {"陈甲", "甲", "1"}, {"陈甲", "乙", "2"}},
       "甲,乙", "王,赵"},
      {"one husband's rows in two places, each in order",
       {{"陈甲", "甲", "1"}, {"陈甲", "乙", "2"}, {"陈乙", "王", "1"}, {"陈甲", "丙", "3"}},
       "甲,乙,丙", "王"},
      {"a husband's rows together but out of order",
       {{"陈甲", "乙", "2"}, {"陈甲", "甲", "1"}, {"陈乙", "王", "1"}},
       "甲,乙", "王"},
      {"equal spouse orders keep the table's order",
       {{"陈甲", "乙", "1"}, {"陈甲", "甲", "1"}, {"陈乙", "赵", "1"}, {"陈乙", "王", "1"}},
       "乙,甲", "赵,王"},
      {"a text spouse order sorts after the numbers",
       {{"陈甲", "乙", "'x'"}, {"陈甲", "甲", "7"}, {"陈乙", "王", "NULL"}, {"陈乙", "赵", "0"}},
       "甲,乙", "王,赵"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    GenealogyTest t;
    t.Add({.name = "陈甲", .id = 1});
    t.Add({.name = "陈乙", .id = 2, .listnum = "2"});
    for (const Row& row : c.rows)
      t.Exec(QStringLiteral("insert into wife (bname,husband,name,marrylist) values ('陈氏',?,?,%1)")
                 .arg(QString::fromLatin1(row.marrylist)),
             {QString::fromUtf8(row.husband), QString::fromUtf8(row.name)});
    CTreeListData data;
    t.Open(data);
    EXPECT_EQ(data.GetSpouseNames("陈甲"), QString::fromUtf8(c.jia));
    EXPECT_EQ(data.GetSpouseNames("陈乙"), QString::fromUtf8(c.yi));
    EXPECT_EQ(data.theSpouseMap.size(), 2u);
  }
}

// New ids go above every stored id and parent id, also of rows without a
// name; a parent id that is no number counts as SQLite's max() takes it.
TEST(TreeLoadingTest, LargestIdCoversRowsWithoutANameAndOddParentIds) {
  const struct {
    const char* extraRow;  // values of (bname,name,id,upid)
    int largest;
  } cases[] = {
      {"('陈氏',NULL,3,900)", 900},
      {"('陈氏',NULL,3,NULL)", 4},
      {"('陈氏',NULL,3,'77x')", 77},  // a text is the largest value of all
      {"('陈氏','陈戊',5,'12x')", 12},
      {"('别谱','陈己',800,9000)", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extraRow);
    GenealogyTest t;
    AddLoadedFamily(t);
    t.Exec(QStringLiteral("insert into tre (bname,name,id,upid) values %1").arg(QString::fromUtf8(c.extraRow)));
    CTreeListData data;
    t.Open(data);
    EXPECT_EQ(data.theMaxMemberId, c.largest);
  }
}

// The spouse rows are read on a second connection, which cannot see rows a
// transaction of the shared connection has not committed yet: an open
// inside such a transaction reads them through the shared connection.
// The same for the member rows, which are read on connections of their own
// as well.
TEST(TreeLoadingTest, AnOpenInsideATransactionSeesItsMemberRows) {
  GenealogyTest t;
  AddLoadedFamily(t);
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  CTransaction tx(db);
  t.Add({.name = "陈戊", .up = "陈丁", .id = 5, .upid = "4", .gene = "4"});
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.theMemberMap.count("陈戊"), 1u);
  ASSERT_NE(data.FindMember("陈戊"), nullptr);
  EXPECT_EQ(data.theMaxMemberId, 5);
  tx.Rollback();
  CTreeListData after;
  t.Open(after);
  EXPECT_EQ(after.theMemberMap.count("陈戊"), 0u);
  EXPECT_EQ(after.theMaxMemberId, 4);
}

TEST(TreeLoadingTest, AnOpenInsideATransactionSeesItsSpouseRows) {
  GenealogyTest t;
  AddLoadedFamily(t);
  t.AddSpouse("陈甲", "李氏", 1);
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  CTransaction tx(db);
  ASSERT_TRUE(tx.Exec("insert into wife (bname,husband,name,marrylist) values ('陈氏','陈甲','王氏',2)"));
  CTreeListData data;
  t.Open(data);
  EXPECT_EQ(data.GetSpouseNames("陈甲"), "李氏,王氏");
  tx.Rollback();
  CTreeListData after;
  t.Open(after);
  EXPECT_EQ(after.GetSpouseNames("陈甲"), "李氏");
}

}  // namespace
