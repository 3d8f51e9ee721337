// clanbook-driver stats-generation, stats-tree, stats-member and batch-update.
#include "DriverToolsFixture.h"

namespace {

// Checks the counting commands and the batch update against one small family whose expected
// numbers are worked out by hand. SetUp adds 陈叔 directly under the genealogy as a second top-level
// branch, then writes a spouse, addresses and a death date straight into the tables. Each expected
// counter follows from these rows, so a change to the seed changes the numbers in the tests.
class DriverStats : public DriverTools {
 protected:
  void SetUp() override {
    // The shared members must exist first, since the updates below match them by name and would
    // otherwise change no row.
    DriverTools::SetUp();
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈叔", "男"}), 0);
    Sql("update info set wife='李氏', ad='某县' where name='陈父';"
        "update info set date2='1900', ad='县城' where name='陈乙';"
        "insert into wife (bname,husband,name,ad,marrylist) values ('陈氏','陈父','李氏','某县',1);");
  }
};

TEST_F(DriverStats, EachCountPrintsItsCounters) {
  // Generations 1 to 2 hold the men 陈父, 陈叔 and 陈甲; 陈丙 stands in the third. 陈乙 has a date2, so she
  // counts both as a woman and as deceased.
  EXPECT_EQ(Out({"stats-generation", "陈氏", "1", "2"}),
            QStringLiteral("男=3\n女=1\n配偶=1\n去世男=0\n去世女=1\n去世配偶=0\n统计=0\n"));
  // Both top-level branches are counted.
  EXPECT_EQ(Out({"stats-tree", "陈氏"}), QStringLiteral("男=4\n配偶=1\n未嫁女儿=0\n出嫁女儿=1\n倒插门女儿=0\n"));
  EXPECT_EQ(Out({"stats-tree", "陈氏", "filter"}), QStringLiteral("男=0\n配偶=0\n未嫁女儿=0\n出嫁女儿=0\n倒插门女儿=0\n"));
  // Two generations from 陈父 reach 陈甲 but not 陈丙, and 陈叔 lies in the other branch, which leaves two
  // men.
  EXPECT_EQ(Out({"stats-member", "陈氏", "陈父", "2"}),
            QStringLiteral("男=2\n配偶=1\n未嫁女儿=0\n出嫁女儿=1\n倒插门女儿=0\n"));
  QString out;
  EXPECT_EQ(Driver({"stats-member", "陈氏", "陈父", "-1"}, &out), 1);
  EXPECT_EQ(out, QStringLiteral("box: 提示|世代代数错误  !\n"));
  EXPECT_EQ(Driver({"stats-generation", "陈氏", "x", "2"}, &out), 1);
  EXPECT_EQ(out, QStringLiteral("box: 族谱编印|起始世系请填写数字\n"));
}

// 陈父, 陈甲, 陈乙, 陈丙 and 陈叔.
TEST_F(DriverStats, TheRecordCountCountsTheGenealogysMembers) {
  EXPECT_EQ(Out({"stats-records", "陈氏"}), QStringLiteral("records=5\n"));
  EXPECT_EQ(Driver({"stats-records", "无此谱"}), 1);
}

TEST_F(DriverStats, TheBatchUpdateAsksFirstAndChangesMembersOrSpouses) {
  // Both boxes come before any change, so a cancelled run prints them too.
  const QString asked = QStringLiteral("box: 提示|批量更新数据库资料   !\nbox: 更新数据库资料|建议更新前做好数据备份！\n");
  EXPECT_EQ(Out({"batch-update", "陈氏", "家庭地址", "县", "区"}), asked + QStringLiteral("box: 提示|修改完成   !\n"));
  // The replacement works inside the text: 县城 becomes 区城.
  EXPECT_EQ(Out({"bio", "陈氏", "陈乙"}).contains(QStringLiteral("区城")), true);
  // With spouse the update goes to the wife rows, where 某县 becomes 本县. Column ad answers to 出生地址
  // there, but to 家庭地址 for members.
  EXPECT_EQ(Out({"batch-update", "陈氏", "出生地址", "某", "本", "spouse"}),
            asked + QStringLiteral("box: 提示|修改完成   !\n"));
  EXPECT_EQ(Out({"spouse-list", "陈氏"}).contains(QStringLiteral("本县")), true);
  // Cancelled, or with an empty old text, nothing is changed and nothing reported.
  ASSERT_EQ(RunDriverIn(dir.path(), {"--no", "batch-update", "陈氏", "家庭地址", "区", "县"}).out, asked);
  EXPECT_EQ(Out({"batch-update", "陈氏", "家庭地址", "", "县"}), asked);
  EXPECT_EQ(Out({"bio", "陈氏", "陈乙"}).contains(QStringLiteral("区城")), true);
}

}  // namespace
