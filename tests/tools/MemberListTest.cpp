// The member list tab: its two queries, 删除信息 and the export file.
#include <QDir>
#include <QTemporaryDir>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ToolsFixture.h"
#include "store/TreeListData.h"
#include "tools/MemberList.h"

namespace {

// Exercises the member list from the query to the file. Members and spouses are inserted through
// the fixture, read back as rows of text columns, and compared in order. Clearing a field has to
// reach both the table and the loaded record, and happens only after a confirmation callback
// agrees. The export tests compare exact bytes and the message shown for each outcome, and the
// last test covers the helpers that check paths and make time-stamped copies.
class MemberListTest : public ToolsTest {
 protected:
  // Columns 0, 5 and 7 are the name, the generation and the birth order. A failed query shows as
  // "<failed>", so it cannot pass for an empty list.
  QStringList Names(const std::optional<MemberListRows>& rows) {
    QStringList names;
    if (!rows) return {"<failed>"};
    for (const MemberListRow& row : *rows) names << row.at(0) + u'/' + row.at(5) + u'/' + row.at(7);
    return names;
  }
};

TEST_F(MemberListTest, MembersStandByGenerationThenNameAndNeedTheirBirthOrderRow) {
  AddMember("乙", "", 1, 1);
  AddMember("甲", "", 2, 1, 2);
  AddMember("丙", "乙", 3, 2);
  AddMember("无行", "乙", 4, 2, 500);  // no 'listnum' row of 500: the view leaves it out
  // Generation 10 has to follow generation 2, which holds only when generations are compared as
  // numbers: as text, "10" would come before "2".
  AddMember("十世", "乙", 5, 10);
  EXPECT_EQ(Names(QueryMemberRows(genealogy)),
            QStringList({"乙/1/1", "甲/1/2", "丙/2/1", "十世/10/1"}));
  // An unknown genealogy is an empty result and not a failure; the optional must hold a value
  // here.
  EXPECT_EQ(QueryMemberRows("无此谱")->size(), 0u);
}

TEST_F(MemberListTest, EachColumnShowsItsField) {
  const QStringList fields = {"wife", "mother", "sename", "brother", "sister", "son", "bdate",
                              "date2", "ad", "marry", "study", "guan", "live", "love",
                              "hight", "weight", "face", "name2", "happy"};
  // Each field is given a value made from its own name, such as ad=ad值, so two swapped columns
  // show up in the comparison.
  QStringList set;
  for (const QString& field : fields) set << field + "=" + field + "值";
  AddMember("甲", "", 1, 3, 2, set);
  const std::optional<MemberListRows> rows = QueryMemberRows(genealogy);
  ASSERT_TRUE(rows && rows->size() == 1);
  // The fourth text is empty because 甲 was added without a parent. "3" is the generation and "2"
  // the birth order passed to AddMember.
  EXPECT_EQ(rows->at(0), QStringList({"甲", "男", "wife值", "", "mother值", "3", "sename值", "2",
                                      "brother值", "sister值", "son值", "bdate值", "date2值", "ad值",
                                      "marry值", "study值", "guan值", "live值", "love值", "hight值",
                                      "weight值", "face值", "name2值", "happy值"}));
  EXPECT_EQ(MemberListTitles().size(), kMemberListColumns);
  EXPECT_EQ(MemberListTitles().at(17), "通讯方式");
}

TEST_F(MemberListTest, SpousesStandByHusbandsGenerationThenOrder) {
  AddMember("甲", "", 1, 1);
  AddMember("乙", "甲", 2, 2);
  // The second wife is inserted first, so the expected order cannot come from the order of
  // insertion.
  AddSpouse("乙", "乙妻二", 2);
  AddSpouse("乙", "乙妻一", 1);
  AddSpouse("甲", "甲妻", 1);
  AddSpouse("甲", "无序", 77);     // no 'wifelist' row of 77
  AddSpouse("无人", "孤妻", 1);    // the husband is no member
  const std::optional<MemberListRows> rows = QuerySpouseRows(genealogy);
  ASSERT_TRUE(rows);
  QStringList shown;
  // Prints the spouse, the husband and then column 1, which is empty here; hence the trailing
  // slash in the expected texts.
  for (const MemberListRow& row : *rows) shown << row.at(0) + u'/' + row.at(2) + u'/' + row.at(1);
  EXPECT_EQ(shown, QStringList({"甲妻/甲/", "乙妻一/乙/", "乙妻二/乙/"}));
}

TEST_F(MemberListTest, ClearingAFieldEmptiesItInTableAndMemoryOnlyForTheFourEntries) {
  struct Case { const char* entry; const char* column; bool cleared; };
  // The entry has to match as a whole: 兄 is only the beginning of 兄弟 and clears nothing, nor does
  // an empty entry.
  const Case cases[] = {{"兄弟", "brother", true}, {"姐妹", "sister", true},
                        {"子女", "son", true},     {"家庭住址", "ad", true},
                        {"兄", "brother", false},  {"", "ad", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Each pass adds 甲 again, so the rows of the previous pass are removed first.
    Exec("delete from info");
    Exec("delete from tre");
    AddMember("甲", "", 1, 1, 1, {"brother=兄", "sister=姐", "son=子", "ad=址"});
    CTreeListData tree;
    tree.m_strGenealogy = genealogy;
    // The record in memory is filled by hand with the same values as the table, because the two
    // are cleared and checked separately.
    struInfo& held = tree.theMemberMap["甲"];
    held.brother = "兄";
    held.sister = "姐";
    held.son = "子";
    held.ad = "址";
    messages.clear();
    EXPECT_EQ(ClearMemberField(genealogy, QString::fromUtf8(c.entry), &tree, [] { return true; }),
              c.cleared);
    const QString column = QString::fromLatin1(c.column);
    // An entry that clears nothing must leave the stored value: 址 for ad, 兄 for brother.
    EXPECT_EQ(Column("select " + column + " from info where name='甲'"),
              QStringList{c.cleared ? "" : (column == "ad" ? "址" : "兄")});
    EXPECT_EQ(messages.texts(), c.cleared ? QStringList{"删除信息成功"} : QStringList{});
    const struInfo& record = tree.theMemberMap["甲"];
    const QString inMemory = column == "brother" ? record.brother
                           : column == "sister"  ? record.sister
                           : column == "son"     ? record.son
                                                 : record.ad;
    EXPECT_EQ(inMemory.isEmpty(), c.cleared);
  }
}

TEST_F(MemberListTest, ClearingIsRefusedWithoutAGenealogyOrConfirmation) {
  AddMember("甲", "", 1, 1, 1, {"brother=兄"});
  // Without a genealogy the call is refused even though the callback agrees. In the second call
  // the user declines, which adds no message, so one message stands for both calls.
  EXPECT_FALSE(ClearMemberField("", "兄弟", nullptr, [] { return true; }));
  EXPECT_FALSE(ClearMemberField(genealogy, "兄弟", nullptr, [] { return false; }));
  EXPECT_EQ(messages.texts(), QStringList{"请新建或打开家谱   !"});
  EXPECT_EQ(Column("select brother from info"), QStringList{"兄"});
}

TEST_F(MemberListTest, TheExportFileIsGb18030WithCrLfAndFullWidthCommas) {
  // This character takes four bytes in GB18030. An encoder limited to GBK would have to replace
  // it, which is why the bytes are searched for a question mark.
  const QString rare = QString::fromUcs4(U"\U00020000");  // outside GBK
  // Only the first four columns are written, so 不写 must not appear. Commas inside a text become
  // full-width: "父,亲" is written as 父，亲 and the line keeps its four fields.
  const MemberListRows rows = {
      {"甲" + rare, "男", "李氏,王氏", "父,亲", "不写"},
      {"乙", "", "", "", ""},
  };
  const QByteArray bytes = MemberListFileBytes(rows);
  QStringDecoder decoder("GB18030");
  const QString text = decoder.decode(bytes);
  EXPECT_FALSE(decoder.hasError());
  EXPECT_EQ(text, "姓名,性别,配偶,父亲\r\n甲" + rare + ",男,李氏，王氏,父，亲\r\n乙,,,\r\n");
  EXPECT_FALSE(bytes.contains('?'));
  EXPECT_TRUE(bytes.startsWith(QByteArray("\xd0\xd5\xc3\xfb,", 5)));  // 姓名 in GBK, no BOM
}

TEST_F(MemberListTest, ExportWritesOneRowTooMakesTheFolderAndReportsAFileItCannotWrite) {
  // The target folder is removed first, so the export succeeds only if it creates the folder
  // itself.
  ASSERT_TRUE(QDir(folder.file("file")).removeRecursively());
  ASSERT_TRUE(ExportMemberList(genealogy, {{"甲", "男", "", ""}}));
  EXPECT_EQ(ReadFileBytes(MemberListFilePath()), MemberListFileBytes({{"甲", "男", "", ""}}));
  EXPECT_EQ(messages.texts(), QStringList{" 生成文件族人列表.csv ， 文件保存到file目录"});

  messages.clear();
  // An empty list is refused silently and a missing genealogy with a message, so the two calls
  // leave one text.
  EXPECT_FALSE(ExportMemberList(genealogy, {}));
  EXPECT_FALSE(ExportMemberList("", {{"甲"}}));
  EXPECT_EQ(messages.texts(), QStringList{"请先新建或打开族谱   !"});

  messages.clear();
  // The file from the first export has to go, since a folder cannot be made under a name a file
  // holds.
  QFile::remove(MemberListFilePath());
  ASSERT_TRUE(QDir().mkpath(MemberListFilePath()));  // a folder where the file goes
  EXPECT_FALSE(ExportMemberList(genealogy, {{"甲"}}));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("无法创建输出文件，该名称已是一个文件夹：%1\n请换一个文件名。")
                                              .arg(MemberListFilePath())});
}

