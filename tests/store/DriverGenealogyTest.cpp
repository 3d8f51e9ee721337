/*
 * Runs the command-line driver as a separate process for genealogies: creating, listing, renaming,
 * deleting, refusing bad names and printing trees. Each call starts afresh, so what one command
 * hands to the next passes through the database in the temporary folder, which SetUp prepares with
 * init. Tests compare the exit code and the printed text, in which message boxes appear as lines
 * starting with "box:".
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "GenealogyFixture.h"
#include "DriverProcess.h"

namespace {

struct DriverRun {
  int exitCode;
  QString out;
};

class DriverGenealogyTest : public ::testing::Test {
 protected:
  // Cuts one line end off the output, so expected texts are written without it and a single line
  // can be compared directly.
  DriverRun Driver(const QStringList& args) {
    ProcessOutput run = RunDriverIn(dir.path(), args);
    if (run.out.endsWith(u'\n')) run.out.chop(1);
    return {run.exitCode, run.out};
  }
  // A fatal failure here keeps the test body from running against a folder without a database.
  void SetUp() override { ASSERT_EQ(Driver({"init"}).exitCode, 0); }

  QTemporaryDir dir;
};

TEST_F(DriverGenealogyTest, CreateListRenameDelete) {
  // Created in an order that differs from the sorted one, so the list below cannot pass by
  // repeating the order of creation.
  for (const char* name : {"陈氏", "b", "Z", "a"}) {
    const DriverRun run = Driver({"create", QString::fromUtf8(name)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "box: 族谱编印|保存成功！");
  }
  EXPECT_EQ(Driver({"list"}).out, "Z\na\nb\n陈氏");  // by code point
  EXPECT_EQ(Driver({"create", "a"}).exitCode, 1);
  // The name normal is refused because the print configuration in force is stored under it in
  // infocfg.
  EXPECT_EQ(Driver({"create", "normal"}).out, "box: 族谱编印|该名称为系统保留，请换一个名称！");

  // A refused rename leaves the source alone: "a" can still be renamed in the next step.
  EXPECT_EQ(Driver({"rename", "a", "b"}).out, "box: 族谱编印| 该家谱存在 ");
  const DriverRun renamed = Driver({"rename", "a", "李氏"});
  EXPECT_EQ(renamed.exitCode, 0);
  EXPECT_EQ(renamed.out, "box: 族谱编印|更新成功！");
  EXPECT_EQ(Driver({"list"}).out, "Z\nb\n李氏\n陈氏");

  EXPECT_EQ(Driver({"delete", "b"}).out, "box: 族谱编印|删除成功！");
  EXPECT_EQ(Driver({"delete", "b"}).exitCode, 1);
  EXPECT_EQ(Driver({"list"}).out, "Z\n李氏\n陈氏");
  // A missing argument exits with 2, while a request that is understood but refused exits with 1.
  EXPECT_EQ(Driver({"create"}).exitCode, 2);
}

// After a rename the old name is nobody's parent: a member given it has no
// children, and the top members' texts speak of the genealogy by its new name.
TEST_F(DriverGenealogyTest, RenamedGenealogyLeavesNoParentUnderItsOldName) {
  ASSERT_EQ(Driver({"create", "A"}).exitCode, 0);
  // Pairs of parent and child. A top member is given the genealogy's own name as its parent, and
  // that is the reference a rename has to carry along.
  const char* const adds[][2] = {{"A", "甲"}, {"甲", "乙"}, {"A", "丙"}, {"丙", "丁"}};
  for (const auto& [parent, name] : adds)
    ASSERT_EQ(Driver({"add-member", "A", parent, name, "男"}).exitCode, 0) << name;
  ASSERT_EQ(Driver({"rename", "A", "B"}).exitCode, 0);
  // The new member takes the old genealogy name. Had 甲 and 丙 kept "A" as their parent, they would
  // now count as this member's children.
  ASSERT_EQ(Driver({"add-member", "B", "B", "A", "男"}).exitCode, 0);
  // A new database is born with its print labels: the children sentence reads in full.
  EXPECT_EQ(Driver({"bio", "B", "甲"}).out, "生一子，乙。");
  // Removes the descendants of the named member and keeps the member. A has none, so the tree
  // below must still show the other four.
  ASSERT_EQ(Driver({"batch-delete", "B", "A"}).exitCode, 0);
  EXPECT_EQ(Driver({"tree", "B", "--plain"}).out, "B\n  甲\n    乙\n  丙\n    丁\n  A");
  // Just the question appears, without the refusal given to a member who still has children.
  EXPECT_EQ(Driver({"delete-member", "B", "A"}).out, "box: 参数设置|删除节点吗？");
}

TEST_F(DriverGenealogyTest, NamesThatWouldBreakTheListsAreRefused) {
  EXPECT_EQ(Driver({"create", "张[氏]"}).out, "box: 族谱编印|名称不能含有 [ 或 ] ！");
  EXPECT_EQ(Driver({"create", "张\n氏"}).out, "box: 族谱编印|名称不能含有换行等控制字符！");
  // 21 characters, one over the limit.
  EXPECT_EQ(Driver({"create", QString(21, u'谱')}).out, "box: 族谱编印|名称不能超过 20 个字！");
  // Blanks around the name are dropped before storing, so the plain name tried next is already
  // taken.
  ASSERT_EQ(Driver({"create", " 张氏 "}).exitCode, 0);
  EXPECT_EQ(Driver({"create", "张氏"}).out, "box: 族谱编印| 该家谱存在 ");
  EXPECT_EQ(Driver({"list"}).out, "张氏");
  EXPECT_EQ(Driver({"add-member", "张氏", "张氏", "张\n三", "男"}).out,
            "box: 族谱编印|不能输入换行等控制字符");
}

TEST_F(DriverGenealogyTest, TreeNumeralAndRange) {
  // Numerals are written digit by digit, so 21 is 二一 and not 二十一, and the zero in 105 becomes 〇.
  // For 217 nothing is printed.
  EXPECT_EQ(Driver({"numeral", "21"}).out, "二一");
  EXPECT_EQ(Driver({"numeral", "105"}).out, "一〇五");
  EXPECT_EQ(Driver({"numeral", "217"}).out, "");

  const DriverRun unknown = Driver({"tree", "无"});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_EQ(unknown.out, "box: 族谱编印|原家谱不存在，请重新填写");

  ASSERT_EQ(Driver({"create", "空谱"}).exitCode, 0);
  EXPECT_EQ(Driver({"tree", "空谱"}).out, "空谱");

  const DriverRun generated = Driver({"generate", "大族", "30"});
  ASSERT_EQ(generated.exitCode, 0);
  const QStringList tree = Driver({"tree", "大族"}).out.split(u'\n');
  // Thirty members and the line of the genealogy itself.
  ASSERT_EQ(tree.size(), 31);
  EXPECT_EQ(tree.at(0), "大族");
  EXPECT_TRUE(tree.at(1).startsWith("  陈")) << tree.at(1).toStdString();
  EXPECT_TRUE(tree.at(1).contains("][一世][行一][")) << tree.at(1).toStdString();
  const QStringList plain = Driver({"tree", "大族", "--plain"}).out.split(u'\n');
  ASSERT_EQ(plain.size(), 31);
  // The plain form keeps the indentation and the name and stops before the first bracket.
  EXPECT_EQ(plain.at(1), tree.at(1).left(tree.at(1).indexOf(u'[')));
  const QStringList range = Driver({"range", "大族"}).out.split(u' ');
  ASSERT_EQ(range.size(), 2);
  EXPECT_EQ(range.at(0), "1");
  EXPECT_GT(range.at(1).toInt(), 2);
}

}  // namespace
