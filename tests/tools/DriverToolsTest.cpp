// The driver's commands of the word lists, the generation names, the member
// list, the query and the find window.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace {

// Drives the word lists, generation names, member list, query and find commands, one driver run
// for each command, and checks the printed lines. SetUp makes genealogy 陈氏 without members, unlike
// the class of the same name in DriverToolsFixture.h; tests that need a family call AddMembers()
// first. What one command stores in the temporary folder is what the next one reads, so most tests
// are sequences whose steps depend on those before them. Where a state is awkward to reach or
// needs an independent check, sqlite3 is run on the same database.
class DriverTools : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Run({"init"}).exitCode, 0);
    ASSERT_EQ(Run({"create", "陈氏"}).exitCode, 0);
  }
  ProcessOutput Run(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QStringList Lines(const QStringList& args) { return Run(args).Lines(); }
  // Each entry is parent, name and sex. A parent must be added before his child, and the first one
  // hangs under the genealogy's own name. 陈乙 is a man and 陈丙 a woman here, the reverse of the
  // shared fixture.
  void AddMembers() {
    for (const QStringList& m : {QStringList{"陈氏", "陈父", "男"}, {"陈父", "陈甲", "男"},
                                 {"陈父", "陈乙", "男"}, {"陈甲", "陈丙", "女"}})
      ASSERT_EQ(Run(QStringList{"add-member", "陈氏"} + m).exitCode, 0);
  }
  QTemporaryDir dir;
};

TEST_F(DriverTools, EveryEditorRefusesWithoutAGenealogy) {
  struct Case { QStringList args; const char* box; };
  // An empty first argument means no genealogy is open. The wording differs between the commands,
  // 族谱 in some and 家谱 in others, so each case holds its exact text.
  const Case cases[] = {
      {{"lookup", "", "guan"}, "box: 提示|请先新建或打开族谱   !"},
      {{"lookup-add", "", "gene", "5", ""}, "box: 提示|请先新建或打开族谱   !"},
      {{"listnum-batch", "", "add", "1", "2"}, "box: 提示|请先新建或打开族谱   !"},
      {{"spouse-words", ""}, "box: 提示|请先新建或打开族谱   !"},
      {{"bf-add", "", "3", "永"}, "box: 提示|请新建或打开家谱   !"},
      {{"member-list", "", "checks"}, "box: 提示|请新建或打开家谱   !"},
      {{"member-list-export", "", "members"}, "box: 提示|请先新建或打开族谱   !"},
      {{"clear-field", "", "兄弟"}, "box: 提示|请新建或打开家谱   !"},
      {{"find-next", "", "族人名称", "陈", "1"}, "box: 提示|请先新建或打开族谱   !"},
  };
  for (const Case& c : cases) {
    const ProcessOutput run = Run(c.args);
    EXPECT_EQ(run.exitCode, 1) << c.args.join(' ').toStdString();
    EXPECT_EQ(run.Lines(), QStringList{QString::fromUtf8(c.box)}) << c.args.join(' ').toStdString();
  }
  // These two listings are not refused: they report an empty result without a box.
  EXPECT_EQ(Lines({"member-list", "", "members"}), QStringList{"count=0"});
  EXPECT_EQ(Lines({"bf-show", ""}), QStringList{});
}