// The file helpers: a copy under the path and the minute, never over a
// file of that name, never of a folder.
TEST_F(MemberListTest, ACopyCarriesTheMinuteAndOverwritesNothing) {
  // Hides the fixture's member of the same name; the paths below belong to this directory.
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("家谱输出.txt"));
  WriteFileBytes(file, "text");
  // Month, day, hour and minute are padded to two digits: 5:06 on 4 March 2026 gives 202603040506,
  // appended after the extension.
  const QDateTime when(QDate(2026, 3, 4), QTime(5, 6));
  EXPECT_TRUE(PathExists(file));
  EXPECT_TRUE(PathExists(folder.path()));
  EXPECT_FALSE(PathExists(folder.filePath(QStringLiteral("无"))));
  EXPECT_FALSE(PathExists(QString()));
  const QString copy = CopyWithTimeStamp(file, when);
  EXPECT_EQ(copy, file + QStringLiteral("202603040506"));
  EXPECT_EQ(ReadFileBytes(copy), QByteArray("text"));
  // The source changes before the second attempt, so an overwritten copy would read "newer"
  // instead of "text".
  WriteFileBytes(file, "newer");
  EXPECT_EQ(CopyWithTimeStamp(file, when), QString()) << "the copy of that minute stays";
  EXPECT_EQ(ReadFileBytes(copy), QByteArray("text"));
  // A folder and a missing source give the same empty result as a copy that already exists.
  EXPECT_EQ(CopyWithTimeStamp(folder.path(), when), QString());
  EXPECT_EQ(CopyWithTimeStamp(folder.filePath(QStringLiteral("无")), when), QString());
}

}  // namespace
