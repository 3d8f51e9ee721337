// clanbook-driver's exchange commands, end to end.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The import of a chosen file: a cancelled choice imports nothing and says
// so; a chosen one reports each line it took, then hands the status bar
// back, and the genealogy is read again.
TEST_F(DriverExchange, ChosenMemberFileImportsWithItsProgress) {
  QStringList lines;
  ASSERT_EQ(Driver({"export-members", "陈氏"}, &lines), 0);
  const QString members = FileOf(lines);
  ASSERT_EQ(Driver({"create", "新谱"}), 0);
  ASSERT_EQ(Driver({"import-members-chosen", "新谱"}, &lines), 1);
  EXPECT_EQ(lines, QStringList({"box: 族谱编印|请选择批量族谱文件！", "imported=0", "members=0"}));
  ASSERT_EQ(Driver({"import-members-chosen", "新谱", members}, &lines), 0);
  EXPECT_EQ(lines, QStringList({"status=批量处理,行1", "status=批量处理,行2", "status=批量处理,行3", "status=",
                                "imported=3", "members=3"}));
  // A refused line stops the import: what came before it is not kept.
  WriteFileBytes(dir.filePath("bad.csv"), "header\r\n" + ReadFileBytes(members).split('\n').value(1) + "\n陈丁,男\r\n");
  ASSERT_EQ(Driver({"import-members-chosen", "陈氏", "bad.csv"}, &lines), 1);
  EXPECT_EQ(lines, QStringList({"status=批量处理,行1", "status=", "box: 族谱编印|第3行,请填族人性别！", "imported=0",
                                "members=3"}));
  ASSERT_EQ(Driver({"import-members-chosen", "无此谱", members}, &lines), 1);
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

// A database file read as the source of a merge (a backup, or another
// working folder's database, which is in write-ahead log mode) is only
// read: listing its genealogies in the dialog and merging from it leave it
// byte for byte as it was, in its own journal mode, with no file beside it
// (SQLite makes a log and its shared memory beside a file in WAL mode for
// any connection that reads it).
TEST_F(DriverExchange, AMergeSourceFileIsLeftAsItWas) {
  ASSERT_EQ(Driver({"create", "王氏"}), 0);
  const ProcessOutput backup = RunDriverIn(dir.path(), {"backup"});
  ASSERT_EQ(backup.exitCode, 0);
  QTemporaryDir otherFolder;
  const QString other = otherFolder.filePath("systeminfo.db");
  ASSERT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"), ".backup '" + other + "'"}).exitCode, 0);
  ASSERT_EQ(RunProgram("sqlite3", {other, "pragma journal_mode=wal"}).out.trimmed(), "wal");
  struct Source {
    const char* what;
    QString file;
    QByteArray journal;  // the header's bytes 18 and 19: 1 a rollback journal, 2 a write-ahead log
  };
  const Source sources[] = {
      {"a backup", backup.out.trimmed(), QByteArray("\x01\x01", 2)},
      {"another folder's database", other, QByteArray("\x02\x02", 2)},
  };
  for (const Source& source : sources) {
    SCOPED_TRACE(source.what);
    const QByteArray before = ReadFileBytes(source.file);
    ASSERT_EQ(before.mid(18, 2), source.journal);
    ASSERT_EQ(QDir(QFileInfo(source.file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(source.file).fileName()});
    struct Case {
      const char* what;
      QStringList args;
      QStringList lines;
    };
    const Case cases[] = {
        {"the dialog's list", {"merge-list", source.file}, {"王氏", "陈氏"}},
        {"the merge", {"merge", source.file, "陈氏", "systeminfo.db", "王氏"}, {"opened=王氏", "box: 族谱编印|族谱合并完成"}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      QStringList lines;
      EXPECT_EQ(Driver(c.args, &lines), 0);
      EXPECT_EQ(lines, c.lines);
      EXPECT_EQ(ReadFileBytes(source.file), before);
      EXPECT_EQ(QDir(QFileInfo(source.file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                QStringList{QFileInfo(source.file).fileName()});
    }
  }
  EXPECT_EQ(Value("select count(*) from info where bname='王氏'"), "6");
}

// A NUL already stored in a memo or a spouse name is written as the books
// print it, as nothing: every export and text chart is free of it, and the
// program reads its own exports back.
TEST_F(DriverExchange, AStoredNulIsLeftOutOfEveryOutput) {
  ASSERT_EQ(Sql("update info set memo='前'||char(0)||'后', wife='李'||char(0)||'氏' where name='陈甲';"
                "update wife set name='李'||char(0)||'氏', memo='妻'||char(0)||'注' where husband='陈甲';"),
            0);
  struct Case {
    const char* what;
    QStringList args;
    const char* file;   // empty: the run's "file=" line names it
    const char* holds;  // a text the file holds in UTF-8 where the NUL was; empty: not UTF-8
  };
  const Case cases[] = {
      {"members", {"export-members", "陈氏"}, "", "前后"},
      {"spouses", {"export-spouses", "陈氏"}, "", "李氏"},
      {"text chart", {"text-chart", "陈氏", "陈父"}, "", "陈甲[李氏]"},
      {"branch text", {"branch-file", "陈氏", "陈父"}, "file/陈父[][一世][行一][~].txt", "陈甲[李氏]"},
      {"member list", {"member-list-export", "陈氏", "members"}, "file/族人列表.csv", ""},
  };
  QString members, spouses;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList lines;
    ASSERT_EQ(Driver(c.args, &lines), 0);
    const QString file = *c.file ? dir.filePath(c.file) : QDir(dir.path()).absoluteFilePath(FileOf(lines));
    const QByteArray bytes = ReadFileBytes(file);
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(bytes.contains('\0'));
    if (*c.holds) {
      EXPECT_TRUE(QString::fromUtf8(bytes).contains(QString::fromUtf8(c.holds)));
    }
    if (c.args.first() == "export-members") members = file;
    if (c.args.first() == "export-spouses") spouses = file;
  }
  ASSERT_EQ(Driver({"create", "新谱"}), 0);
  QStringList lines;
  ASSERT_EQ(Driver({"import-members", "新谱", members}, &lines), 0) << lines.join('\n').toStdString();
  ASSERT_EQ(Driver({"import-spouses", "新谱", spouses}, &lines), 0) << lines.join('\n').toStdString();
  EXPECT_EQ(Value("select memo || '|' || wife from info where bname='新谱' and name='陈甲'"), "前后|李氏");
  EXPECT_EQ(Value("select name || '|' || memo from wife where bname='新谱' and husband='陈甲'"), "李氏|妻注");
}

// An output whose name holds a symbolic link, to the database or to a file
// outside the folder, replaces the link with a file of its own and writes
// through nothing: the database stays whole, the outside file as it was.
TEST_F(DriverExchange, OutputsReplaceALinkAtTheirName) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath("outside.txt");
  struct Case {
    const char* output;  // in the working folder
    QStringList args;
    // What the file starts with; empty: the same bytes as a run without a
    // link; null: anything (key.ini is read before it is written, through
    // whatever stands at its name).
    const char* starts;
  };
  const Case cases[] = {
      {"file/宝塔.bmp", {"chart-bmp", "陈氏"}, ""},
      {"file/族人列表.csv", {"member-list-export", "陈氏", "members"}, ""},
      {"file/陈父[][一世][行一][~].txt", {"branch-file", "陈氏", "陈父"}, ""},
      {"file/陈父[][一世][行一][~].txt", {"text-chart", "陈氏", "陈父"}, ""},
      {"bmp/陈甲.jpg", {"export-pictures", "陈氏"}, ""},
      {"bmp/a.jpg", {"export-member-photos", "陈氏", "陈甲"}, ""},
      {"file/out.docx", {"word-out", "陈氏", "plain", dir.filePath("file/out.docx")}, "PK"},
      {"file/out.pdf", {"gua-book", "陈氏", dir.filePath("file/out.pdf"), "--select", "陈父"}, "%PDF"},
      {"key.ini", {"dialog-preset", "gua", "陈氏", "apply", "普通设置"}, nullptr},
  };
  for (const Case& c : cases) {
    const QString output = dir.filePath(QString::fromUtf8(c.output));
    // A run without a link first: the file it writes, and the database
    // as the commands leave it.
    ASSERT_EQ(Driver(c.args), 0) << c.output;
    const QByteArray expected = ReadFileBytes(output);
    ASSERT_FALSE(expected.isEmpty()) << c.output;
    const QString dump = RunProgram("sqlite3", {dir.filePath("systeminfo.db"), ".dump"}).out;
    for (const QString& linkTo : {dir.filePath("systeminfo.db"), outside}) {
      SCOPED_TRACE(std::string(c.output) + " linked to " + linkTo.toStdString());
      WriteFileBytes(outside, "outside");
      ASSERT_TRUE(QFile::remove(output));
      ASSERT_TRUE(QFile::link(linkTo, output));
      EXPECT_EQ(Driver(c.args), 0);
      EXPECT_EQ(Value("pragma integrity_check"), "ok");
      EXPECT_EQ(RunProgram("sqlite3", {dir.filePath("systeminfo.db"), ".dump"}).out, dump);
      EXPECT_EQ(ReadFileBytes(outside), "outside");
      EXPECT_FALSE(QFileInfo(output).isSymLink());
      const QByteArray written = ReadFileBytes(output);
      if (!c.starts) {
        EXPECT_FALSE(written.isEmpty());
      } else if (*c.starts) {
        EXPECT_TRUE(written.startsWith(c.starts));
      } else {
        EXPECT_EQ(written, expected);
      }
    }
  }
}

}  // namespace
