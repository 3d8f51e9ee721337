// Where downloaded persons go, and the page references of uploaded records:
// the decisions of the two exchanges that need no server.
#include <gtest/gtest.h>

#include "booktext/PrintSetMap.h"
#include "exchange/NetDownload.h"
#include "exchange/NetUpload.h"
#include "store/TreeListData.h"

namespace {

// Checks planning and page-reference rules on values built in memory. Person and Record turn short
// literals into the structures under test. PlanLocalMembers takes persons in pid order plus the
// root name and returns members in the same order, so the tests compare by index. The upload half
// looks up pages by name in a PrintSetMap and derives references for one of its records.
NetPerson Person(const char* pid, const char* parent, const char* name, const char* lineage = "",
                 const char* rank = "1") {
  NetPerson p;
  p.pid = QString::fromUtf8(pid);
  p.parentid = QString::fromUtf8(parent);
  p.pname = QString::fromUtf8(name);
  p.sex = QStringLiteral("男");
  p.lineage = QString::fromUtf8(lineage);
  p.rank = QString::fromUtf8(rank);
  return p;
}

const QString kRoot = QStringLiteral("张氏");

TEST(NetDownloadPlan, GenerationsCountFromTheRoot) {
  const std::vector<NetPerson> persons = {Person("1", "0", "始祖"), Person("2", "1", "二世"),
                                          Person("3", "2", "三世")};
  const std::vector<LocalMember> m = PlanLocalMembers(persons, kRoot);
  // The root isn't returned as a member of its own, so three persons give three entries.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].parent, kRoot);
  EXPECT_EQ(m[0].parentId, -1);
  EXPECT_EQ(m[0].generation, 1);
  EXPECT_EQ(m[1].parent, QStringLiteral("始祖"));
  EXPECT_EQ(m[1].parentId, 1);
  EXPECT_EQ(m[1].generation, 2);
  EXPECT_EQ(m[2].generation, 3);
}

TEST(NetDownloadPlan, AParentLaterInPidOrderGivesItsServerLineage) {
  struct Case {
    const char* lineage;
    int generation;
  };
  // The child comes first, so its parent has no computed generation yet and the leading number of
  // the parent's lineage is used plus one: "4" gives 5 and "7x" gives 8. A zero or empty lineage
  // counts as 1, giving 2.
  for (const Case c : {Case{"4", 5}, Case{"0", 2}, Case{"", 2}, Case{"7x", 8}}) {
    const std::vector<NetPerson> persons = {Person("1", "5", "子"), Person("5", "0", "父", c.lineage)};
    const std::vector<LocalMember> m = PlanLocalMembers(persons, kRoot);
    EXPECT_EQ(m[0].generation, c.generation) << c.lineage;
    EXPECT_EQ(m[0].parent, QStringLiteral("父")) << c.lineage;
  }
}

TEST(NetDownloadPlan, RepeatedNamesAreMarkedAndChildrenFindTheMarkedParent) {
  const std::vector<NetPerson> persons = {Person("1", "0", "张三"), Person("2", "0", "张三"),
                                          Person("3", "0", "张三"), Person("4", "3", "张四")};
  const std::vector<LocalMember> m = PlanLocalMembers(persons, kRoot);
  EXPECT_EQ(m[0].name, QStringLiteral("张三"));
  EXPECT_EQ(m[1].name, QStringLiteral("张三*1"));
  EXPECT_EQ(m[2].name, QStringLiteral("张三*2"));
  // The parent is found by pid 3 and then named by its marked name. A search by raw name would
  // have attached 张四 to the first 张三.
  EXPECT_EQ(m[3].parent, QStringLiteral("张三*2"));
}

TEST(NetDownloadPlan, NumbersFollowTheLeadingNumberRule) {
  struct Case {
    const char* pid;
    const char* parent;
    const char* rank;
    int id;
    int parentId;
    int storedRank;
  };
  // Leading blanks and trailing letters are dropped, so " 7abc" becomes 7. A parent that is zero,
  // not a number, not in the list or the person itself falls back to the root with -1; keeping the
  // last would make a loop. Ranks below 1 or empty are stored as 1.
  const Case cases[] = {{"12", "0", "3", 12, -1, 3},   {" 7abc", "0", "0", 7, -1, 1},
                        {"8", "99", "", 8, -1, 1},     {"9", "x", "-2", 9, -1, 1},
                        {"10", "10", "2", 10, -1, 2}};
  for (const Case& c : cases) {
    const std::vector<LocalMember> m =
        PlanLocalMembers({Person(c.pid, c.parent, "某", "", c.rank)}, kRoot);
    EXPECT_EQ(m[0].id, c.id) << c.pid;
    EXPECT_EQ(m[0].parentId, c.parentId) << c.pid;
    EXPECT_EQ(m[0].rank, c.storedRank) << c.pid;
    EXPECT_EQ(m[0].parent, kRoot) << c.pid;
  }
}

struInfo_print Record(const char* name, const char* page, const char* status, bool marks) {
  struInfo_print r;
  r.name = QString::fromUtf8(name);
  r.page = QString::fromUtf8(page);
  r.name_status = QString::fromUtf8(status);
  // Both marks are set together; without them they keep the structure's defaults.
  if (marks) r.mark1 = r.mark2 = QStringLiteral("x");
  return r;
}

TEST(NetUploadReferences, FirstAndLastMainPages) {
  PrintSetMap map;
  // The records with status "0" stand at both ends, so a search that ignored the status would
  // return 3 and 11 instead of 5 and 9.
  map[QStringLiteral("甲")] = {Record("甲", "3", "0", true), Record("甲", "5", "1", true),
                               Record("甲", "9", "1", true), Record("甲", "11", "0", true)};
  EXPECT_EQ(FindPrintSetPage(map, QStringLiteral("甲"), true), 5);
  EXPECT_EQ(FindPrintSetPage(map, QStringLiteral("甲"), false), 9);
  // A name with no records gives -1, which can't be mistaken for a page.
  EXPECT_EQ(FindPrintSetPage(map, QStringLiteral("乙"), true), -1);

  CTreeListData tree;
  // This is the main record on page 5, and its first-page reference includes itself. The text
  // before spells the page in Chinese numerals, while the title uses digits.
  const PageReferences main = ReferencesOf(map, map[QStringLiteral("甲")][1], tree);
  EXPECT_EQ(main.pre, QStringLiteral("上見五頁"));
  EXPECT_EQ(main.pageTitle, QStringLiteral("提9"));
  EXPECT_EQ(main.shangPage, 5);
  EXPECT_EQ(main.xiaPage, 9);
  // A continuation record never carries references.
  const PageReferences continued = ReferencesOf(map, map[QStringLiteral("甲")][0], tree);
  EXPECT_TRUE(continued.pre.isEmpty());
  EXPECT_TRUE(continued.pageTitle.isEmpty());
  EXPECT_EQ(continued.shangPage, 0);
  EXPECT_EQ(continued.xiaPage, 0);
}

}  // namespace