TEST_F(DriverTools, TheEditorsButtonsAndClicks) {
  // The number is stored as a value, so 007 becomes 7 and the next add with 7 is refused although
  // its name is new.
  EXPECT_EQ(Lines({"lookup-add", "陈氏", "guan", "木匠", "007"}), QStringList{"box: 提示|职业添加完成   !"});
  EXPECT_EQ(Lines({"lookup-add", "陈氏", "guan", "铁匠", "7"}), QStringList{"box: 提示|职业已添加，返回   !"});
  // 铁匠 was never added, yet the message is about the number: 12a is turned down before the entry
  // is missed.
  EXPECT_EQ(Lines({"lookup-modify", "陈氏", "guan", "铁匠", "12a"}), QStringList{"box: 族谱编印|编号请填写数字"});
  EXPECT_EQ(Lines({"lookup", "陈氏", "guan"}), QStringList{"木匠|7"});
  EXPECT_EQ(Lines({"lookup-click", "陈氏", "guan", "木匠"}), QStringList({"name=木匠", "number=7"}));
  EXPECT_EQ(Lines({"lookup-add", "陈氏", "wifelist", "九", "9", "九配"}),
            QStringList{"box: 提示|配偶排行添加完成   !"});
  EXPECT_EQ(Lines({"lookup-click", "陈氏", "wifelist", "九"}),
            QStringList({"name=九", "number=9", "printed=九配"}));
  // A new genealogy has the eight default fonts; a ninth is added beside them.
  EXPECT_EQ(Lines({"lookup-add", "陈氏", "word", "仿宋*1", "9", ",,1.5"}), QStringList{"box: 提示|字体添加完成   !"});
  EXPECT_EQ(Lines({"lookup-click", "陈氏", "word", "仿宋*1"}),
            QStringList({"name=仿宋*1", "number=9", "body_ratio=2.25", "body_weight=100",
                         "name_ratio=1.5", "name_weight=300"}));
  // Modifying without the list does not keep the earlier values: the entry below shows
  // 2.25,700,2.25,700, and the 1.5 is gone.
  EXPECT_EQ(Lines({"lookup-modify", "陈氏", "word", "仿宋*1", "9"}), QStringList{"box: 提示|修改完成   !"});
  const QStringList fonts = Lines({"lookup", "陈氏", "word"});
  EXPECT_EQ(fonts.size(), 9);
  EXPECT_TRUE(fonts.contains("仿宋*1|9|2.25,700,2.25,700")) << fonts.join(u' ').toStdString();
  EXPECT_EQ(Lines({"lookup-delete", "陈氏", "guan", "木匠", "7"}), QStringList{"box: 提示|删除完成   !"});
  EXPECT_EQ(Lines({"lookup", "陈氏", "guan"}), QStringList{});
  // For gene the typed text serves as both name and number: the name keeps 05 and the number is 5.
  EXPECT_EQ(Lines({"lookup-add", "陈氏", "gene", "05", ""}), QStringList{"box: 提示|世代添加完成   !"});
  EXPECT_EQ(Lines({"lookup", "陈氏", "gene"}), QStringList{"05|5"});
}

TEST_F(DriverTools, RankBatchesFlagsAndSpouseWords) {
  EXPECT_EQ(Lines({"listnum-batch", "陈氏", "add", "1", "12"}), QStringList{"box: 提示|批量添加排行完成   !"});
  // The list starts at number 1, so index 9 is number 10. Its name is spelled digit by digit, 行一〇.
  EXPECT_EQ(Lines({"lookup", "陈氏", "listnum"}).mid(9, 2), QStringList({"行一〇|10", "行一一|11"}));
  // Ranks begin at 1, so a start of 0 is refused as if it were no number.
  EXPECT_EQ(Lines({"listnum-batch", "陈氏", "delete", "0", "3"}), QStringList{"box: 族谱编印|起始排行请填写数字"});
  // The third line shows that the flags also reach key.ini.
  EXPECT_EQ(Lines({"listnum-flags", "陈氏", "fan=1", "son=0"}),
            QStringList({"fan=1", "son=0", "key.ini fan=1 son=0"}));
  // The five words go under the numbers 100, 101, 200, 201 and 202 in the order given. The second
  // command reads them back in a new run.
  EXPECT_EQ(Lines({"spouse-words-save", "陈氏", "配", "适配", "妻", "夫", "一"}),
            QStringList({"box: 提示|修改完成   !", "100=配", "101=适配", "200=妻", "201=夫", "202=一"}));
  EXPECT_EQ(Lines({"spouse-words", "陈氏"}), QStringList({"100=配", "101=适配", "200=妻", "201=夫", "202=一"}));
}

TEST_F(DriverTools, GenerationSettingsAndNames) {
  EXPECT_EQ(Lines({"gene-settings", "陈氏", "3", "总谱"}), QStringList({"offset=3", "heading=总谱"}));
  EXPECT_EQ(Lines({"gene-settings", "陈氏"}), QStringList({"offset=3", "heading=总谱"}));
  AddMembers();
  EXPECT_EQ(Lines({"bf-add", "陈氏", "2", "永"}), QStringList{"box: 提示|字辈添加完成   !"});
  EXPECT_EQ(Lines({"bf-modify", "陈氏", "2", "长"}), QStringList{"box: 提示|修改完成   !"});
  // Declining still prints the notice and the question; the missing completion box is what tells
  // the two runs apart.
  EXPECT_EQ(Lines({"--no", "bf-update", "陈氏", "2", "长"}),
            QStringList({"box: 提示|该功能将更新数据库   !", "box: 更新|更新数据库吗？"}));
  EXPECT_EQ(Lines({"bf-update", "陈氏", "2", "长"}),
            QStringList({"box: 提示|该功能将更新数据库   !", "box: 更新|更新数据库吗？",
                         "box: 提示|更新数据库完成   !"}));
  EXPECT_EQ(Lines({"member-list", "陈氏", "members"}).mid(1, 2).join(';').count("|长|"), 2);
  // The fields are the label, name and generation together, and its x and y in the display grid;
  // this is the first slot.
  EXPECT_EQ(Lines({"bf-show", "陈氏"}), QStringList{"长[2]|400|10"});
  EXPECT_EQ(Lines({"bf-delete", "陈氏", "2"}), QStringList{"box: 提示|删除完成   !"});
}

