// The member and spouse imports: refused lines, parent links, names and
// the one transaction of an import.
#include <QStringEncoder>
#include <gtest/gtest.h>

#include "QStringPrinting.h"

#include "../store/GenealogyFixture.h"
#include "LogWriteWatch.h"
#include "exchange/MemberCsvImport.h"

namespace {

// Thirty columns, counted from 0. The tests set fields by index, so the order matters: 3 father, 4
// grandfather, 5 mother, 6 generation, 8 rank, 14 address, 16 contact, 26 memo, 28 statistics, 29
// the closing column.
const char* kMemberHeader =
    "姓名,性别,配偶,父亲,祖父,母亲,世代,字辈,排行,兄弟,姐妹,子女,出生日期,纪念日期,家庭地址,葬于,"
    "通讯方式,民族,出生地址,字,号,籍贯,曾用名,婚姻,职业,学历,其他信息,继嗣,统计,备注";
// Twenty-five columns in an order of their own: 1 is the member the spouse belongs to, 2 the order
// among his spouses, 4 the generation, 8 the rank, 14 the contact, 23 the memo.
const char* kSpouseHeader =
    "姓名,配偶,房号,封号,世代,父亲,母亲,字辈,排行,兄弟,姐妹,出生日期,纪念日期,出生地址,通讯方式,"
    "民族,安葬地址,曾用名,号,籍贯,字,职业,学历,其他信息,备注";

// A member line: name, sex, father, grandfather, mother, generation and rank;
// every other field empty.
QString MemberLine(const QString& name, const QString& father, const QString& grandfather,
                   const QString& gene, const QString& mother = QString(),
                   const QString& sex = QStringLiteral("男"), const QString& rank = "1") {
  // The fields are joined as they are, without quoting: a value with a comma or line break must be
  // passed with its quotes. Tests that split the line again to change a field rely on no field
  // holding a comma.
  QStringList f(30);
  f[0] = name;
  f[1] = sex;
  f[3] = father;
  f[4] = grandfather;
  f[5] = mother;
  f[6] = gene;
  f[8] = rank;
  f[29] = QStringLiteral("备注");
  return f.join(u',');
}

// Generation 2 and rank 1 are filled in because the import reads them as numbers; the order is the
// caller's, and may be empty.
QString SpouseLine(const QString& name, const QString& husband, const QString& order = "1") {
  QStringList f(25);
  f[0] = name;
  f[1] = husband;
  f[2] = order;
  f[4] = "2";
  f[8] = "1";
  f[24] = QStringLiteral("备注");
  return f.join(u',');
}

// Opens the genealogy 陈氏 without members and gives the tests a short way to write lines to a file
// and import them. Info and Tre read the stored rows, not the opened tree, so they show what an
// import really wrote. A test that adds members of its own must open data again before importing.
class CsvImport : public ::testing::Test {
 protected:
  CsvImport() {
    data.LoadContactLabel();
    t.Open(data);
    t.messages.clear();
  }
  QString WriteFile(const char* header, const QStringList& lines) {
    // Every call writes the same in.csv, so a second call replaces the file of the first.
    const QString path = t.folder.file("in.csv");
    WriteFileBytes(path, (QString::fromUtf8(header) + "\r\n" + lines.join("\r\n") + "\r\n").toUtf8());
    return path;
  }
  bool ImportMembers(const QStringList& lines, int* count = nullptr) {
    return ImportMembersFromCsv(data, WriteFile(kMemberHeader, lines), count);
  }
  bool ImportSpouses(const QStringList& lines) {
    return ImportSpousesFromCsv(data, WriteFile(kSpouseHeader, lines));
  }
  // The genealogy has a row of its own in tre under its own name, which is not counted as a
  // member.
  int Members() { return t.Count("select count(*) as n from tre where bname='陈氏' and name<>'陈氏'"); }
  // The column goes into the SQL as text because a name of a column cannot be bound; this also
  // lets a test pass an expression such as typeof(gene). The member's name is bound.
  QString Info(const QString& name, const char* column) {
    return t.Value(QStringLiteral("select %1 as v from info where bname='陈氏' and name=?").arg(column),
                   {name});
  }
  QString Tre(const QString& name, const char* column) {
    return t.Value(QStringLiteral("select %1 as v from tre where bname='陈氏' and name=?").arg(column),
                   {name});
  }

