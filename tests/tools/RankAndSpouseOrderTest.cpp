// The birth-order editor's batches and print options, and the spouse-order
// editor's reserved words.
#include <gtest/gtest.h>

#include "ToolsFixture.h"
#include "platform/IniFile.h"
#include "store/TreeListData.h"
#include "tools/RankListEditor.h"
#include "tools/SpouseOrderEditor.h"

namespace {

// Digits are written one by one without place words: 10 gives 一〇, not 十. As the sign is dropped,
// -2 and 2 give the same text.
TEST(ChineseDigits, EachDigitIsWrittenAndTheSignDropped) {
  struct Case { int n; const char* text; };
  for (const Case& c : {Case{3, "三"}, Case{10, "一〇"}, Case{25, "二五"}, Case{100, "一〇〇"},
                        Case{0, "〇"}, Case{-2, "二"}})
    EXPECT_EQ(ToChineseDigits(c.n), QString::fromUtf8(c.text)) << c.n;
}

using RankListTest = ToolsTest;

TEST_F(RankListTest, BatchAddOneToTwelveRenamesTheRangeAndTheListShowsTheTable) {
  CRankListEditor editor(genealogy);
  ASSERT_TRUE(editor.LoadList());
  // The new genealogy already has a hundred ranks, so adding 1 to 12 replaces names and leaves the
  // row count at 100.
  ASSERT_TRUE(editor.BatchAdd("1", "12"));
  const QStringList list = List("listnum");
  ASSERT_EQ(list.size(), 100);
  EXPECT_EQ(list.mid(0, 3), QStringList({"行一|1", "行二|2", "行三|3"}));
  // The slice starts at rank 9 and crosses the end of the batch: 10 to 12 now have digit names,
  // while 13 keeps its earlier name 行十三.
  EXPECT_EQ(list.mid(8, 5), QStringList({"行九|9", "行一〇|10", "行一一|11", "行一二|12", "行十三|13"}));
  EXPECT_EQ(editor.Names().size(), 100);
  EXPECT_EQ(editor.Names().at(9), "行一〇");
  EXPECT_EQ(messages.texts(), QStringList{"批量添加排行完成   !"});
}

TEST_F(RankListTest, BatchRangesAndTheirMessages) {
  struct Case {
    const char* button; const char* first; const char* last;
    const char* message; int rows;
  };
  // The cases share one table and build on each other, so their order matters. 5..3 is an empty
  // range that still reports completion. Deleting 91..200 finds only 91 to 100 and leaves 90 rows;
  // adding -2..2 then brings three new ranks, -2, -1 and 0, and rewrites 1 and 2, giving 93. A
  // bound typed as "0" is refused, yet a range may pass over 0.
  const Case cases[] = {
      {"add", "5", "3", "批量添加排行完成   !", 100},
      {"add", "0", "3", "起始排行请填写数字", 100},
      {"add", "3", "0", "结束排行请填写数字", 100},
      {"add", "3a", "4", "起始排行请填写数字", 100},
      {"delete", "", "4", "起始排行请填写数字", 100},
      {"delete", "1", "x", "结束排行请填写数字", 100},
      {"delete", "91", "200", "批量删除排行完成   !", 90},
      {"add", "-2", "2", "批量添加排行完成   !", 93},
  };
  CRankListEditor editor(genealogy);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + c.first + ".." + c.last);
    messages.clear();
    const bool add = QString::fromLatin1(c.button) == "add";
    add ? editor.BatchAdd(c.first, c.last) : editor.BatchDelete(c.first, c.last);
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(List("listnum").size(), c.rows);
    // The editor's own list has to follow the table after refused batches as well as completed
    // ones; LoadList is not called here.
    EXPECT_EQ(editor.Names().size(), c.rows);
  }
  // Names may repeat because the sign is dropped: -2 and 2 are both 行二, and only the number tells
  // them apart.
  EXPECT_EQ(List("listnum").mid(0, 5),
            QStringList({"行二|-2", "行一|-1", "行〇|0", "行一|1", "行二|2"}));
}

TEST_F(RankListTest, ABatchThatFailsHalfWayLeavesTheListAsItWas) {
  // Rank 7 lies inside the range 1 to 12, so the batch fails on one row while its other rows are
  // acceptable. The comparison with the earlier list shows that the batch is kept or undone as a
  // whole.
  Exec("create trigger refuse_seven before insert on public when new.v = 7 "
       "begin select raise(abort, 'refused'); end");
  CRankListEditor editor(genealogy);
  ASSERT_TRUE(editor.LoadList());
  const QStringList before = List("listnum");
  EXPECT_FALSE(editor.BatchAdd("1", "12"));
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(List("listnum"), before);
}