TEST_F(DriverTools, MemberListChecksAndExport) {
  AddMembers();
  // 赵氏 is not among the wives of 陈甲, the father of 陈丙, which gives the checks page one mismatch to
  // report.
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"),
                                   "update info set brother='陈乙', wife='李氏,王氏' where name='陈甲';"
                                   "update info set mother='赵氏' where name='陈丙';"})
                .exitCode,
            0);
  const QStringList members = Lines({"member-list", "陈氏", "members"});
  // Four members and the closing count line.
  ASSERT_EQ(members.size(), 5);
  EXPECT_TRUE(members.at(0).startsWith("陈父|男|"));
  EXPECT_EQ(members.at(0).count(u'|'), 23);
  EXPECT_EQ(members.last(), "count=4");
  // The text has three separators and twenty more follow, so a check row has the same 23 as a
  // member row.
  EXPECT_EQ(Lines({"member-list", "陈氏", "checks"}),
            QStringList{"陈丙|母亲与父亲配偶不匹配||陈甲" + QString(20, u'|')});
  EXPECT_EQ(Lines({"member-list-export", "陈氏", "members"}),
            QStringList{"box: 族谱编印| 生成文件族人列表.csv ， 文件保存到file目录"});
  // A name that matches no field gets the question but no success box. The full name 兄弟 below
  // clears the field.
  EXPECT_EQ(Lines({"clear-field", "陈氏", "兄"}), QStringList{"box: 删除信息|删除信息吗?"});
  EXPECT_EQ(Lines({"clear-field", "陈氏", "兄弟"}),
            QStringList({"box: 删除信息|删除信息吗?", "box: 族谱编印|删除信息成功"}));
  EXPECT_FALSE(Lines({"member-list", "陈氏", "members"}).join(' ').contains("陈乙|陈乙"));
}

// A table longer than one block of output lines: every row once, in order,
// each with its 24 columns.
TEST_F(DriverTools, MemberListPrintsEveryRowOfALargeGenealogy) {
  ASSERT_EQ(Run({"generate", "大族", "1100"}).exitCode, 0);
  // The names are read past the driver in falling order and then reversed, so the expected list
  // runs from the first generation down, by name within each.
  const ProcessOutput byShell = RunProgram(
      "sqlite3", {dir.filePath("systeminfo.db"),
                  "select name from vtre where bname='大族' order by gene desc,name desc"});
  ASSERT_EQ(byShell.exitCode, 0);
  QStringList expected = byShell.Lines();
  std::reverse(expected.begin(), expected.end());  // the page puts each row it reads on top
  ASSERT_EQ(expected.size(), 1100);

  QStringList lines = Lines({"member-list", "大族", "members"});
  ASSERT_EQ(lines.size(), 1101);
  // The count line has to go before the loop, as it has neither the 24 columns nor a name.
  EXPECT_EQ(lines.takeLast(), "count=1100");
  QStringList names;
  for (const QString& line : lines) {
    EXPECT_EQ(line.count(u'|'), 23) << line.toStdString();
    names << line.section(u'|', 0, 0);
  }
  EXPECT_EQ(names, expected);
}