  GenealogyTest t;
  CTreeListData data;
};

struct RefusalCase {
  const char* name;
  QString line;  // the refused data line, imported as line 3 after a good line
  const char* message;
};

class MemberLineRefusals : public CsvImport, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MemberLineRefusals, NameTheLineAndLeaveTheDatabaseUnchanged) {
  EXPECT_FALSE(ImportMembers({MemberLine("陈甲", "", "", "1"), GetParam().line}));
  EXPECT_EQ(t.messages.texts(), QStringList({QString::fromUtf8(GetParam().message)}));
  EXPECT_EQ(Members(), 0);
  EXPECT_EQ(t.Count("select count(*) as n from info where bname='陈氏'"), 0);
}

// Keeps the given number of commas and ends right after the last one: Cut("a,b,c,d", 2) takes the
// fields 0 to 1, "a,b", and adds a comma, giving "a,b,". The next field then has neither text nor
// a comma after it.
QString Cut(const QString& line, int commas) {
  return line.section(u',', 0, commas - 1) + (commas ? "," : "");
}

// A field counts as filled in only when a comma follows it. "陈乙,男" is thus refused for the sex
// although 男 is there, and a line cut at 16 commas is refused for field 16, the contact. An empty
// field with its comma passes for the contact, but not for the name, and one comma too many is a
// format error.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemberLineRefusals,
    ::testing::Values(
        RefusalCase{"EmptyLine", "", "第3行,请填族人名称！"},
        RefusalCase{"NoSex", "陈乙,男", "第3行,请填族人性别！"},
        RefusalCase{"NoGeneration", Cut(MemberLine("陈乙", "", "", "1"), 6), "第3行,请填族人世代！"},
        RefusalCase{"GenerationZero", MemberLine("陈乙", "", "", "0"), "第3行,世代请填数字！"},
        RefusalCase{"GenerationInWords", MemberLine("陈乙", "", "", "三"), "第3行,世代请填数字！"},
        RefusalCase{"RankInWords", MemberLine("陈乙", "", "", "1", "", "男", "长"),
                    "第3行,排行请填数字！"},
        RefusalCase{"NoContact", Cut(MemberLine("陈乙", "", "", "1"), 16), "第3行,请填族人通讯方式！"},
        RefusalCase{"NoMemo", Cut(MemberLine("陈乙", "", "", "1"), 26), "第3行,请填其他信息！"},
        RefusalCase{"TwentyEightCommas", Cut(MemberLine("陈乙", "", "", "1"), 28),
                    "第3行,请填统计信息！"},
        RefusalCase{"ThirtyCommas", MemberLine("陈乙", "", "", "1") + ",多", "第3行,文件格式错误！"},
        // Names come in by the rule of add.
        RefusalCase{"EmptyName", MemberLine("", "", "", "1"), "第3行,族人名称不能为空"},
        RefusalCase{"BlankName", MemberLine("  ", "", "", "1"), "第3行,族人名称不能为空"},
        RefusalCase{"Brackets", MemberLine("陈[乙]", "", "", "1"), "第3行,不能输入 [与 ]"},
        RefusalCase{"LineFeed", MemberLine("\"陈\n乙\"", "", "", "1"), "第3行,不能输入换行等控制字符"},
        RefusalCase{"TheGenealogysName", MemberLine("陈氏", "", "", "1"), "第3行,不能为家谱名称"},
        RefusalCase{"AHundredThousandCharacters", MemberLine(QString(100000, u'陈'), "", "", "1"),
                    "第3行,族人名称请缩短"}),
    [](const auto& info) { return info.param.name; });

QByteArray GbkBytes(const QString& text) {
  // GB18030 contains GBK, so common Chinese text gets the same bytes as in a GBK file.
  QStringEncoder encoder("GB18030");
  return encoder.encode(text);
}

// A file of the header and three members, the note of the third (line 4)
// holding `note`, in the encoding `encode` gives.
struct ImportEncodingCase {
  const char* name;
  QByteArray (*encode)(const QString&);
  QByteArray note;  // bytes as they stand in the file
  const char* message;  // empty: imported whole
};

class CsvImportEncodings : public CsvImport, public ::testing::WithParamInterface<ImportEncodingCase> {};

