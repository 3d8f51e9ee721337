// The find window's search over the tree and the member maps.
#include <gtest/gtest.h>

#include "GenealogyFixture.h"
#include "store/MemberFinder.h"

namespace {

// Calls FindNext repeatedly on one finder with the same text, so the finder's position carries
// over from call to call. A null result is recorded as "<done>" and the loop goes on, which lets a
// test see what the call after the last match returns.
QStringList Presses(MemberFinder& finder, const QString& text, int presses) {
  QStringList found;
  for (int i = 0; i < presses; ++i) {
    const TreeItem* item = finder.FindNext(text);
    found << (item ? item->text : QStringLiteral("<done>"));
  }
  return found;
}

class MemberFinderTest : public ::testing::Test {
 protected:
  // Gives the tree order 张一, 张二, 张四, 李三, 王五: 张四 is a child of 张二 and so comes before 李三, although
  // 李三 is the elder generation.
  void SetUp() override {
    t.Add({.name = "张一", .id = 1});
    t.Add({.name = "张二", .up = "张一", .id = 2, .gene = "2"});
    t.Add({.name = "李三", .up = "张一", .id = 3, .gene = "2", .listnum = "2"});
    t.Add({.name = "张四", .up = "张二", .id = 4, .gene = "3"});
    t.Add({.name = "王五", .id = 5, .listnum = "2"});
    t.Exec("update info set memo='书法家' where name in ('张二','王五')");
    // The wife row has to exist before its addresses can be set below. The wife column of info is
    // filled separately, and the list in the item text, [刘氏], must agree with it.
    t.AddSpouse("张二", "刘氏", 1);
    t.Exec("update info set wife='刘氏' where name='张二'");
    // A spouse's birth address is her ad, her burial address her happy.
    t.Exec("update wife set ad='江西', happy='吉安' where name='刘氏'");
    // The same two places are stored for 王五 in other columns than for 刘氏: 江西 is in his happy but
    // in her ad. A search that read the wrong column for one of them would miss its case below.
    t.Exec("update info set happy='江西', ad2='吉安' where name='王五'");
    t.Open(data);
  }
  GenealogyTest t;
  CTreeListData data;
};

// Each press gives the next match in the order the expanded tree lists them
// (a member before its children); after the last one the search starts over.
TEST_F(MemberFinderTest, PressesVisitTheMatchesInTreeOrderThenStartOver) {
  MemberFinder finder(data);
  // Five presses cover three matches, one null at the end and the first match again.
  EXPECT_EQ(Presses(finder, "张", 5),
            (QStringList{"张一[][一世][行一][~]", "张二[刘氏][二世][行一][~]",
                         "张四[][三世][行一][~]", "<done>", "张一[][一世][行一][~]"}));
  // Starting over drops the names of the finished round; otherwise 张二 and 张四 would still be
  // listed.
  EXPECT_EQ(finder.FoundNames(), QStringList{"张一"});
}

TEST_F(MemberFinderTest, FieldsAndOptionsChooseWhatIsCompared) {
  struct Case {
    const char* how;
    int field;
    bool spouses;
    // Asks for equality instead of containment: 书法 then no longer finds the memo 书法家, and an empty
    // text fits only an empty value, which leaves out 张二 because of 刘氏.
    bool whole;
    const char* text;
    QStringList names;
  } cases[] = {
      {"memo substring", MemberFinder::kMemo, false, false, "书法", {"张二", "王五"}},
      {"memo whole text", MemberFinder::kMemo, false, true, "书法", {}},
      {"spouse names", MemberFinder::kName, true, false, "刘", {"张二"}},
      {"spouse list field ignores the option", MemberFinder::kSpouses, true, false, "刘", {"张二"}},
      {"member birth address", MemberFinder::kBirthAddress, false, false, "江西", {"王五"}},
      {"member burial address", MemberFinder::kBurialAddress, false, false, "吉安", {"王五"}},
      {"spouse birth address", MemberFinder::kBirthAddress, true, false, "江西", {"张二"}},
      {"spouse burial address", MemberFinder::kBurialAddress, true, false, "吉安", {"张二"}},
      {"empty text matches every member", MemberFinder::kName, false, false, "",
       {"张一", "张二", "张四", "李三", "王五"}},
      {"empty text, whole, spouses: members without spouses", MemberFinder::kName, true, true, "",
       {"张一", "张四", "李三", "王五"}},
  };
  for (const Case& c : cases) {
    // A new finder for each case starts at the top of the tree with no names found. The loop below
    // ends only because FindNext returns null once after the last match.
    MemberFinder finder(data);
    finder.field = c.field;
    finder.searchSpouses = c.spouses;
    finder.wholeText = c.whole;
    QStringList names;
    while (const TreeItem* item = finder.FindNext(c.text)) names << data.GetItemMemberName(item->text);
    EXPECT_EQ(names, c.names) << c.how;
  }
}

TEST_F(MemberFinderTest, RefusedCharactersAndTheGenerationStep) {
  // The "*" is among the refused characters, so a name typed with its duplicate mark, such as 张*1,
  // cannot be searched for.
  for (const char* text : {"张-", "a;b", "a,b", "张*1"})
    EXPECT_TRUE(MemberFinder::HasRefusedCharacter(text)) << text;
  EXPECT_FALSE(MemberFinder::HasRefusedCharacter("张三"));

  MemberFinder finder(data);
  // 张四 is the next item in the tree but belongs to generation 3, so the step from 张二 must pass
  // over it to 李三.
  GenealogyTest::Select(data, "张二");
  const TreeItem* next = finder.FindNextOfGeneration();
  ASSERT_TRUE(next);
  EXPECT_EQ(data.GetItemMemberName(next->text), "李三");
  // 李三 is the last member of generation 2; unlike FindNext, this step gives null and does not go
  // round to 张二.
  GenealogyTest::Select(data, "李三");
  EXPECT_EQ(finder.FindNextOfGeneration(), nullptr);
  data.Tree().SelectItem(nullptr);
  EXPECT_EQ(finder.FindNextOfGeneration(), nullptr);
}

}  // namespace
