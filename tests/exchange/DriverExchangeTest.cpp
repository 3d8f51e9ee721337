// clanbook-driver's exchange commands, end to end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "DriverProcess.h"
#include "QStringPrinting.h"
#include "TestSupport.h"

namespace {

class DriverExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Driver({"init"}), 0);
    ASSERT_EQ(Driver({"create", "陈氏"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈氏", "陈父", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈父", "陈甲", "男"}), 0);
    ASSERT_EQ(Driver({"add-member", "陈氏", "陈甲", "陈丙", "男"}), 0);
    ASSERT_EQ(Sql("update info set ad='江西,吉安' where name='陈甲';"
                  "insert into wife (bname,husband,name,marrylist,gene,listnum) "
                  "values ('陈氏','陈甲','李氏',1,2,1);"
                  "insert into listinfo (bname,name,filename,fzip) values ('陈氏','陈甲','a.jpg',x'4142');"),
              0);
  }
  int Driver(const QStringList& args, QStringList* lines = nullptr) {
    const ProcessOutput run = RunDriverIn(dir.path(), args);
    if (lines) *lines = run.Lines();
    return run.exitCode;
  }
  int Sql(const QString& sql) {
    return RunProgram("sqlite3", {dir.filePath("systeminfo.db"), sql}).exitCode;
  }
  QString Value(const QString& sql) {
    return RunProgram("sqlite3", {dir.filePath("systeminfo.db"), sql}).out.trimmed();
  }
  static QString FileOf(const QStringList& lines) {
    return lines.isEmpty() || !lines.last().startsWith("file=") ? QString() : lines.last().mid(5);
  }

  QTemporaryDir dir;
};

TEST_F(DriverExchange, ExportsPrintTheirMessageAndTheFile) {
  struct Case {
    const char* command;
    const char* member;  // empty: the genealogy's own item
    const char* box;
    int rows;
  };
  const Case cases[] = {
      {"export-members", "", "box: 族谱编印|生成excel文件,", 3},
      {"export-members", "陈丙", "box: 族谱编印|生成excel文件,", 1},
      {"export-members-tree", "陈甲", "box: 族谱编印|生成excel文件,", 2},
      {"export-spouses", "", "box: 族谱编印|生成excel文件，", 1},
  };
  for (const Case& c : cases) {
    QStringList args{c.command, "陈氏"};
    if (*c.member) args << c.member;
    QStringList lines;
    ASSERT_EQ(Driver(args, &lines), 0) << c.command;
    const QString file = FileOf(lines);
    ASSERT_FALSE(file.isEmpty()) << c.command;
    EXPECT_TRUE(lines.value(0).startsWith(QString::fromUtf8(c.box))) << c.command;
    const QString text = QString::fromUtf8(ReadFileBytes(file));
    EXPECT_EQ(text.count("\r\n"), c.rows + 1) << c.command;
  }
  EXPECT_EQ(Driver({"export-members", "无此谱"}), 1);
  EXPECT_EQ(Driver({"export-members", "陈氏", "无此人"}), 1);
}

TEST_F(DriverExchange, ImportsReadTheFileAndReportTheCount) {
  QStringList lines;
  ASSERT_EQ(Driver({"export-members", "陈氏"}, &lines), 0);
  const QString members = FileOf(lines);
  ASSERT_EQ(Driver({"export-spouses", "陈氏"}, &lines), 0);
  const QString spouses = FileOf(lines);
  ASSERT_EQ(Driver({"create", "新谱"}), 0);
  ASSERT_EQ(Driver({"import-members", "新谱", members}, &lines), 0);
  EXPECT_EQ(lines.last(), "imported=3");
  ASSERT_EQ(Driver({"import-spouses", "新谱", spouses}, &lines), 0);
  EXPECT_EQ(lines, QStringList({"box: 族谱编印|配偶资料录进数据库成功，请重新打开家谱！", "imported=1"}));
  EXPECT_EQ(Value("select up||'|'||ad||'|'||wife from info where bname='新谱' and name='陈甲'"),
            "陈父|江西,吉安|李氏");

  WriteFileBytes(dir.filePath("bad.csv"), "header\r\n陈丁,男\r\n");
  ASSERT_EQ(Driver({"import-members", "新谱", "bad.csv"}, &lines), 1);
  EXPECT_EQ(lines, QStringList({"box: 族谱编印|第2行,请填族人性别！"}));
  ASSERT_EQ(Driver({"import-spouses", "新谱", "无.csv"}, &lines), 1);
  EXPECT_EQ(lines, QStringList({"box: 族谱编印|文件不存在：无.csv"}));
}

