// The word-list editors: typed numbers, existence tests, writes, messages
// and the list box after each change.
#include <gtest/gtest.h>

#include "ToolsFixture.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"
#include "tools/FontMetricsFields.h"
#include "tools/LookupEditor.h"
#include "tools/NumberField.h"

namespace {

// Checks how typed text becomes a change to a word list. The first tests cover the pure helpers
// that read a number and that compose or split font metrics; the others drive an editor against a
// real table. Each editor has to load its list before use. A button call returns whether the table
// changed, and the tests compare that result with the messages recorded by the fixture, the rows
// in the table and the names the editor holds. The font tests add a second layer: one list shared
// by the genealogies, also after the file is opened again.
const QString kNumberMessage = QStringLiteral("编号请填写数字");

// An empty optional means "no number", which keeps "0" apart from unreadable text: "0" gives 0 and
// "" gives nothing.
TEST(NumberField, OnlyAPlainIntegerIsANumber) {
  struct Case { const char* text; std::optional<int> number; };
  // Leading blanks, one sign and leading zeros are accepted, so "007" reads as 7. Anything after
  // the digits spoils the whole text: "12a" gives nothing, not 12. 99999999999 has only digits but
  // does not fit an int, and the full-width ５ is not taken as a digit.
  const Case cases[] = {
      {"7", 7},         {"007", 7},      {"-3", -3},      {"+4", 4},      {"  5", 5},
      {"0", 0},         {"", {}},        {"12a", {}},     {"1 2", {}},    {"-", {}},
      {"--1", {}},      {"3'", {}},      {"1 or 1=1", {}}, {"99999999999", {}}, {"５", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadNumberField(QString::fromUtf8(c.text)), c.number) << c.text;
}

TEST(FontMetrics, EmptyFieldsTakeTheDefaultsOfTheirButton) {
  EXPECT_EQ(ComposeFontMetrics({}, FontMetricsUse::Add), "2.25,100,2.25,300");
  EXPECT_EQ(ComposeFontMetrics({}, FontMetricsUse::Modify), "2.25,700,2.25,700");
  EXPECT_EQ(ComposeFontMetrics({"3", "", "1.5", ""}, FontMetricsUse::Add), "3,100,1.5,300");
}

TEST(FontMetrics, AStoredTextSplitsAtItsFirstThreeCommas) {
  struct Case { const char* text; FontMetricsFields fields; };
  // The fourth field takes the whole remainder, so "1,2,3,4,5" ends in "4,5". Missing fields come
  // back empty, as in "1,2". A text without a comma fills no field at all: 宋体 does not land in the
  // first one.
  const Case cases[] = {
      {"2.25,100,2.25,300", {"2.25", "100", "2.25", "300"}},
      {"1,2,3,4,5", {"1", "2", "3", "4,5"}},
      {"1,2", {"1", "2", "", ""}},
      {"宋体", {"", "", "", ""}},
      {"", {"", "", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitFontMetrics(QString::fromUtf8(c.text)), c.fields) << c.text;
}

class LookupEditorTest : public ToolsTest {
 protected:
  // The code must be one that FindLookupList knows, since its result is dereferenced unchecked.
  // The list is loaded here, so a test starts with names that match the table.
  CLookupEditor Editor(const char* code) {
    CLookupEditor editor(*FindLookupList(QString::fromLatin1(code)), genealogy);
    EXPECT_TRUE(editor.LoadList());
    return editor;
  }
};

// Every list adds, modifies and deletes through the same editor, with its
// own word in the messages; the list box follows each change at once.
TEST_F(LookupEditorTest, EveryListAddsModifiesAndDeletesWithItsOwnWord) {
  for (const LookupList& list : LookupListTable()) {
    if (list.numberFromName) continue;  // the generation list has its own test
    SCOPED_TRACE(list.code.toStdString());
    CLookupEditor editor(list, genealogy);
    ASSERT_TRUE(editor.LoadList());
    messages.clear();
    // 555 has to be free in each list of the table for this to succeed. The second Add brings a
    // new name but the same number, and it is the number that gets it refused.
    ASSERT_TRUE(editor.Add("新词", "555", "附"));
    EXPECT_TRUE(editor.Names().contains("新词"));
    ASSERT_FALSE(editor.Add("另词", "555", "附"));
    // The number finds the row and the name is the new value: the row of 555 turns from 新词 into
    // 改词, so the old name must be gone from the list box.
    ASSERT_TRUE(editor.Modify("改词", "555", "附2"));
    EXPECT_TRUE(editor.Names().contains("改词"));
    EXPECT_FALSE(editor.Names().contains("新词"));
    ASSERT_TRUE(editor.Delete("改词", "555"));
    EXPECT_FALSE(editor.Names().contains("改词"));
    // The row of 555 no longer exists, so both calls return false and report the list's word as
    // not found.
    EXPECT_FALSE(editor.Delete("改词", "555"));
    EXPECT_FALSE(editor.Modify("改词", "555"));
    // Six messages for six button calls, in call order. Any additional message, or a silent
    // refusal, breaks the comparison.
    EXPECT_EQ(messages.texts(),
              QStringList({list.word + "添加完成   !", list.word + "已添加，返回   !", "修改完成   !",
                           "删除完成   !", "没有" + list.word + "，返回   !",
                           "没有" + list.word + "，返回   !"}));
  }
}

TEST_F(LookupEditorTest, NumbersAreReadAsPlainIntegersOnEveryButton) {
  CLookupEditor editor = Editor("guan");
  // "007" is stored as 7, so the later "7" meets a taken number. The list then reads -3 before 7,
  // in number order and not in the order of adding.
  ASSERT_TRUE(editor.Add("木匠", "007"));
  EXPECT_FALSE(editor.Add("铁匠", "7"));
  ASSERT_TRUE(editor.Add("石匠", "-3"));
  EXPECT_EQ(List("guan"), QStringList({"石匠|-3", "木匠|7"}));
  EXPECT_EQ(messages.texts(), QStringList({"职业添加完成   !", "职业已添加，返回   !", "职业添加完成   !"}));

  struct Case { const char* button; const char* number; };
  // "0" is a readable number for ReadNumberField, yet Add refuses it with the same message as
  // unreadable text. "7 or 1=1" must not be cut down to 7, which is the number of an existing row.
  const Case refused[] = {{"add", "0"},     {"add", ""},    {"add", "12a"},   {"add", "7'"},
                          {"delete", "12a"}, {"delete", ""}, {"modify", "12a"}, {"modify", " "},
                          {"modify", "7 or 1=1"}};
  for (const Case& c : refused) {
    SCOPED_TRACE(std::string(c.button) + " " + c.number);
    messages.clear();
    const QString number = QString::fromUtf8(c.number);
    const QString button = QString::fromLatin1(c.button);
    const bool changed = button == "add" ? editor.Add("瓦匠", number)
                       : button == "delete" ? editor.Delete("木匠", number)
                                            : editor.Modify("瓦匠", number);
    EXPECT_FALSE(changed);
    EXPECT_EQ(messages.texts(), QStringList{kNumberMessage});
    EXPECT_EQ(messages.shown().at(0).caption, AppTitle());
    EXPECT_EQ(List("guan"), QStringList({"石匠|-3", "木匠|7"}));
  }
}

TEST_F(LookupEditorTest, ATypedQuoteIsStoredAsTyped) {
  CLookupEditor editor = Editor("guan");
  // The quotes, the semicolon and the comment dashes must come back as part of one name. Reading
  // the list afterwards also shows that the table is still there.
  ASSERT_TRUE(editor.Add("木'匠\"; drop table public; --", "1"));
  EXPECT_EQ(List("guan"), QStringList{"木'匠\"; drop table public; --|1"});
  const std::optional<LookupRow> clicked = editor.Click("木'匠\"; drop table public; --");
  ASSERT_TRUE(clicked);
  EXPECT_EQ(clicked->number, 1);
}

TEST_F(LookupEditorTest, AClickFindsTheLastRowOfTheName) {
  CLookupEditor editor = Editor("guan");
  ASSERT_TRUE(editor.Add("木匠", "3"));
  // Names may repeat as long as the numbers differ. The list box shows both entries, and a click
  // carries only the name, so it yields 9 and not 3.
  ASSERT_TRUE(editor.Add("木匠", "9"));
  EXPECT_EQ(editor.Names(), QStringList({"木匠", "木匠"}));
  ASSERT_TRUE(editor.Click("木匠"));
  EXPECT_EQ(editor.Click("木匠")->number, 9);
  EXPECT_FALSE(editor.Click("铁匠"));
}

TEST_F(LookupEditorTest, AModifiedNameShowsAtOnceAndAClickFindsIt) {
  CLookupEditor editor = Editor("guan");
  ASSERT_TRUE(editor.Add("木匠", "3"));
  ASSERT_TRUE(editor.Modify("铁匠", "3"));
  EXPECT_EQ(editor.Names(), QStringList{"铁匠"});
  ASSERT_TRUE(editor.Click("铁匠"));
  EXPECT_EQ(editor.Click("铁匠")->number, 3);
}

TEST_F(LookupEditorTest, AFailedWriteIsReportedAndNothingChanges) {
  CLookupEditor editor = Editor("marry");
  // Read before the writes are broken, so that it holds the untouched rows each pass is compared
  // with.
  const QStringList before = List("marry");
  BreakPublicWrites();
  struct Case { const char* button; const char* number; };
  // The numbers have to pass the editor's own checks, or the message would be a refusal instead of
  // the failed save.
  for (const Case& c : {Case{"add", "9"}, Case{"delete", "1"}, Case{"modify", "2"}}) {
    SCOPED_TRACE(c.button);
    messages.clear();
    const QString button = QString::fromLatin1(c.button);
    const QString number = QString::fromLatin1(c.number);
    const bool changed = button == "add" ? editor.Add("丧偶", number)
                       : button == "delete" ? editor.Delete("已婚", number)
                                            : editor.Modify("丧偶", number);
    EXPECT_FALSE(changed);
    EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
    EXPECT_EQ(List("marry"), before);
    // The editor's names are compared as well as the table: a failed write must not leave the list
    // box ahead of the stored rows.
    EXPECT_EQ(editor.Names(), QStringList({"已婚", "未婚", "离婚", "再婚"}));
  }
}

TEST_F(LookupEditorTest, TheFontListBelongsToNoGenealogy) {
  // The row is written without a bname, and the editor opened for a genealogy still has to list
  // it.
  Exec("insert into public (type,name,v,name2) values ('word','隶书',901,'2,300,2,700')");
  CLookupEditor editor = Editor("word");
  EXPECT_TRUE(editor.Names().contains("隶书"));
  ASSERT_TRUE(editor.Click("隶书"));
  EXPECT_EQ(editor.Click("隶书")->extra, "2,300,2,700");
  ASSERT_TRUE(editor.Add("宋体*1", "902", ComposeFontMetrics({}, FontMetricsUse::Add)));
  EXPECT_EQ(Column("select name2 from public where type='word' and v=902 and bname is null"),
            QStringList{"2.25,100,2.25,300"});
  // 901 came in through the plain insert above, not through the editor, and still counts as taken.
  EXPECT_FALSE(editor.Add("宋体*2", "901"));
}

// The font list is one list whatever the number of genealogies: each face
// shows once, and an edit or delete reaches the font every genealogy prints
// with. Creating, renaming or deleting a genealogy leaves the list as it is.
TEST_F(LookupEditorTest, TheFontListShowsEachFontOnceWhateverTheGenealogies) {
  const QStringList defaults = {"黑体", "宋体", "宋体_GB2312", "楷体_GB2312", "隶书", "华文中宋", "字典宋", "方正小标宋_GBK"};
  // A new editor is built and loaded for each call, so the names come from the table and not from
  // what an earlier editor held.
  auto fonts = [this] {
    CLookupEditor editor(*FindLookupList("word"), genealogy);
    EXPECT_TRUE(editor.LoadList());
    return editor.Names();
  };
  auto stored = [this](const char* face) {
    return Column("select name2 from public where type='word' and name=?", {QString::fromUtf8(face)});
  };
  EXPECT_EQ(fonts(), defaults);
  CTreeListData data;
  for (const char* name : {"李氏", "王氏"}) ASSERT_TRUE(data.CreateGenealogy(QString::fromUtf8(name)));
  EXPECT_EQ(fonts(), defaults) << "a new genealogy writes no second font list";

  // This editor is opened under 王氏 while the helper above reads under the fixture's genealogy, so
  // the checks show an edit made under one reaching the other.
  CLookupEditor editor(*FindLookupList("word"), QStringLiteral("王氏"));
  ASSERT_TRUE(editor.LoadList());
  // The name stays the same and only the metrics change. The stored text must be a single row,
  // since a copy per genealogy would return several.
  ASSERT_TRUE(editor.Modify("黑体", "1", "3,900,3,900"));
  ASSERT_TRUE(editor.Delete("隶书", "5"));
  EXPECT_EQ(stored("黑体"), QStringList{"3,900,3,900"});
  EXPECT_EQ(stored("隶书"), QStringList{});

  QStringList edited = defaults;
  edited.removeAll("隶书");
  ASSERT_TRUE(data.CreateGenealogy(QStringLiteral("赵氏")));
  EXPECT_EQ(fonts(), edited) << "a deleted font comes back with no new genealogy";
  ASSERT_TRUE(data.RenameGenealogy(QStringLiteral("李氏"), QStringLiteral("孙氏")));
  EXPECT_EQ(fonts(), edited);
  // 李氏 was renamed above, so it is deleted as 孙氏.
  for (const char* name : {"孙氏", "王氏", "赵氏", "陈氏"})
    ASSERT_TRUE(CTreeListData().DeleteGenealogy(QString::fromUtf8(name))) << name;
  EXPECT_EQ(fonts(), edited) << "the list outlives every genealogy";
  EXPECT_EQ(stored("黑体"), QStringList{"3,900,3,900"});
}

// An older file kept a copy of the font list under every genealogy: it is
// read as one list, the copies of a number standing for one font.
TEST_F(LookupEditorTest, AnOlderFilesCopiesOfTheFontListBecomeOneList) {
  // The existing fonts go first, so the table holds just the nine rows built below: three
  // genealogies with numbers 1 to 3 each.
  Exec("delete from public where type='word'");
  for (const char* name : {"陈氏", "李氏", "王氏"})
    for (int v = 1; v <= 3; ++v)
      Exec("insert into public (bname,type,name,v,name2) values (?,'word',?,?,?)",
           {QString::fromUtf8(name), QStringList{"黑体", "宋体", "楷体"}.at(v - 1), v,
            QString::fromUtf8(name) == u"陈氏" ? QStringLiteral("2,200,2,600") : QString()});
  CQXDataBase::CloseAll();  // the file opens again, as at the next start
  CLookupEditor editor(*FindLookupList("word"), genealogy);
  ASSERT_TRUE(editor.LoadList());
  EXPECT_EQ(editor.Names(), QStringList({"黑体", "宋体", "楷体"}));
  // Three rows had number 2, and only the one under 陈氏 had metrics. One row is left and it carries
  // them.
  EXPECT_EQ(Column("select name2 from public where type='word' and v=2"), QStringList{"2,200,2,600"});
  // With no bname left on a font row, deleting a genealogy has no font of its own to take along.
  EXPECT_EQ(Column("select count(*) from public where type='word' and bname is not null"), QStringList{"0"});
  CTreeListData data;
  ASSERT_TRUE(data.DeleteGenealogy(genealogy));
  ASSERT_TRUE(editor.LoadList());
  EXPECT_EQ(editor.Names(), QStringList({"黑体", "宋体", "楷体"})) << "deleting the oldest genealogy keeps the fonts";
}

}  // namespace
