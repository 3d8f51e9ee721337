// The generation list, the total-lineage settings and the generation names.
#include <gtest/gtest.h>

#include "ToolsFixture.h"
#include "store/TreeListData.h"
#include "tools/GenerationNames.h"
#include "tools/GenerationSettings.h"
#include "tools/LookupEditor.h"

namespace {

using GenerationListTest = ToolsTest;

// The single typed text gives the entry its name as written and its number as a value. 05 is
// therefore stored as 05|5, and a later 5 counts as a duplicate. Zero, empty text and 5' are
// refused as numbers and leave the list as it was.
TEST_F(GenerationListTest, TheTypedTextIsNameAndNumber) {
  CLookupEditor editor(*FindLookupList("gene"), genealogy);
  ASSERT_TRUE(editor.LoadList());
  ASSERT_TRUE(editor.Add("05", ""));
  EXPECT_FALSE(editor.Add("5", ""));
  EXPECT_FALSE(editor.Add("0", ""));
  EXPECT_FALSE(editor.Add("", ""));
  EXPECT_FALSE(editor.Add("5'", ""));
  EXPECT_EQ(List("gene"), QStringList{"05|5"});
  EXPECT_EQ(editor.Names(), QStringList{"05"});
  EXPECT_EQ(messages.texts(), QStringList({"世代添加完成   !", "世代已添加，返回   !", "世代请填写数字",
                                           "世代请填写数字", "世代请填写数字"}));
  messages.clear();
  // Deleting goes by number, so typing 5 removes the entry named 05.
  ASSERT_TRUE(editor.Delete("5", ""));
  EXPECT_TRUE(editor.Names().isEmpty());
  EXPECT_FALSE(editor.Delete("x", ""));
  EXPECT_EQ(messages.texts(), QStringList({"删除完成   !", "世代请填写数字"}));
}

TEST_F(GenerationListTest, ModifyGivesTheNamedEntryANewNumber) {
  CLookupEditor editor(*FindLookupList("gene"), genealogy);
  ASSERT_TRUE(editor.Add("3", ""));
  // The first argument picks the entry by name and the second is its new number. The name stays,
  // giving 3|9.
  ASSERT_TRUE(editor.Modify("3", "9"));
  EXPECT_EQ(List("gene"), QStringList{"3|9"});
  EXPECT_FALSE(editor.Modify("4", "9"));
  EXPECT_EQ(messages.texts().last(), "没有世代，返回   !");
}

TEST_F(GenerationListTest, ClosingWritesOneRowEachAndTheTreeTakesThem) {
  // Two rows are planted for number 100, so the save has to replace both and leave a single one.
  Exec("insert into infocfg (cfgname,listnum,inter,bname,tab) values ('genediffer',100,'7',?,'0')",
       {genealogy});
  Exec("insert into infocfg (cfgname,listnum,inter,bname,tab) values ('genediffer',100,'8',?,'0')",
       {genealogy});
  CTreeListData tree;
  tree.m_strGenealogy = genealogy;
  GenerationSettings settings = LoadGenerationSettings(tree);
  EXPECT_EQ(settings.heading, "");
  settings.heading = "总谱";
  // The row keeps the text as typed, 12x, while the tree takes the leading digits, 12.
  settings.offset = "12x";
  ASSERT_TRUE(SaveGenerationSettings(tree, settings));
  EXPECT_EQ(tree.Config().m_nTotalGenerationOffset, 12);
  EXPECT_EQ(tree.Config().m_strTotalTitle, "总谱");
  EXPECT_EQ(Column("select listnum||'='||inter from infocfg where bname=? and cfgname='genediffer' "
                   "order by listnum",
                   {genealogy}),
            QStringList({"100=12x", "101=总谱"}));
}

TEST_F(GenerationListTest, AClosingThatCannotWriteKeepsTheTreesSettings) {
  // The trigger makes each insert into infocfg fail, which stands in for a database that cannot be
  // written.
  Exec("create trigger refuse before insert on infocfg begin select raise(abort,'x'); end");
  CTreeListData tree;
  tree.m_strGenealogy = genealogy;
  // A value other than the 9 being saved, so a tree changed in spite of the failure would show.
  tree.Config().m_nTotalGenerationOffset = 4;
  EXPECT_FALSE(SaveGenerationSettings(tree, {"9", "新"}));
  EXPECT_EQ(tree.Config().m_nTotalGenerationOffset, 4);
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
}

using GenerationNamesTest = ToolsTest;

TEST_F(GenerationNamesTest, AddModifyDeleteAndTheirMessages) {
  CGenerationNames names(genealogy);
  struct Case { const char* button; const char* name; const char* gene; const char* message; };
  // The cases are one running sequence, and each relies on the rows left by those before it. 长 is
  // refused at 3 because 永 holds that generation, and the later modify renames that row. 04 is
  // stored as 4, so the delete of 4 finds it.
  const Case cases[] = {
      {"add", "永", "3", "字辈添加完成   !"},  {"add", "长", "3", "字辈已添加，返回   !"},
      {"add", "长", "", "代数请填写数字"},    {"add", "长", "0", "代数请填写数字"},
      {"add", "长", "3a", "代数请填写数字"},  {"modify", "长", "4", "没有字辈，返回   !"},
      {"modify", "长", "x", "代数请填写数字"}, {"modify", "长", "3", "修改完成   !"},
      {"add", "发", "04", "字辈添加完成   !"}, {"delete", "", "5", "没有字辈，返回   !"},
      {"delete", "", "4", "删除完成   !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.gene);
    // Cleared for each case, so the list compared below holds the one message of that button.
    messages.clear();
    const QString button = QString::fromLatin1(c.button);
    const QString name = QString::fromUtf8(c.name), gene = QString::fromUtf8(c.gene);
    button == "add" ? names.Add(name, gene) : button == "modify" ? names.Modify(name, gene)
                                                                 : names.Delete(gene);
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
  }
  // 永 was renamed to 长 and 发 was deleted, which leaves one row.
  EXPECT_EQ(Column("select name||gene from bf where bname=?", {genealogy}), QStringList{"长3"});
}

TEST_F(GenerationNamesTest, UpdateWritesTheNameIntoTheGenerationInTableAndMemory) {
  // 甲 and 乙 share generation 3; 丙 in 4 is there to show that other generations are left alone.
  for (const auto& [name, gene] : {std::pair{"甲", 3}, std::pair{"乙", 3}, std::pair{"丙", 4}})
    Exec("insert into info (bname,name,gene,sename) values (?,?,?,'旧')", {genealogy, name, gene});
  CTreeListData tree;
  tree.m_strGenealogy = genealogy;
  // 乙 is left out of the map, so the table is seen to change for a member that the tree does not
  // hold.
  tree.theMemberMap["甲"].gene = "3";
  tree.theMemberMap["甲"].sename = "旧";
  tree.theMemberMap["丙"].gene = "4";
  tree.theMemberMap["丙"].sename = "旧";
  CGenerationNames names(genealogy);
  // confirmUpdate is not set here, so the question itself lands among the messages and the update
  // goes ahead.
  ASSERT_TRUE(names.UpdateMembers("长", "3", &tree));
  EXPECT_EQ(Column("select name||sename from info where bname=? order by name", {genealogy}),
            QStringList({"丙旧", "乙长", "甲长"}));
  EXPECT_EQ(tree.theMemberMap["甲"].sename, "长");
  EXPECT_EQ(tree.theMemberMap["丙"].sename, "旧");
  EXPECT_EQ(messages.texts(),
            QStringList({"该功能将更新数据库   !", "更新数据库吗？", "更新数据库完成   !"}));
}

TEST_F(GenerationNamesTest, UpdateRefusedOrCancelledChangesNothing) {
  Exec("insert into info (bname,name,gene,sename) values (?,'甲',3,'旧')", {genealogy});
  struct Case { bool confirm; const char* gene; const char* last; };
  for (const Case& c : {Case{false, "3", "该功能将更新数据库   !"}, Case{true, "", "代数不能为空   !"},
                        Case{true, "3a", "代数请填写数字"}}) {
    SCOPED_TRACE(c.gene);
    messages.clear();
    CGenerationNames names(genealogy);
    // The callback takes the place of the question box, so after a refusal the last message is the
    // notice that came before it.
    names.confirmUpdate = [&] { return c.confirm; };
    // No tree is passed: a refused update has to return false without needing one.
    EXPECT_FALSE(names.UpdateMembers("长", QString::fromUtf8(c.gene), nullptr));
    EXPECT_EQ(messages.texts().last(), QString::fromUtf8(c.last));
    EXPECT_EQ(Column("select sename from info where bname=?", {genealogy}), QStringList{"旧"});
  }
}

TEST_F(GenerationNamesTest, TheDisplayGridHasSevenLabelsARow) {
  // Fifteen names fill two rows of seven and begin a third. Each name is ten times its generation,
  // so the two parts of a label cannot be confused.
  for (int gene = 1; gene <= 15; ++gene)
    Exec("insert into bf (bname,name,gene) values (?,?,?)", {genealogy, QString::number(gene * 10), gene});
  const std::vector<GenerationNameLabel> labels = GenerationNameLabels(genealogy);
  ASSERT_EQ(labels.size(), 15u);
  EXPECT_EQ(labels[0].text, "10[1]");
  // Labels start at x 400 and stand 70 apart, so the seventh is at 400 + 6 * 70 = 820.
  EXPECT_EQ(std::pair(labels[6].x, labels[6].y), std::pair(820, 10));
  // The eighth label returns to x 400 one row lower, 20 further down; the fifteenth lands at 10 +
  // 2 * 20 = 50.
  EXPECT_EQ(std::pair(labels[7].x, labels[7].y), std::pair(400, 30));
  EXPECT_EQ(std::pair(labels[14].x, labels[14].y), std::pair(400, 50));
  EXPECT_TRUE(GenerationNameLabels("").empty());
}

}  // namespace
