// The three member counts over the fixture's genealogy (see TextsFixture.h).
#include "TextsFixture.h"
#include "tools/MemberStatistics.h"

namespace {

class MemberStatistics : public TextsFixture {
 protected:
  MemberStatistics() {
    Exec("update info set ad2='祖山' where name='陈甲'");
    Exec("update info set date2='1900' where name='陈乙'");
    Exec("update info set statistic='1' where name in ('陈父','王小')");
    Exec("insert into wife (bname,husband,name,date2,marrylist) values (?,'陈父','李氏','1890',1)", {genealogy});
    Exec("insert into wife (bname,husband,name,happy,marrylist) values (?,'陈父','赵氏','墓',2)", {genealogy});
    Exec("insert into wife (bname,husband,name,marrylist) values (?,'陈丙','周氏',1)", {genealogy});
    Open();
    messages.clear();
  }
  static std::vector<int> Of(const GenerationCounts& c) {
    return {c.men, c.women, c.spouses, c.deceasedMen, c.deceasedWomen, c.deceasedSpouses, c.flagged};
  }
  static std::vector<int> Of(const BranchCounts& c) {
    return {c.men, c.spouses, c.unmarriedDaughters, c.marriedDaughters, c.uxorilocalDaughters};
  }
};

// The record count of a query: its rows, 0 for a query that cannot be
// read, and 0 for anything but a select, which is not run.
TEST_F(MemberStatistics, TheRecordCountCountsTheRowsOfASelectOnly) {
  const int spouses = CountQueryRecords(QStringLiteral("select name from wife where bname=?"), {genealogy});
  EXPECT_EQ(spouses, 3);
  EXPECT_EQ(CountQueryRecords(QStringLiteral("select name from wife where bname=? and husband=?"),
                              {genealogy, QStringLiteral("陈父")}),
            2);
  EXPECT_EQ(CountQueryRecords(QStringLiteral("select nothing from nowhere"), {}), 0);
  EXPECT_EQ(CountQueryRecords(QStringLiteral("delete from wife where bname=?"), {genealogy}), 0);
  EXPECT_EQ(CountQueryRecords(QStringLiteral("  SELECT name from wife where bname=?"), {genealogy}), spouses)
      << "the wife rows are still there";
}

TEST_F(MemberStatistics, GenerationRangeCountsMembersSpousesAndTheDeceased) {
  const struct {
    const char *first, *last;
    std::vector<int> counts;  // 男 女 配偶 去世男 去世女 去世配偶 统计
  } cases[] = {
      {"1", "1", {2, 0, 2, 0, 0, 2, 1}},
      {"1", "3", {5, 1, 2, 1, 1, 2, 2}},
      {"2", "2", {1, 1, 0, 1, 1, 0, 0}},
      {"3", "2", {0, 0, 0, 0, 0, 0, 0}},
      {"-5", "1", {2, 0, 2, 0, 0, 2, 1}},
  };
  for (const auto& c : cases) {
    GenerationCounts counts;
    ASSERT_TRUE(CountByGeneration(tree, c.first, c.last, &counts)) << c.first;
    EXPECT_EQ(Of(counts), c.counts) << c.first << ".." << c.last;
  }
}

TEST_F(MemberStatistics, GenerationRangeRefusesAStartOrEndThatIsNoNumber) {
  const struct {
    const char *first, *last, *message;
  } cases[] = {{"0", "3", "起始世系请填写数字"}, {"甲", "3", "起始世系请填写数字"}, {"1", "", "结束世系请填写数字"}};
  for (const auto& c : cases) {
    messages.clear();
    GenerationCounts counts;
    EXPECT_FALSE(CountByGeneration(tree, c.first, c.last, &counts));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
}

TEST_F(MemberStatistics, SpouseNamesAreCountedByAsciiCommasOnly) {
  EXPECT_EQ(CountSpouseNames(QString()), 0);
  EXPECT_EQ(CountSpouseNames(QStringLiteral("李氏")), 1);
  EXPECT_EQ(CountSpouseNames(QStringLiteral("李氏,赵氏")), 2);
  EXPECT_EQ(CountSpouseNames(QStringLiteral("李氏，赵氏")), 1);
}

TEST_F(MemberStatistics, TheWholeTreeCountsEveryTopLevelBranchByTheFlag) {
  // 陈乙 has a child in the tree: an uxorilocal daughter, whatever her marriage.
  EXPECT_EQ(Of(CountWholeTree(tree, false)), (std::vector<int>{3, 0, 0, 0, 1}));  // 陈甲 陈丙 陈叔
  EXPECT_EQ(Of(CountWholeTree(tree, true)), (std::vector<int>{2, 2, 0, 0, 0}));   // 陈父 王小
  Exec("update tre set up='陈甲', upid=2 where name='王小'");
  Open();
  EXPECT_EQ(Of(CountWholeTree(tree, false)), (std::vector<int>{3, 0, 0, 1, 0}));
}

// The counts read the loaded records without building them, and read a
// record's in-memory changes once it was built.
TEST_F(MemberStatistics, CountsLeaveRecordsPackedAndSeeChangedRecords) {
  const std::vector<int> unflagged = Of(CountWholeTree(tree, false));
  BranchCounts branch;
  ASSERT_TRUE(CountByMember(tree, "陈父", "5", true, &branch));
  EXPECT_EQ(tree.theMemberMap.ReachedCount(), 1u);  // 陈父 himself, looked up by name
  tree.theMemberMap.at("陈丙").statistic = "1";
  std::vector<int> expected = unflagged;
  --expected[0];  // 陈丙 moves to the flagged side
  EXPECT_EQ(Of(CountWholeTree(tree, false)), expected);
}

// Members are found by the id their item carries, but the item's name
// decides: an id that leads to another member, to none or out of range
// changes nothing.
TEST_F(MemberStatistics, TheWholeTreeCountsTheMemberAnItemNames) {
  const std::vector<int> expected = Of(CountWholeTree(tree, false));
  const auto item = [&](const char* name) {
    return tree.FindItemByMemberName(tree.Tree(), tree.Tree().GetRootItem(), QString::fromUtf8(name), 1);
  };
  ASSERT_NE(item("陈叔"), nullptr);
  TreeItem* shu = item("陈叔");
  shu->memberId = item("陈乙")->memberId;  // a married daughter's id
  item("陈甲")->memberId = 1 << 30;
  item("陈丙")->memberId = 777;
  EXPECT_EQ(Of(CountWholeTree(tree, false)), expected);
  // With details shown the name ends at the bracket; without, the whole
  // text is the name, and that names nobody.
  shu->text += QStringLiteral("[字伯]");
  tree.SetShowDetails(true);
  EXPECT_EQ(Of(CountWholeTree(tree, false)), expected);
  tree.SetShowDetails(false);
  std::vector<int> without = expected;
  --without[0];
  EXPECT_EQ(Of(CountWholeTree(tree, false)), without);
}

TEST_F(MemberStatistics, ByMemberCountsTheGenerationsAskedFor) {
  const struct {
    const char *member, *generations;
    bool flagged;
    std::vector<int> counts;  // 男 配偶 未嫁 出嫁 倒插门
  } cases[] = {
      {"陈甲", "1", false, {1, 0, 0, 0, 0}},
      {"陈甲", "0", false, {1, 0, 0, 0, 0}},
      {"陈甲", "代", false, {1, 0, 0, 0, 0}},
      {"陈甲", "2", false, {2, 0, 0, 0, 0}},
      {"陈父", "2", false, {1, 0, 0, 0, 1}},
      {"陈父", "3", true, {2, 2, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    BranchCounts counts;
    ASSERT_TRUE(CountByMember(tree, QString::fromUtf8(c.member), c.generations, c.flagged, &counts));
    EXPECT_EQ(Of(counts), c.counts) << c.member << " " << c.generations;
  }
}

TEST_F(MemberStatistics, ByMemberRefusesAnUnknownMemberAndAMissingGenerationCount) {
  const struct {
    const char *member, *generations, *message;
  } cases[] = {{"无人", "2", "该族人不存在 !"}, {"陈甲", "", "世代代数错误  !"}, {"陈甲", "-1", "世代代数错误  !"}};
  for (const auto& c : cases) {
    messages.clear();
    BranchCounts counts;
    EXPECT_FALSE(CountByMember(tree, QString::fromUtf8(c.member), c.generations, false, &counts));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
}

}  // namespace