TEST_P(CsvImportEncodings, AFileIsReadWholeInItsEncodingOrRefusedByLine) {
  const ImportEncodingCase& c = GetParam();
  QStringList memoLine = MemberLine("陈丙", "陈甲", "", "2").split(u',');
  // A mark of plain ASCII has the same bytes in UTF-8 and GB18030, so it can still be found after
  // encoding.
  memoLine[26] = QStringLiteral("@NOTE@");
  const QString text = QString::fromUtf8(kMemberHeader) + "\r\n" + MemberLine("陈甲", "", "", "1") + "\r\n" +
                       MemberLine("陈乙", "陈甲", "", "2") + "\r\n" + memoLine.join(u',') + "\r\n";
  QByteArray bytes = c.encode(text);
  // The note goes in only after the text is encoded: its bytes may be invalid on purpose, and such
  // bytes could not pass through a QString unchanged.
  bytes.replace("@NOTE@", c.note);
  const QString path = t.folder.file("in.csv");
  WriteFileBytes(path, bytes);
  // Starts at a value no import gives, so that the 3 expected below must have been written by the
  // import.
  int count = -1;
  const bool imported = ImportMembersFromCsv(data, path, &count);
  // An empty message marks a case that must be imported whole; otherwise the refusal has to leave
  // both tables empty, although the two members before the bad line are good.
  if (*c.message) {
    EXPECT_FALSE(imported);
    EXPECT_EQ(t.messages.texts(), QStringList({QString::fromUtf8(c.message)}));
    EXPECT_EQ(Members(), 0);
    EXPECT_EQ(t.Count("select count(*) as n from info where bname='陈氏'"), 0);
    return;
  }
  ASSERT_TRUE(imported) << t.messages.texts().join(u'|').toStdString();
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Tre("陈乙", "up"), "陈甲");
  EXPECT_EQ(Info("陈丙", "father"), "陈甲");
  EXPECT_EQ(Info("陈丙", "memo"), "迁居江西");
}

QByteArray Utf8Bytes(const QString& text) { return text.toUtf8(); }
// Puts the UTF-8 byte-order mark before code-page bytes, a file whose mark and content disagree.
QByteArray MarkedGbkBytes(const QString& text) { return "\xEF\xBB\xBF" + GbkBytes(text); }