// A member's relatives: from his grandfather (the genealogy's own item for
// a second generation) down, each member a row of table info, children
// taken while they stand at most three generations below him.
TEST_F(DriverTools, RelativesRunFromTheGrandfatherThreeGenerationsDown) {
  AddMembers();
  // These carry the line down to 陈庚 in generation 7, far enough for the lower limit to cut it off.
  for (const QStringList& m : {QStringList{"陈丙", "陈丁", "男"}, {"陈丁", "陈戊", "男"}, {"陈戊", "陈己", "男"},
                               {"陈己", "陈庚", "男"}})
    ASSERT_EQ(Run(QStringList{"add-member", "陈氏"} + m).exitCode, 0);
  // Keeps the first two columns, name and generation. An error box contains one separator, so it
  // passes through whole and can be compared in the same table.
  const auto names = [this](const char* member) {
    QStringList out;
    for (const QString& line : Lines({"query-relatives", "陈氏", member})) out << line.section(u'|', 0, 1);
    return out;
  };
  // 陈丙 is in generation 3, so his list ends at 6 and 陈庚 is left out; for 陈甲 it ends at 5, for 陈父
  // at 4. A branch is followed to its end before the next begins, which puts 陈乙 last.
  const struct {
    const char* member;
    QStringList expected;
  } cases[] = {
      {"陈丙", {"陈父|1", "陈甲|2", "陈丙|3", "陈丁|4", "陈戊|5", "陈己|6", "陈乙|2"}},
      {"陈甲", {"陈父|1", "陈甲|2", "陈丙|3", "陈丁|4", "陈戊|5", "陈乙|2"}},
      {"陈父", {"陈父|1", "陈甲|2", "陈丙|3", "陈丁|4", "陈乙|2"}},
      {"无此人", {"box: 族谱编印| 族人名称错误! "}},
  };
  for (const auto& c : cases) EXPECT_EQ(names(c.member), c.expected) << c.member;
  EXPECT_EQ(Run({"query-relatives", "陈氏", "无此人"}).exitCode, 1);
}

TEST_F(DriverTools, AStampedCopyStandsBesideItsFile) {
  const QString file = dir.filePath("家谱输出.txt");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("text");
  // Closing writes the buffered text to disk before another process copies the file.
  out.close();
  const QStringList lines = Lines({"stamped-copy", file});
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], "exists=1");
  ASSERT_TRUE(lines[1].startsWith("copy=" + file)) << lines[1].toStdString();
  // The stamp follows the full file name, extension included, and adds 12 characters.
  EXPECT_EQ(lines[1].size(), QString("copy=" + file).size() + 12);
  // mid(5) cuts off the leading copy= and leaves the path.
  EXPECT_TRUE(QFile::exists(lines[1].mid(5)));
  EXPECT_EQ(Lines({"stamped-copy", dir.filePath("无")}), QStringList({"exists=0", "copy="}));
}

TEST_F(DriverTools, QueryPortraitAndFind) {
  AddMembers();
  // A part of the name is enough, and a given name overrides the generation: 陈乙 is found although
  // he stands in 2, not 9.
  EXPECT_EQ(Lines({"query", "陈氏", "乙", "9"}), QStringList{"陈乙|2|行二||陈父|||||||"});
  // With the name empty, the generation selects the rows. The third column is then a bare 2, where
  // the search by name printed 行二.
  EXPECT_EQ(Lines({"query", "陈氏", "", "2"}),
            QStringList({"陈甲|2|1||陈父|||||||", "陈乙|2|2||陈父|||||||"}));
  EXPECT_EQ(Lines({"query", "陈氏", "", ""}), QStringList{"box: 族谱编印|请填写查询条件!"});
  EXPECT_EQ(Lines({"delete-portrait", "陈氏", "陈甲"}), QStringList{"box: 族谱编印| 删除成功 ！   "});
  // Six steps over four hits: the fifth reports the end and the sixth starts again at 陈父. The walk
  // follows the tree, so 陈丙 comes before her uncle 陈乙.
  EXPECT_EQ(Lines({"find-next", "陈氏", "族人名称", "陈", "6"}),
            QStringList({"陈父", "陈甲", "陈丙", "陈乙", "box: 族谱编印| 查找完成！ ", "陈父"}));
  EXPECT_EQ(Lines({"find-next", "陈氏", "族人名称", "陈-", "1"}), QStringList{"box: 族谱编印|不能输入 -与;,*"});
  EXPECT_EQ(Lines({"find-next", "陈氏", "族人名称", "陈乙", "1", "whole"}), QStringList{"陈乙"});
  // The search moves to the next member of the same generation. From the last one it finds nothing
  // and does not wrap round.
  EXPECT_EQ(Lines({"find-generation", "陈氏", "陈甲"}), QStringList{"陈乙"});
  EXPECT_EQ(Lines({"find-generation", "陈氏", "陈乙"}), QStringList{});
}

}  // namespace
