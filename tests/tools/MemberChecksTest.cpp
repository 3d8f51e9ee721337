// The five consistency checks of 资料处理 over the tree's records and items.
#include <gtest/gtest.h>

#include "ToolsFixture.h"
#include "store/TreeListData.h"
#include "tools/MemberChecks.h"

namespace {

// Builds small genealogies in memory and compares the findings of CheckMemberData with expected
// texts. A test fills the member map, and where needed the spouse map or the tree items, then
// turns the result into lines of the first four columns. The order of those lines is part of what
// is checked. The constructor sets the genealogy name because the check refuses to run without
// one.
class MemberChecksTest : public ::testing::Test {
 protected:
  MemberChecksTest() {
    tree.m_strGenealogy = "陈氏";
    tree.SetShowDetails(false);
  }
  // Returns a reference into the map, so a test can set a further field such as son2 on the spot.
  // A name used twice overwrites the earlier record.
  struInfo& Member(const QString& name, const QString& up, const QString& gene,
                   const QString& mother = QString(), const QString& wife = QString()) {
    struInfo& r = tree.theMemberMap[name];
    r.name = name;
    r.up = up;
    r.gene = gene;
    r.mother = mother;
    r.wife = wife;
    return r;
  }
  void Spouses(const QString& husband, const QStringList& orders) {
    for (const QString& order : orders) {
      struInfo spouse;
      spouse.marrylist = order;
      tree.theSpouseMap[husband].push_back(spouse);
    }
  }
  // A refused check gives "<refused>", which keeps it apart from a check that ran and found
  // nothing.
  QStringList Findings() {
    const std::optional<MemberListRows> rows = CheckMemberData(tree);
    if (!rows) return {"<refused>"};
    QStringList out;
    for (const MemberListRow& row : *rows)
      out << QStringList{row.at(0), row.at(1), row.at(2), row.at(3)}.join(u'|');
    return out;
  }
  CTreeListData tree;
  ScriptedMessages messages;
};

TEST_F(MemberChecksTest, MotherAmongTheParentsSpouses) {
  struct Case { const char* parentWife; const char* mother; bool flagged; };
  // The mother must equal one of the comma-separated pieces. "李氏," ends in an empty piece, so an
  // empty mother matches it; "李氏,王氏" has none, so an empty mother is flagged.
  const Case cases[] = {
      {"李氏,王氏", "王氏", false}, {"李氏,王氏", "张氏", true}, {"李氏,王氏", "", true},
      {"李氏,", "", false},        {"", "", false},             {"", "张氏", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.parentWife) + " / " + c.mother);
    tree.theMemberMap.clear();
    Member("父", "陈氏", "1", "", QString::fromUtf8(c.parentWife));
    Member("子", "父", "2", QString::fromUtf8(c.mother));
    EXPECT_EQ(Findings(), c.flagged ? QStringList{"子|母亲与父亲配偶不匹配||父"} : QStringList{});
  }
}

TEST_F(MemberChecksTest, DuplicatesAdoptedMothersAndSpouseOrders) {
  Member("父", "陈氏", "1", "", "李氏");
  Member("张", "父", "2", "李氏");
  Member("张*1", "父", "2", "李氏");
  // The mother 李氏 does match the father's spouse, and the adopted child is still flagged because
  // of son2.
  Member("过继", "父", "2", "李氏").son2 = "嗣";
  Member("多妻", "父", "2", "李氏", "甲,乙,丙");
  // "01" repeats "1": orders are compared by their number, not their text.
  Spouses("多妻", {"1", "2", "01"});
  Spouses("父", {"1"});
  EXPECT_EQ(Findings(), QStringList({"多妻|配偶顺序重复|甲,乙,丙|父",
                                     "过继|过继子女母亲需改名，或者录空格||父",
                                     "张|族人重名||父"}));
}

TEST_F(MemberChecksTest, FindingsStandHighestGenerationFirstAndTreeNamesOnTop) {
  // None of the three has a parent record, so a filled mother matches nothing and each is flagged.
  Member("甲", "", "1", "某");
  Member("乙", "", "3", "某");
  Member("丙", "", "3", "某");
  TreeModel& model = tree.Tree();
  TreeItem* root = model.InsertItem("陈氏", 0, 0, nullptr);
  // 甲 stands three times in the tree, which gives two findings, one per repetition. They come
  // before the generation 3 members although 甲 is of generation 1.
  for (const char* name : {"甲", "乙", "甲", "甲"}) model.InsertItem(name, 0, 0, root);
  EXPECT_EQ(Findings(), QStringList({"甲| 数据异常， 族人名称重复， 请联系开发人员 ||",
                                     "甲| 数据异常， 族人名称重复， 请联系开发人员 ||",
                                     "乙|母亲与父亲配偶不匹配||", "丙|母亲与父亲配偶不匹配||",
                                     "甲|母亲与父亲配偶不匹配||"}));
}

TEST_F(MemberChecksTest, NoGenealogyIsRefused) {
  tree.m_strGenealogy.clear();
  EXPECT_EQ(Findings(), QStringList{"<refused>"});
  EXPECT_EQ(messages.texts(), QStringList{"请新建或打开家谱   !"});
}

}  // namespace