TEST_F(RankListTest, ThePrintOptionsGoToKeyIniAndTheTreeAtOnce) {
  // The tree is never opened; the setters change its Config() directly and write the same value to
  // key.ini, from which IniFile reads it back below.
  CTreeListData tree;
  EXPECT_FALSE(CRankListEditor::TraditionalFirstBorn());
  ASSERT_TRUE(CRankListEditor::SetTraditionalFirstBorn(true, &tree));
  ASSERT_TRUE(CRankListEditor::SetSonPrefix(true, &tree));
  EXPECT_EQ(tree.Config().m_nListnumFan, 1);
  EXPECT_EQ(tree.Config().m_nListnumSonPre, 1);
  EXPECT_EQ(IniFile::GetString("PRINT", "LISTNUM_FAN", "", ".\\key.ini"), "1");
  EXPECT_TRUE(CRankListEditor::SonPrefix());
  ASSERT_TRUE(CRankListEditor::SetSonPrefix(false, &tree));
  EXPECT_EQ(tree.Config().m_nListnumSonPre, 0);
  EXPECT_FALSE(CRankListEditor::SonPrefix());
  // Switching the son prefix off must not disturb the other option.
  EXPECT_TRUE(CRankListEditor::TraditionalFirstBorn());
}

using SpouseOrderTest = ToolsTest;

TEST_F(SpouseOrderTest, TheReservedRowsFillTheirFieldsAndStayOutOfTheList) {
  CSpouseOrderEditor editor(genealogy);
  ASSERT_TRUE(editor.LoadList());
  // The numbers 100, 101, 200, 201 and 202 hold the words checked below. LoadList puts them into
  // Words(), so Names() shows just the eight ordinary orders.
  EXPECT_EQ(editor.Names(), QStringList({"一", "二", "三", "四", "五", "六", "七", "八"}));
  EXPECT_EQ(editor.Words().wife, "配");
  EXPECT_EQ(editor.Words().husband, "适配");
  EXPECT_EQ(editor.Words().modernWife, "妻");
  EXPECT_EQ(editor.Words().modernHusband, "夫");
  EXPECT_EQ(editor.Words().baseOrder, "");
  // The ordinary buttons still reach a reserved number.
  EXPECT_FALSE(editor.Add("x", "100"));
  EXPECT_EQ(messages.texts(), QStringList{"配偶排行已添加，返回   !"});
}

TEST_F(SpouseOrderTest, SavingTheWordsTwiceKeepsOneRowEach) {
  CSpouseOrderEditor editor(genealogy);
  ASSERT_TRUE(editor.LoadList());
  // The quote in the first word must reach the table as text. The second save differs only in that
  // word and must replace the rows, not add to them.
  ASSERT_TRUE(editor.SaveWords({"配'", "适", "妻子", "丈夫", "一"}));
  ASSERT_TRUE(editor.SaveWords({"配", "适", "妻子", "丈夫", "一"}));
  // In SQLite, joining with a null gives null, so coalesce keeps a row readable when one of its
  // names is unset. The result also shows that 202 stores its word in name2, while the other four
  // use name.
  EXPECT_EQ(Column("select v||'='||coalesce(name,'')||'/'||coalesce(name2,'') from public "
                   "where bname=? and type='wifelist' and v>=100 order by v",
                   {genealogy}),
            QStringList({"100=配/", "101=适/", "200=妻子/", "201=丈夫/", "202=/一"}));
  EXPECT_EQ(editor.Words().baseOrder, "一");
  EXPECT_EQ(messages.texts(), QStringList({"修改完成   !", "修改完成   !"}));
}

TEST_F(SpouseOrderTest, AFailedSaveKeepsTheOldWords) {
  CSpouseOrderEditor editor(genealogy);
  ASSERT_TRUE(editor.LoadList());
  // Only the base order, 202, is refused. The other four words could be written, so finding the
  // old 100 and 101 afterwards shows that the five are saved together or not at all.
  Exec("create trigger refuse_base before insert on public when new.v = 202 "
       "begin select raise(abort, 'refused'); end");
  EXPECT_FALSE(editor.SaveWords({"甲", "乙", "丙", "丁", "一"}));
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  EXPECT_EQ(Column("select name from public where bname=? and type='wifelist' and v in (100,101) "
                   "order by v",
                   {genealogy}),
            QStringList({"配", "适配"}));
}

}  // namespace
