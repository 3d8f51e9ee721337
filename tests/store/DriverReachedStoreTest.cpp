// The driver's commands over the single-row member look-ups, the kinship
// words of the older forms, the data-format conversion, the schema upgrade
// and the small record files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "store/TextConvert.h"

namespace {

class DriverReachedStoreTest : public ::testing::Test {
 protected:
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"create", "陈氏"}).exitCode, 0);
    for (const QStringList& add : {QStringList{"陈氏", "陈一", "男"}, {"陈一", "陈二", "男"}, {"陈一", "陈三", "男"}})
      ASSERT_EQ(Driver(QStringList{"add-member", "陈氏"} + add).exitCode, 0);
  }
  void WriteText(const QString& name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QTemporaryDir dir;
};

// Each command's lines hold the expected ones (in order among them).
TEST_F(DriverReachedStoreTest, MemberLookupsAndWordsReportWhatTheyRead) {
  ASSERT_EQ(Driver({"save-member", "陈氏", "陈三", "father=张甲", "son2=兼嗣*长房", "memo=好人", "brother=兄弟"}).exitCode,
            0);
  ASSERT_EQ(Driver({"save-member", "陈氏", "陈二", "father=张乙", "wife=王氏,李氏"}).exitCode, 0);
  const struct {
    QStringList args;
    QStringList lines;
  } cases[] = {
      {{"member-queries", "陈氏", "陈二", "2"},
       {"row=1", "sex=男", "id=2", "gene=2", "child-up-to-id=0", "max-id=3", "tree-row=1", "summary=王氏,李氏|2|1||",
        "lowest-rank=行一"}},
      // 陈一's children have tree ids 2 and 3.
      {{"member-queries", "陈氏", "陈一", "1"}, {"child-up-to-id=0"}},
      {{"member-queries", "陈氏", "陈一", "2"}, {"child-up-to-id=1"}},
      {{"find-containing", "陈氏", "三"}, {"item=陈三[][二世][行二][~]"}},
      {{"find-containing", "陈氏", "四"}, {"item=none"}},
      // Only the adopted child (an adoption text of its own) is linked again.
      {{"relink-adopted", "陈氏", "陈一"}, {"child.陈二=陈一|张乙", "child.陈三=陈一|陈一"}},
      {{"member-words", "陈氏", "陈三"},
       {"rank.numeric-recount=二子", "memo=好人", "brother=兄弟", "heir-suffix=长房"}},
      // The spouse field's names, each a block of its own.
      {{"member-words", "陈氏", "陈二"}, {"spouse-block=配王氏，配李氏，"}},
      // Any part of the name; a whole other name does not.
      {{"member-matches", "陈氏", "三", "陈三", "陈二", "无此人"}, {"match.陈三=1", "match.陈二=0", "match.无此人=0"}},
      {{"spouse-order-words", "2", "2"}, {"order=继配", "married=继婚配"}},
      {{"gbk-simplify", "陳氏與書"}, {"text=陈氏与书"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = Driver(c.args);
    const std::string what = c.args.join(u' ').toStdString() + "\n" + run.out.toStdString();
    ASSERT_EQ(run.exitCode, 0) << what;
    qsizetype from = 0;
    for (const QString& line : c.lines) {
      const qsizetype at = run.Lines().indexOf(line, from);
      EXPECT_GE(at, from) << line.toStdString() << " in " << what;
      from = at < 0 ? from : at + 1;
    }
  }
  EXPECT_EQ(Driver({"member-queries", "陈氏", "陈九"}).exitCode, 1);
}

// The builders of the default rows replace exactly the lists they write;
// the font builder replaces the one font list every genealogy shares.
TEST_F(DriverReachedStoreTest, TheDefaultRowBuildersReplaceTheirLists) {
  ASSERT_EQ(Driver({"lookup-add", "陈氏", "marry", "丧偶", "9"}).exitCode, 0);
  ASSERT_EQ(Driver({"lookup-add", "陈氏", "guan", "木匠", "1"}).exitCode, 0);
  ASSERT_EQ(Driver({"lookup-add", "陈氏", "word", "仿宋", "99"}).exitCode, 0);
  const QStringList lists = {"listnum=100", "marry=4", "study=5", "wifelist=12", "word=0"};
  const struct {
    const char* builder;
    QStringList fontsAndFields;
  } cases[] = {
      {"lookup", {"fonts=9", "fields=0"}},
      {"import", {"fonts=9", "fields=0"}},
      {"fonts", {"fonts=8", "fields=0"}},
      {"fields", {"fonts=8", "fields=25"}},
  };
  for (const auto& c : cases) {
    const ProcessOutput run = Driver({"default-lists", "陈氏", c.builder});
    ASSERT_EQ(run.exitCode, 0) << c.builder << "\n" << run.out.toStdString();
    EXPECT_EQ(run.Lines(), lists + c.fontsAndFields) << c.builder;
  }
  // A list no builder writes keeps what was added.
  EXPECT_TRUE(Driver({"lookup", "陈氏", "guan"}).out.contains("木匠"));
  EXPECT_EQ(Driver({"default-lists", "陈氏", "all"}).exitCode, 2);
}

// The root row is stored once: a second one would stand the genealogy twice
// at the top of its tree.
TEST_F(DriverReachedStoreTest, TheRootRowIsStoredOnce) {
  for (int run = 0; run < 2; ++run)
    EXPECT_EQ(Driver({"genealogy-root", "陈氏"}).Lines(), (QStringList{"box: 族谱编印|保存成功！", "roots=1"}));
  EXPECT_EQ(Driver({"tree", "陈氏", "--plain"}).Lines().filter("陈氏").size(), 1);
}

// A genealogy's pictures go with it, the others' stay; one picture of a
// member goes alone.
TEST_F(DriverReachedStoreTest, PictureRowsAreDeletedByGenealogyOrOneByOne) {
  WriteText("甲.txt", "甲");
  WriteText("乙.txt", "乙");
  ASSERT_EQ(Driver({"create", "李氏"}).exitCode, 0);
  ASSERT_EQ(Driver({"add-member", "李氏", "李氏", "李一", "男"}).exitCode, 0);
  for (const QStringList& add : {QStringList{"陈氏", "陈一", "甲.txt"}, {"陈氏", "陈一", "乙.txt"}, {"陈氏", "陈二", "甲.txt"},
                                 {"李氏", "李一", "甲.txt"}})
    ASSERT_EQ(Driver({"add-picture", add[0], add[1], dir.filePath(add[2])}).exitCode, 0);
  EXPECT_EQ(Driver({"delete-member-picture", "陈氏", "陈一", "乙.txt"}).Lines(), (QStringList{"deleted=1", "pictures=1"}));
  EXPECT_EQ(Driver({"pictures", "陈氏"}).Lines(), (QStringList{"2|陈二|甲.txt", "1|陈一|甲.txt"}));
  EXPECT_EQ(Driver({"delete-genealogy-pictures", "陈氏"}).Lines(), (QStringList{"pictures=0", "others=1"}));
  EXPECT_EQ(Driver({"pictures", "李氏"}).Lines(), QStringList{"1|李一|甲.txt"});
}

TEST_F(DriverReachedStoreTest, ConversionAddsTheOlderFilesRowsAndTheSchemaUpgrades) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(dir.filePath("systeminfo_bak.db")).constData(), &db), SQLITE_OK);
  const std::string sql = "create table bf ( bname, name, gene ); insert into bf values ('" +
                          WideToAnsi(QStringLiteral("陈氏")) + "','" + WideToAnsi(QStringLiteral("德")) + "',1)";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  const ProcessOutput converted = Driver({"convert-format", "to-utf8"});
  EXPECT_EQ(converted.exitCode, 0);
  EXPECT_TRUE(converted.Lines().contains("box: 族谱编印|升级数据库成功  ")) << converted.out.toStdString();
  EXPECT_EQ(converted.Lines().last(), "converted=1");
  EXPECT_TRUE(Driver({"bf-show", "陈氏"}).out.startsWith("德[1]|"));

  // The other way: this program's texts come in as the older GBK bytes.
  QFile::remove(dir.filePath("systeminfo_bak.db"));
  ASSERT_EQ(sqlite3_open(QFile::encodeName(dir.filePath("systeminfo_bak.db")).constData(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "create table bf ( bname, name, gene ); insert into bf values ('乙谱','仁',1)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_EQ(Driver({"convert-format", "to-gbk"}).Lines().last(), "converted=1");
  const ProcessOutput stored =
      RunProgram("sqlite3", {dir.filePath("systeminfo.db"), "select hex(name) from bf where gene=1 and name<>'德'"});
  EXPECT_EQ(stored.out.trimmed(), QString::fromLatin1(QByteArray::fromStdString(WideToAnsi("仁")).toHex().toUpper()));

  QFile::remove(dir.filePath("systeminfo_bak.db"));
  const ProcessOutput missing = Driver({"convert-format", "to-gbk"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(missing.Lines().contains("converted=0")) << missing.out.toStdString();

  EXPECT_EQ(Driver({"upgrade-schema"}).Lines(), (QStringList{"box: 族谱编印|升级成功  ", "upgraded=1"}));
  EXPECT_EQ(Driver({"upgrade-schema", "update"}).Lines(), (QStringList{"box: 族谱编印|更新成功  ", "upgraded=1"}));
  EXPECT_EQ(Driver({"tree", "陈氏", "--plain"}).exitCode, 0);
}

TEST_F(DriverReachedStoreTest, RecordFilesAreReadQueuedAndJoined) {
  WriteText("ab1.txt", "1,7,甲\n2,9,乙\n3,8,丙\n");
  WriteText("ab.txt", "7,七,柒\n8,八,捌\n7,重,复\n");  // the second 7 is refused
  WriteText("ab2.txt", "");
  const QString sup = dir.filePath("ab.txt"), pro = dir.filePath("ab1.txt"), sor = dir.filePath("ab2.txt");
  EXPECT_EQ(Driver({"table-file", "pro", pro}).Lines(),
            (QStringList{"record=1|7|甲", "record=2|9|乙", "record=3|8|丙", "read=1"}));
  EXPECT_EQ(Driver({"table-file", "sup", sup}).Lines(),
            (QStringList{"count=2", "record=七|柒", "record=八|捌", "read=1"}));
  // The queue is searched by identifier: the refused second 7 left the first one.
  EXPECT_EQ(Driver({"table-file", "sup", sup, "7", "8", "9", "0"}).Lines(),
            (QStringList{"contains=7|1", "contains=8|1", "contains=9|0", "contains=0|0", "count=2", "record=七|柒",
                         "record=八|捌", "read=1"}));
  EXPECT_EQ(Driver({"table-file", "sup", sup, "七"}).exitCode, 2);
  EXPECT_EQ(Driver({"table-file", "pro", pro, "7"}).exitCode, 2);
  EXPECT_EQ(Driver({"text-queue", dir.filePath("q.txt"), "甲,乙", "丙,丁"}).Lines(),
            (QStringList{"pushed=1", "pushed=1", "count=2", "popped=甲|乙", "popped=丙|丁"}));
  EXPECT_EQ(Driver({"table-join", sup, pro, sor}).Lines(), (QStringList{"matched=七", "matched=八", "joined=1"}));
  QFile joined(sor);
  ASSERT_TRUE(joined.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(joined.readAll()).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts),
            (QStringList{"1,7,甲,七,柒", "3,8,丙,八,捌"}));
  // The joined file must exist: nothing is reported as written otherwise.
  EXPECT_EQ(Driver({"table-join", sup, pro, dir.filePath("none.txt")}).exitCode, 1);
}

}  // namespace
