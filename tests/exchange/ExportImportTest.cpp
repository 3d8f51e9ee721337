// The member and spouse exports, and an export read back by the imports.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <iterator>

#include "../store/GenealogyFixture.h"
#include "QStringPrinting.h"
#include "CsvRecordsOfFile.h"
#include "exchange/CsvFile.h"
#include "exchange/MemberCsvExport.h"
#include "exchange/MemberCsvImport.h"
#include "store/SyntheticGenealogy.h"

namespace {

// A family of four in three generations: 陈父, his children 陈甲 and 陈乙, and 陈甲's son 陈丙; 陈甲 has the
// wives 李氏 and 王氏. The rows are written first and the tree opened last, because the exports work
// from the opened data. Most tests go through Export, which keeps the written file's path for
// those that look at its bytes or at the message.
class CsvExport : public ::testing::Test {
 protected:
  CsvExport() {
    t.Add({.name = "陈父", .id = 1, .gene = "1"});
    t.Add({.name = "陈甲", .up = "陈父", .id = 2, .upid = "1", .gene = "2", .wife = "李氏,王氏"});
    t.Add({.name = "陈乙", .sex = "女", .up = "陈父", .id = 3, .upid = "1", .gene = "2", .listnum = "2"});
    t.Add({.name = "陈丙", .up = "陈甲", .id = 4, .upid = "2", .gene = "3"});
    // These values hold commas, quotes and line breaks, the characters that make a CSV field need
    // quoting or a replacement mark.
    t.Exec("update info set ad=?, name2=?, memo=?, brother=? where name='陈甲'",
           {"江西,吉安 \"老宅\"\r\n二街", "字,\"松\"", "务农,善书\r\n第二行", "陈乙,陈丁"});
    t.AddSpouse("陈甲", "李氏", 1);
    t.AddSpouse("陈甲", "王氏", 2);
    t.Exec("update wife set gene=2, listnum=1");
    t.Exec("update wife set ad='南昌,东湖', brother='李一,李二', memo='贤,淑\r\n二' where name='李氏'");
    data.LoadContactLabel();
    t.Open(data);
    // Drops what the setup reported, so that a test can compare the whole message list with the
    // messages of its own export.
    t.messages.clear();
  }
  // Without a member it selects 陈氏, the genealogy itself, and so exports the whole tree. The
  // header comes back as record 0, and the members or spouses start at 1.
  std::vector<CsvRecord> Export(MemberCsvKind kind, const QString& member = QString()) {
    GenealogyTest::Select(data, member.isEmpty() ? QStringLiteral("陈氏") : member);
    path = ExportMembersCsv(data, kind);
    std::vector<CsvRecord> records;
    EXPECT_TRUE(ReadCsvFile(path, &records, nullptr));
    return records;
  }
  // Exports every member and spouse, then imports both files into a new
  // genealogy "新谱"; false when an import refused.
  bool ExportIntoNewGenealogy() {
    // Each Export overwrites path, so the first file's path is copied before the second export.
    // The members must go in first, since the spouse import refuses a spouse whose member does not
    // exist.
    Export(MemberCsvKind::Members);
    const QString members = path;
    Export(MemberCsvKind::Spouses);
    const QString spouses = path;
    CTreeListData target;
    if (!target.CreateGenealogy("新谱")) return false;
    target.LoadContactLabel();
    return ImportMembersFromCsv(target, members) && ImportSpousesFromCsv(target, spouses);
  }
  static QStringList Names(const std::vector<CsvRecord>& records) {
    QStringList names;
    // Starts at 1 to pass over the header; value(0) gives an empty string for a record without
    // fields.
    for (std::size_t i = 1; i < records.size(); ++i) names << records[i].fields.value(0);
    return names;
  }