INSTANTIATE_TEST_SUITE_P(
    Cases, CsvImportEncodings,
    ::testing::Values(
        ImportEncodingCase{"Utf8", Utf8Bytes, QStringLiteral("迁居江西").toUtf8(), ""},
        ImportEncodingCase{"Gbk", GbkBytes, GbkBytes(QStringLiteral("迁居江西")), ""},
        // A surrogate written as UTF-8 (ED A0 80): the file is still UTF-8,
        // not the code page read as mojibake.
        ImportEncodingCase{"Utf8WithABadSequence", Utf8Bytes, QStringLiteral("迁居").toUtf8() + "\xED\xA0\x80",
                     "第4行,文件格式错误！"},
        ImportEncodingCase{"Utf8WithAStrayByte", Utf8Bytes, "\xFF" + QStringLiteral("迁居").toUtf8(), "第4行,文件格式错误！"},
        // A lead byte followed by a blank, and a byte that is no character.
        ImportEncodingCase{"GbkWithABadPair", GbkBytes, GbkBytes(QStringLiteral("迁居")) + "\xB0 ", "第4行,文件格式错误！"},
        ImportEncodingCase{"GbkWithAByteOfNoCharacter", GbkBytes, GbkBytes(QStringLiteral("迁居")) + "\x80",
                     "第4行,文件格式错误！"},
        // A NUL is no character of a member's data in either encoding.
        ImportEncodingCase{"Utf8WithANul", Utf8Bytes, QStringLiteral("迁居").toUtf8() + QByteArray(1, '\0') + "江西",
                     "第4行,文件格式错误！"},
        ImportEncodingCase{"GbkWithANul", GbkBytes, GbkBytes(QStringLiteral("迁居")) + QByteArray(1, '\0'),
                     "第4行,文件格式错误！"},
        // The byte-order mark makes the file UTF-8 however its other bytes
        // read: code-page text after it is refused from its first line.
        ImportEncodingCase{"GbkAfterAUtf8Mark", MarkedGbkBytes, GbkBytes(QStringLiteral("迁居江西")),
                     "第1行,文件格式错误！"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CsvImport, ASpouseFileWithABadSequenceIsRefusedByLine) {
  t.Add({.name = "陈甲", .id = 1, .gene = "1"});
  // Add writes to the tables only after the fixture opened the tree, so it is opened again for the
  // import to find 陈甲 as the spouses' member.
  t.Open(data);
  t.messages.clear();
  QByteArray bytes = (QString::fromUtf8(kSpouseHeader) + "\r\n" + SpouseLine("王氏", "陈甲") + "\r\n" +
                      SpouseLine("李氏", "陈甲") + "\r\n")
                         .toUtf8();
  bytes.replace(QStringLiteral("李氏").toUtf8(), QStringLiteral("李").toUtf8() + "\xED\xA0\x80");
  const QString path = t.folder.file("in.csv");
  WriteFileBytes(path, bytes);
  EXPECT_FALSE(ImportSpousesFromCsv(data, path));
  EXPECT_EQ(t.messages.texts(), QStringList({"第3行,文件格式错误！"}));
  // A NUL in a spouse's name is refused by its line as well.
  bytes.replace(QStringLiteral("李").toUtf8() + "\xED\xA0\x80", QStringLiteral("李").toUtf8() + QByteArray(1, '\0') + "氏");
  WriteFileBytes(path, bytes);
  // Without this the first refusal would stay in the list, and the same text expected again would
  // not show that the second import reported anything.
  t.messages.clear();
  EXPECT_FALSE(ImportSpousesFromCsv(data, path));
  EXPECT_EQ(t.messages.texts(), QStringList({"第3行,文件格式错误！"}));
  EXPECT_EQ(t.Count("select count(*) as n from wife"), 0);
}

TEST_F(CsvImport, AnEmptyFatherLinksToNobodyEvenWhenAMemberHasAnEmptyName) {
  // A member of an older file without a name.
  t.Exec("insert into tre (bname,name,sex,up,id,upsex,upid) values ('陈氏','','男','陈氏',7,'男',-1)");
  t.Exec("insert into info (bname,name,sex,up,upsex,gene) values ('陈氏','','男','陈氏','男',1)");
  t.Open(data);
  // The nameless member is of generation 1 and the new one of generation 2, so a search for an
  // empty father's name would fit him and give upid 7. The empty father must skip the search and
  // lead to the genealogy with -1.
  ASSERT_TRUE(ImportMembers({MemberLine("陈乙", "", "", "2")}));
  EXPECT_EQ(Tre("陈乙", "upid"), "-1");
  EXPECT_EQ(Tre("陈乙", "up"), "陈氏");
}

TEST_F(CsvImport, AMessageNamesTheLineWhereAQuotedRecordStarts) {
  QString spanning = MemberLine("陈甲", "", "", "1");
  spanning.replace(QStringLiteral(",备注"), QStringLiteral(",\"一\r\n二\""));
  EXPECT_FALSE(ImportMembers({spanning, "陈乙,男"}));
  EXPECT_EQ(t.messages.texts(), QStringList({"第4行,请填族人性别！"}));
}

TEST_F(CsvImport, AMissingFileIsNamedAndNothingChanges) {
  EXPECT_FALSE(ImportMembersFromCsv(data, t.folder.file("无.csv")));
  // The message gives the file's name without its folder.
  EXPECT_EQ(t.messages.texts(), QStringList({"文件不存在：无.csv"}));
}

TEST_F(CsvImport, AFailedStatementRollsTheWholeImportBack) {
  // The trigger lets 陈甲 through and stops the info row of 陈丙. Members counts tre, so the test also
  // shows that the rows of the other table are taken back.
  t.Exec("create trigger refuse before insert on info when new.name='陈丙' "
         "begin select raise(abort, 'refused'); end");
  EXPECT_FALSE(ImportMembers({MemberLine("陈甲", "", "", "1"), MemberLine("陈丙", "", "", "1")}));
  EXPECT_EQ(t.messages.texts(), QStringList({"保存失败，数据未改变！"}));
  EXPECT_EQ(Members(), 0);
}

TEST_F(CsvImport, NumbersFollowedByTextAreStoredAsTheNumberRead) {
  int count = 0;
  // The digits at the start are read and the rest dropped: "3世" gives 3 and "2子" gives 2. The
  // typeof check shows that the number itself is stored, not the text.
  ASSERT_TRUE(ImportMembers({MemberLine("陈甲", "", "", "3世", "", "男", "2子")}, &count));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Info("陈甲", "gene"), "3");
  EXPECT_EQ(Info("陈甲", "typeof(gene)"), "integer");
  EXPECT_EQ(Info("陈甲", "listnum"), "2");
}

TEST_F(CsvImport, ParentsAreFoundByFatherGenerationAndGrandfatherOrMother) {
  // A father is matched by name and by a generation one above the child's, and by the grandfather
  // where one is given. 陈丁 finds none: his father's line comes after his own, and 陈戊 is of
  // generation 2 like himself. He goes under the genealogy with upid -1 and is not linked later
  // on.
  ASSERT_TRUE(ImportMembers({
      MemberLine("陈父", "陈氏", " ", "1"),
      MemberLine("陈甲", "陈父", " 陈氏", "2"),          // grandfather given
      MemberLine("陈乙", "陈父", "", "2"),               // father only
      MemberLine("陈丙", "陈甲", "", "3", "", "男"),     // father only, one level down
      MemberLine("陈丁", "陈戊", "", "2"),               // before the father's line
      MemberLine("陈戊", "陈父", "", "2"),
  }));
  EXPECT_EQ(Tre("陈父", "up"), "陈氏");
  EXPECT_EQ(Tre("陈父", "upid"), "-1");
  EXPECT_EQ(Tre("陈甲", "up"), "陈父");
  EXPECT_EQ(Tre("陈甲", "upid"), Tre("陈父", "id"));
  EXPECT_EQ(Tre("陈乙", "up"), "陈父");
  EXPECT_EQ(Tre("陈丙", "up"), "陈甲");
  EXPECT_EQ(Tre("陈丁", "up"), "陈氏");
  EXPECT_EQ(Tre("陈丁", "upid"), "-1");
  // The flag is 1 for a member with children and 0 for one without, so it has to be set on a
  // father after his own line was read.
  EXPECT_EQ(Tre("陈父", "flag"), "1");
  EXPECT_EQ(Tre("陈丙", "flag"), "0");
  // The tree was read again.
  EXPECT_NE(data.FindMember("陈丙"), nullptr);
}

// A file longer than one statement's rows: a chain of fathers and sons in
// which a father may still be held unsent when his son's line is read, every
// father marked once all rows are in.
TEST_F(CsvImport, ALongFileKeepsFileOrderLinksAndMarks) {
  constexpr int kLines = 75;
  QStringList lines;
  // Member k names member k - 1 as father and has generation k, so every link depends on the line
  // just before it. Only the first stands under the genealogy.
  for (int k = 1; k <= kLines; ++k)
    lines << MemberLine(QStringLiteral("成员%1").arg(k),
                        k == 1 ? QStringLiteral("陈氏") : QStringLiteral("成员%1").arg(k - 1),
                        k == 1 ? QStringLiteral(" ") : QString(), QString::number(k));
  // A file longer than the tables are has them indexed again afterwards.
  auto indexes = [] {
    QStringList found;
    CQXDataBase db;
    db.Connection();
    db.Open("select name||'|'||sql as v from sqlite_master where type='index' and "
            "tbl_name in ('tre','info') order by name");
    for (; !db.Eof(); db.MoveNext()) found << db.GetString("v");
    return found;
  };
  const QStringList indexesBefore = indexes();
  // Two empty lists would compare equal, so the comparison after the import means something only
  // if there are indexes at the start.
  ASSERT_FALSE(indexesBefore.isEmpty());
  int count = 0;
  ASSERT_TRUE(ImportMembers(lines, &count));
  EXPECT_EQ(count, kLines);
  EXPECT_EQ(indexes(), indexesBefore);
  // Ids start at 1 in an empty genealogy and follow the file, so the upid of member k is k - 1:
  // the third gives 成员3|成员2|2|1 and the last 成员75|成员74|74|0, the only one without a child.
  QStringList expected, stored;
  for (int k = 1; k <= kLines; ++k)
    expected << QStringLiteral("成员%1|%2|%3|%4")
                    .arg(k)
                    .arg(k == 1 ? QStringLiteral("陈氏") : QStringLiteral("成员%1").arg(k - 1))
                    .arg(k == 1 ? -1 : k - 1)
                    .arg(k == kLines ? 0 : 1);
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // Sorting by rowid gives the order in which the rows were inserted, which must be that of the
  // file.
  ASSERT_TRUE(db.Open("select name||'|'||up||'|'||upid||'|'||flag as v from tre "
                      "where bname='陈氏' and name<>'陈氏' order by rowid"));
  for (; !db.Eof(); db.MoveNext()) stored << db.GetString("v");
  EXPECT_EQ(stored, expected);
  // The info rows follow in the same order, each with its generation.
  QStringList info, infoExpected;
  // Both %1 marks are filled by the single arg call, so k = 5 gives 成员5|5.
  for (int k = 1; k <= kLines; ++k) infoExpected << QStringLiteral("成员%1|%1").arg(k);
  ASSERT_TRUE(db.Open("select name||'|'||gene as v from info where bname='陈氏' order by rowid"));
  for (; !db.Eof(); db.MoveNext()) info << db.GetString("v");
  EXPECT_EQ(info, infoExpected);
}

// A file whose rows fill many times the pages the import keeps in memory,
// under a genealogy member, who is marked as a parent, and under the
// genealogy: every page reaches the log once, so the commit neither writes
// a page over its earlier copy nor reads the log back to sum it again.
TEST_F(CsvImport, ALargeFileWritesEachPageToTheLogOnce) {
  t.Add({.name = "陈父", .id = 1});
  t.Open(data);
  constexpr int kLines = 24000;
  const QString story = QString(u'事').repeated(60);
  // Long names, so the tre rows too outgrow the cache: the page holding the
  // genealogy's rows leaves it long before the file's rows are all in.
  const QString stem = QString(u'长').repeated(30);
  auto name = [&](int k) { return stem + QString::number(k); };
  QStringList lines;
  for (int k = 1; k <= kLines; ++k) {
    // The first two members stand under 陈父 and under the genealogy. After them, ten at a time name
    // the same father: k = 3 to 12 name member 1, k = 13 to 22 member 2. From k = 23 the named
    // father is himself of generation 3, so he does not match and the member goes under the
    // genealogy.
    const QString father = k == 1 ? QStringLiteral("陈父") : k == 2 ? QStringLiteral("陈氏") : name((k - 3) / 10 + 1);
    QStringList f = MemberLine(name(k), father, "", k <= 2 ? "2" : "3").split(u',');
    f[26] = story;
    lines << f.join(u',');
  }
  const QString file = WriteFile(kMemberHeader, lines);
  // The file is written and the connections are closed before the watch is made, so that what it
  // counts begins with the import.
  CQXDataBase::CloseAll();
  const LogWriteWatch watch;
  int count = 0;
  // Calls the import that only writes the rows; the one used by ImportMembers also reads the tree
  // again.
  ASSERT_TRUE(ImportMembersIntoDatabase(data, file, &count));
  EXPECT_EQ(count, kLines);
  EXPECT_EQ(LogWriteWatch::Rewrites(), 0);
  // Both parents had their rows before the import began, so marking them changes old pages, the
  // very case in which a page could be written to the log twice.
  EXPECT_EQ(Tre("陈父", "flag"), "1");
  EXPECT_EQ(Tre("陈氏", "flag"), "1");
  EXPECT_EQ(Tre(name(1), "upid"), "1");
}

TEST_F(CsvImport, AFailureInALaterStatementRollsTheWholeFileBack) {
  // The trigger fires near the end of 75 lines, beyond the rows of one statement, so earlier
  // statements have already succeeded when this one fails. They must be undone as well.
  t.Exec("create trigger refuse before insert on tre when new.name='成员70' "
         "begin select raise(abort, 'refused'); end");
  QStringList lines;
  for (int k = 1; k <= 75; ++k) lines << MemberLine(QStringLiteral("成员%1").arg(k), "", "", "1");
  EXPECT_FALSE(ImportMembers(lines));
  EXPECT_EQ(t.messages.texts(), QStringList({"保存失败，数据未改变！"}));
  EXPECT_EQ(Members(), 0);
}

TEST_F(CsvImport, AMotherMustBeTheFathersSpouse) {
  t.Add({.name = "陈父", .id = 1, .wife = "王氏"});
  t.Open(data);
  // All three name the same father. 陈甲 gives his wife 王氏 as mother and is linked; 陈乙 gives 李氏, who
  // is not in his spouse list, and goes under the genealogy although name and generation fit.
  ASSERT_TRUE(ImportMembers({MemberLine("陈甲", "陈父", "", "2", "王氏"),
                             MemberLine("陈乙", "陈父", "", "2", "李氏"),
                             MemberLine("陈丙", "陈父", "", "3")}));
  EXPECT_EQ(Tre("陈甲", "up"), "陈父");
  EXPECT_EQ(Tre("陈甲", "upid"), "1");
  EXPECT_EQ(Tre("陈乙", "up"), "陈氏");
  EXPECT_EQ(Tre("陈丙", "up"), "陈氏");  // a generation that does not follow the father's
}

TEST_F(CsvImport, ParentsOfTheGenealogyAndOfTheFileAreMarked) {
  t.Add({.name = "陈父", .id = 1});
  t.Add({.name = "陈叔", .id = 2});
  t.Open(data);
  // 陈父 was stored before the import and 陈甲 comes from the file; both get the mark as parents. 陈叔,
  // 陈乙 and 陈丙 have no children and must keep 0, so the marking may not touch every member.
  ASSERT_TRUE(ImportMembers({MemberLine("陈甲", "陈父", "", "2"), MemberLine("陈乙", "陈父", "", "2"),
                             MemberLine("陈丙", "陈甲", "", "3")}));
  EXPECT_EQ(Tre("陈父", "flag"), "1");
  EXPECT_EQ(Tre("陈叔", "flag"), "0");
  EXPECT_EQ(Tre("陈甲", "flag"), "1");
  EXPECT_EQ(Tre("陈乙", "flag"), "0");
  EXPECT_EQ(Tre("陈丙", "flag"), "0");
}

TEST_F(CsvImport, TheNewMembersUpsexIsTheSexOfTheMatchedParent) {
  // 陈母 is a woman named in the father column. She is matched by name and generation like any
  // father, and her own sex, not that of the column, goes into both tables.
  ASSERT_TRUE(ImportMembers({MemberLine("陈母", "陈氏", " ", "1", "", "女"),
                             MemberLine("陈甲", "陈母", "", "2")}));
  EXPECT_EQ(Tre("陈甲", "upsex"), "女");
  EXPECT_EQ(Info("陈甲", "upsex"), "女");
  EXPECT_EQ(Info("陈甲", "father"), "");  // the mother column, not the parent
}

TEST_F(CsvImport, TakenNamesGetTheFirstMarkFreeInGenealogyAndFile) {
  t.Add({.name = "陈甲", .id = 7});
  t.Open(data);
  // The blanks around the second 陈甲 are trimmed, so he meets both the stored name and the *1 just
  // given in this file and becomes *2. Ids go on after the highest stored one, 7, from 8 to 11.
  // The differing fathers keep the second lines from being skipped as repeats.
  ASSERT_TRUE(ImportMembers({MemberLine("陈甲", "", "", "1"), MemberLine(" 陈甲 ", "甲父", "", "1"),
                             MemberLine("陈乙", "", "", "1"), MemberLine("陈乙", "乙父", "", "1")}));
  EXPECT_EQ(Tre("陈甲*1", "id"), "8");
  EXPECT_EQ(Tre("陈甲*2", "id"), "9");
  EXPECT_EQ(Tre("陈乙", "id"), "10");
  EXPECT_EQ(Tre("陈乙*1", "id"), "11");
}

TEST_F(CsvImport, ARepeatedLineIsSkipped) {
  int count = 0;
  // Two equal lines give one member and not a second one marked *1, and the count holds only the
  // members written.
  ASSERT_TRUE(ImportMembers({MemberLine("陈甲", "", "", "1"), MemberLine("陈甲", "", "", "1")}, &count));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Members(), 1);
}

