// The member query: by name over the records, by generation over table info,
// and the portrait delete.
#include <gtest/gtest.h>

#include "ToolsFixture.h"
#include "store/TreeListData.h"
#include "tools/MemberQuery.h"

namespace {

// The constructor names the genealogy on the tree without opening it, so the name query finds just
// the records a test puts into theMemberMap, while the generation query finds the rows AddMember
// writes to the database.
class MemberQueryTest : public ToolsTest {
 protected:
  MemberQueryTest() { tree.m_strGenealogy = genealogy; }
  static QStringList FirstColumns(const std::optional<MemberQueryRows>& rows) {
    if (!rows) return {"<none>"};
    QStringList out;
    for (const QStringList& row : *rows) out << row.at(0) + u'|' + row.at(1) + u'|' + row.at(2);
    return out;
  }
  CTreeListData tree;
};

TEST_F(MemberQueryTest, TheNameQuerySearchesTheRecordsLastNameOnTop) {
  // The key "陈二 " ends in a blank and comes back trimmed, and "陈一*1" counts as a record of its
  // own. Each record has gene 2, so the "9" passed below would match nothing if a given name did
  // not override it.
  for (const char* name : {"陈一", "陈二 ", "李三", "陈一*1"}) {
    struInfo& r = tree.theMemberMap[name];
    r.name = name;
    r.gene = "2";
    r.listnum_name = "行一";
  }
  EXPECT_EQ(FirstColumns(RunMemberQuery(tree, "陈", "9")),
            QStringList({"陈二|2|行一", "陈一*1|2|行一", "陈一|2|行一"}));
  // No match is still an answer: zero rows and no message.
  EXPECT_EQ(FirstColumns(RunMemberQuery(tree, "王", "")), QStringList{});
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MemberQueryTest, TheGenerationQueryReadsInfoByBirthOrder) {
  AddMember("甲", "", 1, 3, 2, {"ad2=墓", "wife=李氏"});
  AddMember("乙", "", 2, 3, 1);
  AddMember("无行", "", 3, 3, 500);  // info rows count, whatever the views leave out
  AddMember("丙", "", 4, 4, 1);
  // "3x" is read as 3, so 丙 of generation 4 stays out; "abc" below matches nobody but is not
  // refused.
  const std::optional<MemberQueryRows> rows = RunMemberQuery(tree, "", "3x");
  EXPECT_EQ(FirstColumns(rows), QStringList({"乙|3|1", "甲|3|2", "无行|3|500"}));
  // A row has twelve columns: wife is at index 3, ad2 at index 11, and unset fields come back as
  // empty strings.
  EXPECT_EQ(rows->at(1), QStringList({"甲", "3", "2", "李氏", "", "", "", "", "", "", "", "墓"}));
  EXPECT_EQ(FirstColumns(RunMemberQuery(tree, "", "abc")), QStringList{});
}

TEST_F(MemberQueryTest, EmptyFieldsAskForACondition) {
  EXPECT_FALSE(RunMemberQuery(tree, "", ""));
  EXPECT_EQ(messages.texts(), QStringList{"请填写查询条件!"});
}

TEST_F(MemberQueryTest, DeletingAPortraitLeavesTheOtherPictures) {
  Exec("insert into listinfo (bname,name,filename) values (?,'甲','default.jpg')", {genealogy});
  Exec("insert into listinfo (bname,name,filename) values (?,'甲','旧照.jpg')", {genealogy});
  EXPECT_FALSE(DeleteMemberPortrait(genealogy, ""));
  // The default.jpg row goes and 旧照.jpg of the same member stays; the call with an empty name
  // before it only leaves its message.
  ASSERT_TRUE(DeleteMemberPortrait(genealogy, "甲"));
  EXPECT_EQ(Column("select filename from listinfo where name='甲'"), QStringList{"旧照.jpg"});
  EXPECT_EQ(messages.texts(), QStringList({"请选择族人名称 !", " 删除成功 ！   "}));
}

}  // namespace
