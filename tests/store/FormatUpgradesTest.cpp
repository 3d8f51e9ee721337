/*
 * Builds small database files of older shapes, runs the store's upgrade code on them and reads the
 * result back. Two paths are covered: the schema upgrade, which changes the database in place, and
 * the text conversion, which copies rows from a backup file into a database made beforehand.
 * WriteFile makes the older files through the SQLite C interface, while Columns and Count read
 * afterwards through CQXDataBase. The recorded messages are part of the checks, and in one test
 * scripted answers steer the run. The failure tests look for leftovers of a run that stopped
 * halfway.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <string>
#include <vector>

#include "store/FormatUpgrades.h"
#include "GenealogyFixture.h"
#include "store/TextConvert.h"
#include "platform/WorkingFolder.h"

namespace {

// A statement with text values bound as raw bytes (so GBK stays GBK).
struct Statement {
  // Must hold a single statement: WriteFile prepares it with no tail pointer, so anything after a
  // first semicolon would be dropped without an error.
  std::string sql;
  // Bound in order to the question marks alone. Literals between them do not count: in the tre
  // rows of GbkSource the fifth value fills upsex, which stands after the literal id.
  std::vector<std::string> values;
};

// Statements run one by one in list order, so a table has to come before its rows and before a
// view over it. A failed ASSERT leaves only this function, and the calling test goes on.
void WriteFile(const QString& path, const std::vector<Statement>& statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
  for (const Statement& s : statements) {
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, s.sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << s.sql;
    // SQLite numbers parameters from 1, hence i + 1. Passing the byte length stores the value as
    // it is, without looking for a terminator, and SQLITE_TRANSIENT makes SQLite take its own
    // copy.
    for (size_t i = 0; i < s.values.size(); ++i)
      sqlite3_bind_text(stmt, static_cast<int>(i + 1), s.values[i].data(),
                        static_cast<int>(s.values[i].size()), SQLITE_TRANSIENT);
    // Only statements that return no row fit here, since a select would answer SQLITE_ROW. EXPECT
    // rather than ASSERT lets the finalize below still run.
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << s.sql;
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
}

QStringList Columns(const QString& table) {
  QStringList names;
  CQXDataBase db;
  if (!db.Connection()) return names;
  db.Open("select name from pragma_table_info(?) order by cid", {table});
  for (; !db.Eof(); db.MoveNext()) names << db.GetString("name");
  return names;
}

// The query has to name its result column n. A failed connection or query gives -1, so an expected
// count of 0 also proves that the table or view exists.
int Count(const QString& sql) {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(sql)) return -1;
  return db.GetIntValue("n");
}

// A file of an older shape: info without its last two columns, infocfg
// without tab and cfgname, staging tables of other shapes (one holding a
// row), no listinfo_temp, and an old vtre.
std::vector<Statement> OlderFile() {
  // The order matters: tables first, then vtre over tre, then the rows. Here info has thirty
  // columns, and public has two wifelist rows but no listnum row, which the upgrade test counts
  // on.
  return {
      {"create table tre ( bname VARCHAR(200), name VARCHAR(100), sex VARCHAR(20), up VARCHAR(100),"
       " id INTEGER(20), upsex VARCHAR(20), upid INTEGER(20), flag INTEGER(1) )", {}},
      {"create table info ( name VARCHAR(100), sex VARCHAR(20), wife VARCHAR(100), father "
       "VARCHAR(100), mother VARCHAR(100), old VARCHAR(20), gene INTEGER(20), sename VARCHAR(20),"
       " memo VARCHAR(20000), listnum INTEGER(20), brother VARCHAR(100), sister VARCHAR(100), son"
       " VARCHAR(100), date2 VARCHAR(50), ad VARCHAR(300), bdate VARCHAR(50), up VARCHAR(100), "
       "upsex VARCHAR(20), bname VARCHAR(200), marry VARCHAR(50), live VARCHAR(50), guan "
       "VARCHAR(50), happy VARCHAR(50), love VARCHAR(50), face VARCHAR(50), name2 VARCHAR(50), "
       "hight VARCHAR(50), weight VARCHAR(50), study VARCHAR(50), ad2 VARCHAR(300) )", {}},
      {"create table public ( type VARCHAR(20), name VARCHAR(20), v INTEGER(20), bname "
       "VARCHAR(200), name2 VARCHAR(20) )", {}},
      {"create table infocfg ( bname varchar(200), name varchar(20), listnum integer(20), inter "
       "varchar(10) )", {}},
      {"create table page ( bname varchar(200), name varchar(100), father varchar( 100), gene "
       "integer(20), page integer(20) )", {}},
      {"create table treename ( bname varchar(200), name varchar(100) )", {}},
      {"create table tre_temp ( bname VARCHAR(200), name VARCHAR(100) )", {}},
      {"create table info_temp ( bname VARCHAR(200), name VARCHAR(100) )", {}},
      {"insert into info_temp values ('陈氏','留')", {}},
      {"create view vtre as select * from tre", {}},
      {"insert into tre values ('陈氏','陈氏','男','陈氏',-1,'男',-1,null), "
       "('陈氏','甲','男','陈氏',1,'男',-1,0)", {}},
      {"insert into info (bname,name,sex,up,gene,listnum) values ('陈氏','甲','男','陈氏',1,1)",
       {}},
      {"insert into public values ('wifelist','一',1,'陈氏','正室'), "
       "('wifelist','配',100,'陈氏',null)", {}},
      {"insert into infocfg values ('normal','bdate',6,'，')", {}},
      {"insert into page values ('陈氏','甲','',1,3)", {}},
      {"insert into treename values ('陈氏','甲')", {}},
  };
}

class FormatUpgradesTest : public ::testing::Test {
 protected:
  // Every test puts its own database in place: the schema tests write an old file at
  // DatabasePath(), the conversion tests call CreateDatabase() first.
  FormatUpgradesTest() : folder(false) {}
  TempWorkingFolder folder;
  ScriptedMessages messages;
};

TEST_F(FormatUpgradesTest, SchemaUpgradeKeepsEveryRow) {
  WriteFile(DatabasePath(), OlderFile());
  // With the directory removed beforehand, its existence after the upgrade shows that the upgrade
  // made it.
  QDir(folder.file("file")).removeRecursively();
  CTreeListData tree;
  tree.m_strGenealogy = QStringLiteral("陈氏");
  ASSERT_TRUE(UpgradeDatabaseSchema(&tree));
  EXPECT_EQ(messages.texts(), QStringList{"升级成功  "});
  EXPECT_TRUE(QDir(folder.file("file")).exists());

  // Skipping the thirty columns the older info already had leaves just the added ones, in the
  // order they were added.
  EXPECT_EQ(Columns("info").mid(30), (QStringList{"statistic", "son2"}));
  EXPECT_EQ(Columns("infocfg"),
            (QStringList{"bname", "name", "listnum", "inter", "tab", "cfgname"}));
  // The older tre_temp had two columns and no rows. It must now match tre column for column,
  // whereas info_temp held a row and that row has to survive.
  EXPECT_EQ(Columns("tre_temp"), Columns("tre"));
  EXPECT_EQ(Columns("listinfo_temp"), Columns("listinfo"));
  EXPECT_EQ(Count("select count(*) as n from info_temp where name='留'"), 1);
  EXPECT_EQ(Count("select count(*) as n from page"), 1);
  EXPECT_EQ(Count("select count(*) as n from treename"), 1);
  EXPECT_EQ(Count("select count(*) as n from infocfg where bname='normal' and cfgname is null"), 1);
  EXPECT_EQ(Count("select count(*) as n from public where name2='正室'"), 1);
  // The lists the genealogy lacked are written; its spouse orders are kept.
  EXPECT_EQ(Count("select count(*) as n from public where type='listnum'"), 100);
  // A newly created genealogy gets 12 wifelist rows. Finding the 2 old ones shows that a list with
  // rows in it is not filled up or replaced.
  EXPECT_EQ(Count("select count(*) as n from public where type='wifelist'"), 2);
  // The older vtre only repeated tre, which has no listnum_name, so this query would fail and give
  // -1 if the view had not been replaced. The one match is 甲, whose info row has listnum 1.
  EXPECT_EQ(Count("select count(*) as n from vtre where listnum_name='行一'"), 1);
  EXPECT_EQ(Count("select count(*) as n from vwife1"), 0);

  // Run again, it changes nothing more.
  const QStringList info = Columns("info");
  // The column list was saved before this run, so a column added a second time would show up in
  // the comparison.
  ASSERT_TRUE(UpdateDatabaseSchema());
  EXPECT_EQ(messages.texts().last(), "更新成功  ");
  EXPECT_EQ(Columns("info"), info);
  EXPECT_EQ(Count("select count(*) as n from page"), 1);
}

TEST_F(FormatUpgradesTest, AFailingStepLeavesTheFileAsItWas) {
  std::vector<Statement> file = OlderFile();
  // A table where a view belongs cannot be replaced by the view.
  file.push_back({"create table vwife ( a )", {}});
  // The extra table is the last statement of the file, so it is in place before the update starts
  // and stops it when it reaches the view of that name.
  WriteFile(DatabasePath(), file);
  ASSERT_FALSE(UpdateDatabaseSchema());
  EXPECT_EQ(messages.texts(), QStringList{"保存失败，数据未改变！"});
  // SQLite can roll back schema changes like row changes. Thirty columns, two staging columns, the
  // old view and no listinfo_temp together mean that none of the upgrade's steps stayed behind.
  EXPECT_EQ(Columns("info").size(), 30);
  EXPECT_EQ(Columns("tre_temp").size(), 2);
  EXPECT_EQ(Count("select count(*) as n from sqlite_master where name='vtre' and type='view'"), 1);
  EXPECT_EQ(Count("select count(*) as n from sqlite_master where name='listinfo_temp'"), 0);
}

// An older file's rows in the system code page, one member description
// holding bytes that are no GBK text.
std::vector<Statement> GbkSource() {
  // Turns the UTF-8 literals of this source into the bytes of the system code page. The results go
  // in as bound values, because SQL text itself is read as UTF-8.
  auto gbk = [](const char* utf8) { return WideToAnsi(QString::fromUtf8(utf8)); };
  // The columns have no types, so SQLite stores values as given. The second info row carries two
  // awkward ones: an empty text as gene, and a memo of 0x81 0x20, where 0x81 opens a two-byte GBK
  // character and 0x20 cannot be its second byte.
  return {
      {"create table tre ( bname, name, sex, up, id, upsex, upid, flag )", {}},
      {"create table info ( name,sex,wife, father,mother,old, gene, sename, memo, listnum,"
       "brother,sister,son,date2, ad, bdate, up, upsex, bname, marry,live,guan,happy,love,face,"
       "name2,hight,weight,study, ad2, statistic, son2 )", {}},
      {"create table infocfg ( bname, name, listnum, inter, tab, cfgname )", {}},
      {"create table listinfo ( bname, name, filename, filename_tail, fzip )", {}},
      {"insert into tre values (?,?,?,?,-1,?,-1,null)",
       {gbk("陈氏"), gbk("陈氏"), gbk("男"), gbk("陈氏"), gbk("男")}},
      {"insert into tre values (?,?,?,?,1,?,-1,0)",
       {gbk("陈氏"), gbk("陈一"), gbk("男"), gbk("陈氏"), gbk("男")}},
      {"insert into info (bname,name,sex,up,gene,listnum,memo) values (?,?,?,?,1,1,?)",
       {gbk("陈氏"), gbk("陈一"), gbk("男"), gbk("陈氏"), gbk("生平")}},
      {"insert into info (bname,name,sex,up,gene,listnum,memo) values (?,?,?,?,'',1,?)",
       {gbk("陈氏"), gbk("陈二"), gbk("男"), gbk("陈氏"), std::string("\x81\x20", 2)}},
      {"insert into infocfg values ('normal',?,6,?,null,null)", {gbk("出生"), gbk("，")}},
      {"insert into listinfo values (?,?,'default.jpg','0',x'00ff10')", {gbk("陈氏"), gbk("陈一")}},
  };
}

TEST_F(FormatUpgradesTest, ConversionCopiesOlderTextsAsUtf8) {
  CQXDataBase::CreateDatabase();
  // The two directions spell the source name differently: SysTemInfo_bak.db here,
  // systeminfo_bak.db in the reverse test. On a case-sensitive file system these are two files.
  WriteFile(folder.file("SysTemInfo_bak.db"), GbkSource());
  CTreeListData tree;
  QStringList progress;
  ASSERT_TRUE(ConvertDataFormat(tree, TextFormatDirection::SystemCodePageToUtf8,
                                [&](const QString& text) { progress << text; }));
  // No answer is scripted, and the run still passes both opening questions. The third text names
  // the row with the unreadable memo, and success after it shows that one bad text does not stop
  // the conversion.
  EXPECT_EQ(messages.texts(),
            (QStringList{"该功能将升级数据库   !", "升级数据库 ?",
                         "陈氏，陈二，其他描述信息包含无效字符， 请升级后，重新录该族人其他描述信息, "
                         "按确定继续升级！",
                         "升级数据库成功  "}));
  // Rows are numbered from 1 within each table, so the bad second info row is reported as 行2 like
  // any other.
  EXPECT_EQ(progress.first(), "批量处理 家族树 ,行1");
  EXPECT_TRUE(progress.contains("批量处理 族人信息 ,行2"));
  EXPECT_TRUE(progress.contains("批量处理 配置 ,行1"));

  EXPECT_EQ(Count("select count(*) as n from tre where bname='陈氏'"), 2);
  // The root's flag was NULL in the source and has to arrive as NULL, not as 0 or an empty text.
  EXPECT_EQ(Count("select count(*) as n from tre where name='陈氏' and flag is null"), 1);
  EXPECT_EQ(Count("select count(*) as n from info where name='陈一' and memo='生平' and gene=1"), 1);
  // The unreadable memo arrives as an empty text and the empty gene as NULL, while the row itself
  // is kept.
  EXPECT_EQ(Count("select count(*) as n from info where name='陈二' and memo='' and gene is null"),
            1);
  // A field row stays a field row: its NULL configuration name is kept.
  EXPECT_EQ(Count("select count(*) as n from infocfg where name='出生' and inter='，' and "
                  "cfgname is null and tab is null"),
            1);
  // The bytes contain a zero and 0xff, so they would not survive being treated as text. They have
  // to be copied as a blob.
  EXPECT_EQ(Count("select count(*) as n from listinfo where name='陈一' and fzip=x'00ff10'"), 1);
}

TEST_F(FormatUpgradesTest, AFailedRowRollsTheWholeConversionBack) {
  CQXDataBase::CreateDatabase();
  WriteFile(folder.file("SysTemInfo_bak.db"), GbkSource());
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // In SQLite, raise(abort) undoes only the failing insert and leaves the transaction open.
    // Taking back the rows written earlier is therefore the conversion's own work.
    ASSERT_TRUE(db.ExecSQL("create trigger refuse before insert on listinfo "
                           "begin select raise(abort, 'refused'); end"));
  }
  CTreeListData tree;
  EXPECT_FALSE(ConvertDataFormat(tree, TextFormatDirection::SystemCodePageToUtf8));
  EXPECT_EQ(messages.texts().last(), "保存失败，数据未改变！");
  // The tree rows are the first ones copied, as the progress texts of the test above show. Without
  // a rollback they would still be here.
  EXPECT_EQ(Count("select count(*) as n from tre"), 0);
  EXPECT_EQ(Count("select count(*) as n from info"), 0);
}

TEST_F(FormatUpgradesTest, ReverseConversionWritesTheSystemCodePage) {
  CQXDataBase::CreateDatabase();
  // The source holds bf alone, so this also shows that absent tables do not make the conversion
  // fail.
  WriteFile(folder.file("systeminfo_bak.db"),
            {{"create table bf ( bname, name, gene )", {}},
             {"insert into bf values ('陈氏','德',1)", {}}});
  CTreeListData tree;
  ASSERT_TRUE(ConvertDataFormat(tree, TextFormatDirection::Utf8ToSystemCodePage));
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // Code page bytes are not valid UTF-8, so reading the name as text could change them. hex()
  // hands them over as upper-case digits, and the expected value comes from WideToAnsi so that it
  // follows the system's code page.
  ASSERT_TRUE(db.Open("select hex(name) as v from bf"));
  EXPECT_EQ(db.GetString("v"),
            QString::fromLatin1(QByteArray::fromStdString(WideToAnsi("德")).toHex().toUpper()));
}

TEST_F(FormatUpgradesTest, ConversionCanBeDeclinedAndNeedsItsSource) {
  CQXDataBase::CreateDatabase();
  CTreeListData tree;
  // One answer for each of the two opening messages: the notice is accepted, the question after it
  // is declined.
  messages.Answer(IDOK);
  messages.Answer(IDCANCEL);
  EXPECT_FALSE(ConvertDataFormat(tree, TextFormatDirection::SystemCodePageToUtf8));
  EXPECT_EQ(messages.texts().size(), 2);
  messages.clear();
  // Both scripted answers are used up, so this run gets past the question and stops at the absent
  // backup file.
  EXPECT_FALSE(ConvertDataFormat(tree, TextFormatDirection::SystemCodePageToUtf8));
  EXPECT_EQ(messages.texts().last(), "打开原数据库失败  ");
  EXPECT_EQ(Count("select count(*) as n from tre"), 0);
}

}  // namespace