TEST_F(CsvImport, FieldsComeBackByteForByteWhereNoMarkReplacesThem) {
  // The values with commas are set after the split and carry their own quotes, since join adds
  // none. On the way in, the full-width comma between spouses becomes a plain one and the unquoted
  // memo's T a line break; the quoted fields lose only their quoting.
  QStringList f = MemberLine("陈甲", "", "", "1").split(u',');
  f[2] = "王氏，李氏";
  f[14] = "\"江西,吉安 \"\"老宅\"\"\r\n二街\"";
  f[19] = "\"字,\"\"甲\"\"\"";
  f[26] = "务农T善书";
  ASSERT_TRUE(ImportMembers({f.join(u',')}));
  EXPECT_EQ(Info("陈甲", "wife"), "王氏,李氏");
  EXPECT_EQ(Info("陈甲", "ad"), "江西,吉安 \"老宅\"\r\n二街");
  EXPECT_EQ(Info("陈甲", "name2"), "字,\"甲\"");
  EXPECT_EQ(Info("陈甲", "memo"), "务农\r\n善书");
}

// The rows written before, not the tree read at the opening, decide which
// names and ids are still free: the import alone does not read them back.
TEST_F(CsvImport, AnImportLeftUnreadTakesFreshNamesAndIdsFromTheRows) {
  const QString file = WriteFile(kMemberHeader, {MemberLine("陈甲", "", "", "1")});
  ASSERT_TRUE(ImportMembersIntoDatabase(data, file));
  // Shows that the opened tree does not know the new member yet, so the second import can learn of
  // him only from the rows.
  EXPECT_EQ(data.FindMember("陈甲"), nullptr);
  int count = 0;
  // The same line is skipped as a repeat only within one file. Coming from a second import it is a
  // new member, who gets the mark *1 and the next id.
  ASSERT_TRUE(ImportMembersIntoDatabase(data, file, &count));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Members(), 2);
  EXPECT_EQ(Tre("陈甲*1", "id").toInt(), Tre("陈甲", "id").toInt() + 1);
}

