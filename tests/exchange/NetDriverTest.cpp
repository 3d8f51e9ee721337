// The driver's network commands against the test server.
#include "DriverProcess.h"
#include "NetServerFixture.h"

namespace {

// Runs the driver as a separate process in the fixture's folder and judges it by exit code,
// printed lines and the server's tables. Driver starts one command and returns its output, from
// which Boxes picks the message texts. The last test chains commands: a download creates the local
// genealogy that the upload then sends to another server genealogy.
class NetDriver : public NetServerTest {
 protected:
  ProcessOutput Driver(const QStringList& args) { return RunDriverIn(folder.path(), args); }
};

// The texts of the "box: CAPTION|TEXT" lines, in order.
QStringList Boxes(const ProcessOutput& run) {
  QStringList texts;
  for (const QString& line : run.Lines())
    if (line.startsWith(QStringLiteral("box: "))) texts << line.section(u'|', 1);
  return texts;
}

TEST_F(NetDriver, SettingsShowTheConnectionWithoutThePassword) {
  // The key is set for the second database only, which switches its login to integrated while the
  // first keeps using a password.
  IniFile::WriteString(QStringLiteral("DATABASE_2"), QStringLiteral("WINMODAL"), QStringLiteral("1"),
                       NetConfigFile());
  const ProcessOutput first = Driver({"net-settings", "1"});
  ASSERT_EQ(first.exitCode, 0) << first.out.toStdString();
  EXPECT_TRUE(first.Lines().contains(QStringLiteral("login=password")));
  EXPECT_TRUE(first.Lines().contains(QStringLiteral("dsn=clanbook_pg")));
  EXPECT_TRUE(first.out.contains(QStringLiteral(";PWD=***")));
  EXPECT_FALSE(first.out.contains(QString::fromLatin1(PostgresServer::kPassword)));
  const ProcessOutput second = Driver({"net-settings", "2"});
  EXPECT_TRUE(second.Lines().contains(QStringLiteral("login=integrated")));
  EXPECT_TRUE(second.out.contains(QStringLiteral("Trusted_Connection=yes")));
  // An unknown database number exits with 2, distinct from the 1 of a failed connect.
  EXPECT_EQ(Driver({"net-settings", "3"}).exitCode, 2);
}

TEST_F(NetDriver, ConnectReportsBothOutcomes) {
  const QString name = server->ServerName();
  const ProcessOutput good = Driver({"net-connect", "1", "clanbook_pg", name, "clanbook",
                                     QString::fromLatin1(PostgresServer::kPassword)});
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(Boxes(good), QStringList{QStringLiteral("连接数据库成功！")});
  // The last argument is the password, and here it alone makes the login fail.
  const ProcessOutput bad = Driver({"net-connect", "2", "clanbook", name, "clanbook", "wrong"});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(Boxes(bad), (QStringList{QStringLiteral("连接数据库错误"),
                                     QStringLiteral("连接数据库失败！")}));
}

TEST_F(NetDriver, ListUploadAndDownload) {
  Sql("insert into zp_family values (3, '苏氏', '2021-01-01'), (4, '王氏', '2023-01-01');"
      "insert into tb_genealogy values (5, '张氏', '0');"
      "insert into tb_person (pid, parentid, pname, sex, lineage, rank, gid, isdelete) values"
      " (1, 0, '张一', '男', 1, 1, 5, 0), (2, 1, '张二', '男', 2, 2, 5, 0);");
  const ProcessOutput list = Driver({"net-list", "1"});
  ASSERT_EQ(list.exitCode, 0);
  // The first output line precedes the names and is skipped. 王氏 (2023) comes before 苏氏 (2021),
  // newest first.
  EXPECT_EQ(list.Lines().mid(1), (QStringList{QStringLiteral("王氏"), QStringLiteral("苏氏")}));

  const ProcessOutput down = Driver({"net-download", "张氏"});
  ASSERT_EQ(down.exitCode, 0) << down.out.toStdString();
  ASSERT_FALSE(down.Lines().isEmpty());
  EXPECT_EQ(Boxes(down).last(), QStringLiteral("导进数据库成功！"));
  EXPECT_TRUE(down.Lines().last().startsWith(QStringLiteral("file=")));

  // Only 张一 carries the x marks. Its single record on page 5 is both first and last, so both
  // references name page 5, while the unmarked 张二 gets none.
  WriteFileBytes(folder.file(QStringLiteral("records.txt")),
                 QStringLiteral("1|1|-1|张一|李氏|文|5|x|1||||一|0||||x|||1|1|眉州\n"
                                "2|2|1|张二||文二|6||2||||二|0|||||||2|1|\n")
                     .toUtf8());
  // The file name is relative and resolves against the folder the driver runs in. 苏氏 is the
  // target, with id 3, hence the fid in the query below.
  const ProcessOutput up = Driver({"net-upload", "张氏", "苏氏", "records.txt", "--no-pictures"});
  ASSERT_EQ(up.exitCode, 0) << up.out.toStdString();
  EXPECT_EQ(Boxes(up).last(), QStringLiteral("导进数据库成功！"));
  EXPECT_EQ(Rows("select name, page, pre, page_title from zp_people where fid = 3 order by sort"),
            (QStringList{QStringLiteral("张一|5|上見五頁|提5"), QStringLiteral("张二|6||")}));
  // No server genealogy has this name, so the upload is refused as if none had been chosen.
  const ProcessOutput refused = Driver({"net-upload", "张氏", "无此谱", "records.txt"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(Boxes(refused).last(), QStringLiteral("请选择家谱名称！"));
}

}  // namespace