TEST_F(DriverExchange, PicturesGoToTheBmpFolder) {
  QStringList lines;
  ASSERT_EQ(Driver({"export-pictures", "陈氏"}, &lines), 0);
  EXPECT_EQ(lines, QStringList({"box: 族谱编印|导出成功！", "written=1"}));
  EXPECT_EQ(ReadFileBytes(dir.filePath("bmp/陈甲.jpg")), "AB");
}

TEST_F(DriverExchange, SplitAsksFirstAndRefusesTheGenealogysOwnItem) {
  QStringList lines;
  ASSERT_EQ(Driver({"--no", "split", "陈氏", "陈甲"}, &lines), 1);
  EXPECT_EQ(lines, QStringList({"box: 提示|该功能将拆分族谱   !", "box: 拆分族谱|拆分族谱？"}));
  ASSERT_EQ(Driver({"split", "陈氏", "陈甲"}, &lines), 0);
  EXPECT_EQ(lines, QStringList({"box: 提示|该功能将拆分族谱   !", "box: 拆分族谱|拆分族谱？",
                                "box: 族谱编印|拆分家谱成功，请重新打开家谱 !", "genealogy=陈甲支系"}));
  EXPECT_EQ(Value("select count(*) from tre where bname='陈甲支系'"), "3");
  ASSERT_EQ(Driver({"split", "陈氏", "陈氏"}, &lines), 1);
  EXPECT_EQ(lines.last(), "box: 族谱编印|请选择家谱分支 !");
}

TEST_F(DriverExchange, MergeListsAndMergesByTheChosenFiles) {
  ASSERT_EQ(Driver({"create", "王氏"}), 0);
  QStringList lines;
  ASSERT_EQ(Driver({"merge-list", dir.filePath("systeminfo.db")}, &lines), 0);
  EXPECT_EQ(lines, QStringList({"王氏", "陈氏"}));
  EXPECT_EQ(Driver({"merge-list", dir.filePath("无.db")}), 1);
  ASSERT_EQ(Driver({"merge", "systeminfo.db", "陈氏", "systeminfo.db", "王氏"}, &lines), 0);
  EXPECT_EQ(lines, QStringList({"opened=王氏", "box: 族谱编印|族谱合并完成"}));
  EXPECT_EQ(Value("select count(*) from info where bname='王氏'"), "3");
  ASSERT_EQ(Driver({"merge", "systeminfo.db", "陈氏", "systeminfo.db", "无此谱"}, &lines), 1);
  EXPECT_EQ(lines, QStringList({"box: 族谱编印|原家谱不存在，请重新填写"}));
}

// With the hidden box 族人重名 cleared a taken name gets "重名" and the
// children follow it; merging the same genealogy again would give those
// names a second time: it is refused whole, nothing of it written.
TEST_F(DriverExchange, MergeWithoutRenamingMarksTakenNamesAndRefusesASecondMerge) {
  ASSERT_EQ(Driver({"create", "王氏"}), 0);
  ASSERT_EQ(Driver({"add-member", "王氏", "王氏", "陈甲", "男"}), 0);
  QStringList lines;
  ASSERT_EQ(Driver({"merge", "systeminfo.db", "陈氏", "systeminfo.db", "王氏", "--no-rename"}, &lines), 0);
  EXPECT_EQ(lines, QStringList({"opened=王氏", "box: 族谱编印|族谱合并完成"}));
  EXPECT_EQ(Value("select group_concat(name || ':' || up, ' ') from (select name, up from tre where bname='王氏' "
                  "order by name)"),
            QStringLiteral("王氏:王氏 陈丙:陈甲重名 陈父:王氏 陈甲:王氏 陈甲重名:陈父"));
  const QString before = Value("select count(*) from tre where bname='王氏'") + u'/' +
                         Value("select count(*) from info where bname='王氏'");
  ASSERT_EQ(Driver({"merge", "systeminfo.db", "陈氏", "systeminfo.db", "王氏", "--no-rename"}, &lines), 1);
  EXPECT_EQ(lines, QStringList({"box: 族谱编印|家谱不能重复合并"}));
  EXPECT_EQ(Value("select count(*) from tre where bname='王氏'") + u'/' +
                Value("select count(*) from info where bname='王氏'"),
            before);
  // The box ticked, as the dialog opens: the names get "*1" instead.
  ASSERT_EQ(Driver({"merge", "systeminfo.db", "陈氏", "systeminfo.db", "王氏"}, &lines), 0);
  EXPECT_EQ(Value("select count(*) from tre where bname='王氏' and name like '%*1'"), "3");
  EXPECT_EQ(Driver({"merge", "systeminfo.db", "陈氏", "systeminfo.db", "王氏", "--rename"}), 2);
}

}  // namespace