// Adds the member 陈甲, without whom every spouse line would be refused, and opens the tree again so
// that the import finds him. The messages are cleared once more because of that second opening.
class SpouseImportTest : public CsvImport {
 protected:
  SpouseImportTest() {
    t.Add({.name = "陈甲", .id = 1, .gene = "1"});
    t.Open(data);
    t.messages.clear();
  }
  // Looks a spouse up by her name alone, so a test should not give two members spouses of the same
  // name.
  QString Wife(const char* column, const QString& name) {
    return t.Value(QStringLiteral("select %1 as v from wife where bname='陈氏' and name=?").arg(column),
                   {name});
  }
};

struct SpouseRefusalCase {
  const char* name;
  QString line;
  const char* message;
};

class SpouseLineRefusals : public SpouseImportTest,
                           public ::testing::WithParamInterface<SpouseRefusalCase> {};

TEST_P(SpouseLineRefusals, NameTheLineAndLeaveTheDatabaseUnchanged) {
  EXPECT_FALSE(ImportSpouses({SpouseLine("王氏", "陈甲"), GetParam().line}));
  EXPECT_EQ(t.messages.texts(), QStringList({QString::fromUtf8(GetParam().message)}));
  EXPECT_EQ(t.Count("select count(*) as n from wife"), 0);
  EXPECT_EQ(Info("陈甲", "wife"), "");
}