  GenealogyTest t;
  CTreeListData data;
  QString path;
};

TEST_F(CsvExport, MembersGoByGenerationTreeOrderByTreeAndTheGrandfatherAfterABlank) {
  const auto byGeneration = Export(MemberCsvKind::Members);
  EXPECT_EQ(Names(byGeneration), QStringList({"陈父", "陈甲", "陈乙", "陈丙"}));
  EXPECT_EQ(byGeneration[0].fields.size(), 30);
  EXPECT_EQ(byGeneration[0].fields.at(16), "通讯方式");
  // mid(3, 2) takes father and grandfather. The export by generation writes a blank before the
  // grandfather, so 陈父, who has none, gets the blank alone and 陈丙 gets " 陈父"; the tree order
  // export below leaves the blank out.
  EXPECT_EQ(byGeneration[1].fields.mid(3, 2), QStringList({"陈氏", " "}));
  EXPECT_EQ(byGeneration[4].fields.mid(3, 2), QStringList({"陈甲", " 陈父"}));
  EXPECT_EQ(t.messages.texts(), QStringList({"生成excel文件," + path}));
  EXPECT_TRUE(path.startsWith(t.folder.file("file/族人列表")));

  const auto byTree = Export(MemberCsvKind::MembersTreeOrder);
  // Tree order goes down a branch before the next sibling: 陈丙 follows his father 陈甲 and stands
  // before 陈乙, which makes him record 3 rather than 4.
  EXPECT_EQ(Names(byTree), QStringList({"陈父", "陈甲", "陈丙", "陈乙"}));
  EXPECT_EQ(byTree[3].fields.mid(3, 2), QStringList({"陈甲", "陈父"}));
}

TEST_F(CsvExport, ValuesCarryTheirMarksAndAreQuotedOnlyWhenTheyStillMustBe) {
  Export(MemberCsvKind::Members, "陈甲");
  const QString text = QString::fromUtf8(ReadFileBytes(path));
  EXPECT_FALSE(ReadFileBytes(path).startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("姓名,性别,配偶,父亲,祖父,母亲,世代,")));
  // The commas in the spouse and brother lists become full-width ones, so those fields need no
  // quotes. The address keeps its comma, quotes and line break and is therefore quoted, each inner
  // quote doubled.
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n陈甲,男,李氏，王氏,陈父, 陈氏,,2,,1,陈乙，陈丁,,,,,"
                                           "\"江西,吉安 \"\"老宅\"\"\r\n二街\",,")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral(",\"字,\"\"松\"\"\",")));
  // A memo keeps its line breaks, quoted.
  EXPECT_TRUE(text.contains(QStringLiteral(",\"务农，善书\r\n第二行\",")));
  // The text ends with a member's line, so the last column repeats the word 备注 in the data lines
  // as well as in the header.
  EXPECT_TRUE(text.endsWith(QStringLiteral(",备注\r\n")));
}

// "T" stands for a line break only in an unquoted memo (older files); a memo
// the export writes comes back letter for letter.
TEST_F(CsvExport, AMemoWithCapitalTComesBackAsItWasAndOldFilesStillReadTAsALineBreak) {
  const struct {
    const char* memo;
    const char* stored;  // after export and import
  } cases[] = {{"IT工程师，T恤", "IT工程师，T恤"}, {"T", "T"}, {"一\r\nT二", "一\r\nT二"}, {"无", "无"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memo);
    t.Exec("update info set memo=? where name='陈丙'", {QString::fromUtf8(c.memo)});
    t.Exec("update wife set memo=? where name='王氏'", {QString::fromUtf8(c.memo)});
    // The memos were changed directly in the tables; opening again brings them into the data the
    // export reads.
    t.Open(data);
    ASSERT_TRUE(ExportIntoNewGenealogy()) << t.messages.texts().join("\n").toStdString();
    EXPECT_EQ(t.Value("select memo as v from info where bname='新谱' and name='陈丙'"), QString::fromUtf8(c.stored));
    EXPECT_EQ(t.Value("select memo as v from wife where bname='新谱' and name='王氏'"), QString::fromUtf8(c.stored));
    // Removes every trace of 新谱 and the exported files, so that the next case can create the
    // genealogy again and starts from the same state.
    t.Exec("delete from tre where bname='新谱'");
    t.Exec("delete from info where bname='新谱'");
    t.Exec("delete from wife where bname='新谱'");
    t.Exec("delete from public where bname='新谱'");
    QDir(t.folder.file("file")).removeRecursively();
  }
  // A file of the older form: the unquoted memo's "T" is a line break.
  const QString old = t.folder.file("old.csv");
  // Only the name, sex, generation, rank, memo and closing column are filled. The memo at index 26
  // is joined in without quotes, which is what makes its "T" count as a line break.
  QStringList fields(30);
  fields[0] = "陈戊";
  fields[1] = "男";
  fields[6] = "1";
  fields[8] = "1";
  fields[26] = "一T二";
  fields[29] = "备注";
  WriteFileBytes(old, (MemberCsvHeader(data.m_strContactLabel).join(u',') + "\r\n" + fields.join(u',') + "\r\n").toUtf8());
  ASSERT_TRUE(ImportMembersFromCsv(data, old)) << t.messages.texts().join("\n").toStdString();
  EXPECT_EQ(t.Value("select memo as v from info where bname='陈氏' and name='陈戊'"), "一\r\n二");
}

