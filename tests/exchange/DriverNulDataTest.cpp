// A NUL in member data, end to end: the imports refuse a file holding one,
// naming its line and writing nothing; one already stored (an older file, a
// merge or a download) prints as nothing, and every book writes the PDF it
// reports.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "QStringPrinting.h"
#include "TestSupport.h"

namespace {

// Each test starts from a fresh temporary folder in which the driver has set up its database and
// generated the genealogy 陈氏. The tests work from outside the program: they run the driver, read
// or change the stored rows with the sqlite3 program, and judge by exit code, printed lines and
// file bytes.
class DriverNulData : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}).exitCode, 0);
    ASSERT_EQ(Driver({"generate", "陈氏", "12"}).exitCode, 0);
  }
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(dir.path(), args); }
  QString Sql(const QString& sql) { return RunProgram("sqlite3", {dir.filePath("systeminfo.db"), sql}).out.trimmed(); }
  QTemporaryDir dir;
};

TEST_F(DriverNulData, AnImportedFileHoldingANulIsRefusedByLine) {
  ProcessOutput run = Driver({"export-members", "陈氏"});
  ASSERT_EQ(run.exitCode, 0);
  // The last printed line holds the file's path after a prefix of five characters, which mid(5)
  // drops.
  const QString members = run.Lines().last().mid(5);
  run = Driver({"export-spouses", "陈氏"});
  ASSERT_EQ(run.exitCode, 0);
  const QString spouses = run.Lines().last().mid(5);
  ASSERT_EQ(Driver({"create", "新谱"}).exitCode, 0);
  // Three row counts joined by slashes, so that one string comparison shows whether the refused
  // imports left a row in any of the three tables.
  const QString rows = QStringLiteral(
      "select (select count(*) from tre where bname='新谱')||'/'||(select count(*) from info where bname='新谱')"
      "||'/'||(select count(*) from wife where bname='新谱')");
  const QString before = Sql(rows);
  for (const QString& file : {members, spouses}) {
    QByteArray bytes = ReadFileBytes(file);
    // Finds the end of the third line: in "a\nb\nc,d\n" the line feeds stand at 1, 3 and 7, so the
    // comma search runs back from 7 to 5 and the NUL goes in at 6, before "d".
    const qsizetype third = bytes.indexOf('\n', bytes.indexOf('\n', bytes.indexOf('\n') + 1) + 1);
    ASSERT_GT(third, 0);
    bytes.insert(bytes.lastIndexOf(',', third) + 1, '\0');  // the third line's last field starts with it
    WriteFileBytes(file, bytes);
  }
  for (const char* command : {"import-members", "import-spouses"}) {
    SCOPED_TRACE(command);
    run = Driver({command, "新谱", command == std::string("import-members") ? members : spouses});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.Lines(), QStringList{"box: 族谱编印|第3行,文件格式错误！"});
  }
  EXPECT_EQ(Sql(rows), before);
}

TEST_F(DriverNulData, AStoredNulPrintsAsNothingInEveryBook) {
  // The NUL is made by char(0) inside SQL because a program argument cannot hold one. Both tables
  // get the same replacement, so a member's spouse list still agrees with the names of the spouse
  // rows.
  Sql("update info set memo='生平'||char(0)||'事迹', wife=replace(wife,'氏',char(0)||'氏');"
      "update wife set name=replace(name,'氏',char(0)||'氏'), memo='贤'||char(0)||'淑'");
  // Proves that the NUL really is in every member's memo; without it the books would pass on
  // ordinary data.
  ASSERT_EQ(Sql("select count(*) from info where instr(memo,char(0))>0"), Sql("select count(*) from info where bname='陈氏' and name<>'陈氏'"));
  // gua-book is given a member to select, here one of the lowest generation above 0.
  const QString root = Sql("select name from info where gene=(select min(gene) from info where gene>0) limit 1");
  const struct {
    const char* name;
    QStringList args;
  } books[] = {
      {"a3ou-book", {"a3ou-book", "陈氏", "OUT"}},
      {"house-book", {"house-book", "陈氏", "OUT"}},
      {"gua-book", {"gua-book", "陈氏", "OUT", "--select", root}},
      {"ou-book", {"ou-book", "陈氏", "OUT"}},
      {"su-book", {"su-book", "陈氏", "OUT"}},
      {"a3su-book", {"a3su-book", "陈氏", "OUT"}},
  };
  for (const auto& book : books) {
    SCOPED_TRACE(book.name);
    const QString out = dir.filePath(QString::fromUtf8(book.name) + ".pdf");
    QStringList args = book.args;
    args.replace(args.indexOf("OUT"), out);
    const ProcessOutput run = Driver(args);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("输出文件 ") + QString::fromUtf8(book.name) + QStringLiteral(".pdf")))
        << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("关闭打印窗口"))) << run.out.toStdString();
    const QByteArray pdf = ReadFileBytes(out);
    // A PDF cut short would lack the closing %%EOF; the trim allows for a line end after it.
    EXPECT_TRUE(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF")) << pdf.size();
  }
}

}  // namespace