// The member is looked up as soon as the field is complete, so "李氏,陈无," reports him before the
// missing fields after him. His name is compared as it stands: "陈甲 " with a blank is unknown,
// while the member import trims names. As there, a field without a comma after it counts as
// missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpouseLineRefusals,
    ::testing::Values(
        SpouseRefusalCase{"EmptyLine", "", "第3行,请填配偶名称！"},
        SpouseRefusalCase{"OnlyTheName", "李氏", "第3行,请填配偶名称！"},
        SpouseRefusalCase{"NoMember", "李氏,陈甲", "第3行,请填族人名称！"},
        SpouseRefusalCase{"UnknownMember", SpouseLine("李氏", "陈无"), "第3行,族人不存在！"},
        SpouseRefusalCase{"UnknownMemberBeforeLaterFields", "李氏,陈无,", "第3行,族人不存在！"},
        SpouseRefusalCase{"MemberWithBlank", SpouseLine("李氏", "陈甲 "), "第3行,族人不存在！"},
        SpouseRefusalCase{"NoOrder", "李氏,陈甲,1", "第3行,请填配偶房号！"},
        SpouseRefusalCase{"GenerationZero", QString(SpouseLine("李氏", "陈甲")).replace(",2,", ",0,"),
                          "第3行,世代请填数字！"},
        SpouseRefusalCase{"NoContact", Cut(SpouseLine("李氏", "陈甲"), 14), "第3行,请填配偶通讯方式！"},
        SpouseRefusalCase{"NoMemo", Cut(SpouseLine("李氏", "陈甲"), 23), "第3行,请填其他信息！"},
        SpouseRefusalCase{"TooManyFields", SpouseLine("李氏", "陈甲") + ",多", "第3行,文件格式错误！"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SpouseImportTest, TheSpouseListIsRebuiltFromTheMembersSpouseRows) {
  t.AddSpouse("陈甲", "王氏", 1);
  t.Open(data);
  // The repeated line of 李氏 is stored once, and the empty order of 赵氏 becomes 1. The list is then
  // built by order: 王氏 and 赵氏 with 1, the one stored earlier first, then 李氏 with 2.
  ASSERT_TRUE(ImportSpouses({SpouseLine("李氏", "陈甲", "2"), SpouseLine("李氏", "陈甲", "2"),
                             SpouseLine("赵氏", "陈甲", "")}));
  EXPECT_EQ(t.messages.texts(), QStringList({"配偶资料录进数据库成功，请重新打开家谱！"}));
  EXPECT_EQ(t.Count("select count(*) as n from wife where name='李氏'"), 1);
  EXPECT_EQ(Wife("marrylist", "赵氏"), "1");
  EXPECT_EQ(Info("陈甲", "wife"), "王氏,赵氏,李氏");
  // The opened data must show the rebuilt list too, not only the table.
  EXPECT_EQ(data.GetMemberWife("陈甲"), "王氏,赵氏,李氏");
}

TEST_F(SpouseImportTest, AFailedStatementRollsBackAndShowsNoSuccess) {
  // 李氏 passes and 赵氏 fails, so the first row must be taken back and the failure message must stand
  // alone, without the one for success.
  t.Exec("create trigger refuse before insert on wife when new.name='赵氏' "
         "begin select raise(abort, 'refused'); end");
  EXPECT_FALSE(ImportSpouses({SpouseLine("李氏", "陈甲"), SpouseLine("赵氏", "陈甲")}));
  EXPECT_EQ(t.messages.texts(), QStringList({"保存失败，数据未改变！"}));
  EXPECT_EQ(t.Count("select count(*) as n from wife"), 0);
}

TEST_F(SpouseImportTest, OrderGenerationAndRankAreStoredAsTheNumbersRead) {
  // The generation is set to 3世 and the order to 2房 to show that only the leading number is
  // stored; the memo is unquoted, so its T turns into a line break as in the member import.
  QStringList f = SpouseLine("李氏", "陈甲", "2房").split(u',');
  f[4] = "3世";
  f[23] = "贤T淑";
  ASSERT_TRUE(ImportSpouses({f.join(u',')}));
  EXPECT_EQ(Wife("marrylist", "李氏"), "2");
  EXPECT_EQ(Wife("gene", "李氏"), "3");
  EXPECT_EQ(Wife("memo", "李氏"), "贤\r\n淑");
}

}  // namespace