TEST_F(CsvExport, SpousesFollowTheirHusbandsWithTheBrotherCommasAsBlanks) {
  // 陈父 has no spouse row himself; the two found are the wives of his son, so the export covers the
  // selected member's descendants too.
  const auto spouses = Export(MemberCsvKind::Spouses, "陈父");
  EXPECT_EQ(Names(spouses), QStringList({"李氏", "王氏"}));
  // One record shows three treatments of a comma: a blank in the brothers, unchanged in the
  // address, full-width in the memo.
  EXPECT_EQ(spouses[1].fields.at(9), "李一 李二");
  EXPECT_EQ(spouses[1].fields.at(13), "南昌,东湖");
  EXPECT_EQ(spouses[1].fields.at(23), "贤，淑\r\n二");
  // This message has a full-width comma before the path, while the one for members has a plain
  // comma.
  EXPECT_EQ(t.messages.texts(), QStringList({"生成excel文件，" + path}));
}

TEST_F(CsvExport, ALeafGivesItsOwnRowOnly) {
  // 陈丙 has neither children nor spouses, so the member export gives his line alone and the spouse
  // export only its header.
  EXPECT_EQ(Names(Export(MemberCsvKind::Members, "陈丙")), QStringList({"陈丙"}));
  EXPECT_EQ(Names(Export(MemberCsvKind::Spouses, "陈丙")), QStringList());
}

TEST_F(CsvExport, AFileThatCannotBeWrittenIsReportedInsteadOfTheCompletion) {
  QDir(t.folder.file("file")).removeRecursively();
  // A plain file now bears the name of the export folder, so the folder cannot be created; the
  // export must return an empty path and show only this message.
  WriteFileBytes(t.folder.file("file"), "a file where the folder belongs");
  GenealogyTest::Select(data, "陈氏");
  EXPECT_EQ(ExportMembersCsv(data, MemberCsvKind::Members), QString());
  EXPECT_EQ(t.messages.texts(), QStringList{QStringLiteral("无法创建文件夹，该名称已是一个文件：%1\n请把该文件移走或改名后再试。")
                                                .arg(t.folder.file("file"))});
}

TEST_F(CsvExport, ReadBackIntoAnEmptyGenealogyGivesTheSameMembersAndSpouses) {
  ASSERT_TRUE(ExportIntoNewGenealogy()) << t.messages.texts().join("\n").toStdString();

  auto rows = [&](const QString& genealogy, const QString& sql) {
    QStringList out;
    CQXDataBase db;
    EXPECT_TRUE(db.Connection());
    EXPECT_TRUE(db.Open(sql, {genealogy}));
    // The genealogy's name also stands as the parent of top members, so it is swapped for a
    // neutral mark; otherwise the rows of 陈氏 and 新谱 would differ in the name alone.
    for (; !db.Eof(); db.MoveNext()) out << db.GetString("v").replace(genealogy, "<谱>");
    return out;
  };
  // The columns joined by "|", an empty text for NULL.
  auto joined = [](const QStringList& columns) {
    QStringList parts;
    // In SQL a NULL joined with || makes the whole text NULL, so one empty column would hide all
    // the others of its row.
    for (const QString& c : columns) parts << "ifnull(" + c + ",'')";
    return parts.join("||'|'||");
  };
  const QString infoSql = "select " +
                          joined({"name", "sex", "up", "gene", "listnum", "wife", "ad", "name2",
                                  "brother", "memo"}) +
                          " as v from info where bname=? order by name";
  // Compares parents by the name their upid leads to rather than by the id, as ids need not agree
  // between two genealogies. A member whose upid finds no row gets "-".
  const QString treSql =
      "select a.name||'|'||a.up||'|'||ifnull(b.name,'-') as v from tre a left join tre b "
      "on b.bname=a.bname and b.id=a.upid where a.bname=? and a.name<>a.bname order by a.name";
  const QString wifeSql =
      "select " + joined({"husband", "name", "marrylist", "ad", "brother", "memo"}) +
      " as v from wife where bname=? order by husband, marrylist";
  QStringList expectedInfo = rows("陈氏", infoSql);
  // Only the marks put in by the export differ after the round trip: the commas of the brothers
  // and of the memo. The quoted address must come back unchanged, so it gets no replacement here.
  for (QString& row : expectedInfo) row.replace("陈乙,陈丁", "陈乙，陈丁").replace("务农,善书", "务农，善书");
  EXPECT_EQ(rows("新谱", infoSql), expectedInfo);
  EXPECT_EQ(rows("新谱", treSql), rows("陈氏", treSql));
  QStringList expectedWife = rows("陈氏", wifeSql);
  for (QString& row : expectedWife) row.replace("李一,李二", "李一 李二").replace("贤,淑", "贤，淑");
  EXPECT_EQ(rows("新谱", wifeSql), expectedWife);
}

// A generated genealogy exported whole (by generation, in tree order, its
// spouses) before any record was built gives the bytes of the same export
// with every record built, as the member pages leave them, and builds none:
// the export needs no more memory than the open.
TEST(CsvExportOfManyRecords, PackedRecordsGiveTheBytesOfBuiltOnesAndStayPacked) {
  GenealogyTest t;
  ASSERT_TRUE(GenerateSyntheticMembers(t.genealogy, 400));
  CTreeListData data;
  data.LoadContactLabel();
  t.Open(data);
  const MemberCsvKind kinds[] = {MemberCsvKind::Members, MemberCsvKind::MembersTreeOrder,
                                 MemberCsvKind::Spouses};
  // Selects the whole genealogy anew for each kind and removes each file once read, so both rounds
  // start with the same selection and without earlier exports.
  auto exportAll = [&] {
    std::vector<QByteArray> files;
    for (MemberCsvKind kind : kinds) {
      GenealogyTest::Select(data, t.genealogy);
      const QString path = ExportMembersCsv(data, kind);
      files.push_back(ReadFileBytes(path));
      QFile::remove(path);
    }
    return files;
  };
  const std::vector<QByteArray> packed = exportAll();
  // Nothing may have been built by the first round; these counts must be read before the loops
  // below build the records.
  EXPECT_EQ(data.theMemberMap.ReachedCount(), 0u);
  EXPECT_EQ(data.theSpouseMap.ReachedCount(), 0u);
  // One header and 400 member lines, each ending in one line break.
  EXPECT_EQ(packed[0].count("\r\n"), 401);
  EXPECT_EQ(packed[1].count("\r\n"), 401);
  EXPECT_GT(packed[2].count("\r\n"), 300);

  // Reaching entry.second is what builds a record, as the count of 400 afterwards confirms; the
  // cast only marks the value as unused on purpose.
  for (auto& entry : data.theMemberMap) static_cast<void>(entry.second);
  for (auto& entry : data.theSpouseMap) static_cast<void>(entry.second);
  ASSERT_EQ(data.theMemberMap.ReachedCount(), 400u);
  const std::vector<QByteArray> built = exportAll();
  for (std::size_t k = 0; k < std::size(kinds); ++k) EXPECT_EQ(packed[k], built[k]) << k;
}

}  // namespace
