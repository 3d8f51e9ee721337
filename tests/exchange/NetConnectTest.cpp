// The connect protocol and the genealogy lists of the two network dialogs,
// against the test server.
#include "NetServerFixture.h"

namespace {

using NetConnect = NetServerTest;

// Runs sessions for both databases over the connection the fixture provides. Edits read from the
// config go into Connect, which returns the outcome and leaves its box texts in the shared
// messages list. That list accumulates, so a check on exact texts needs a clear before the next
// step. Listing and id lookup work only after a successful connect.
TEST_F(NetConnect, EachDatabaseConnectsWithItsSection) {
  for (NetDatabase which : {NetDatabase::First, NetDatabase::Second}) {
    CNetDatabaseSession session(which, connection);
    EXPECT_TRUE(session.Connect(session.ReadEdits())) << connection.LastError().toStdString();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("连接数据库成功！")});
    messages.clear();
    // A second press only says so.
    EXPECT_TRUE(session.Connect(session.ReadEdits()));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("数据库已经连接！")});
    messages.clear();
  }
}

TEST_F(NetConnect, ABadPasswordFailsWithBothBoxesAndStaysUnconnected) {
  for (NetDatabase which : {NetDatabase::First, NetDatabase::Second}) {
    CNetDatabaseSession session(which, connection);
    NetEdits edits = session.ReadEdits();
    edits.password = QStringLiteral("wrong");
    EXPECT_FALSE(session.Connect(edits));
    // The failed login must also leave the session state unset, because ReadGenealogies below
    // relies on it to refuse with a prompt.
    EXPECT_FALSE(session.Connected());
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("连接数据库错误"), QStringLiteral("连接数据库失败！")}));
    messages.clear();
    EXPECT_FALSE(session.ReadGenealogies());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请连接数据库！")});
    messages.clear();
  }
}

// The password is used as typed and never written; one written by hand is read.
TEST_F(NetConnect, TheConnectWritesTheEditsButNeverThePassword) {
  const QString file = NetConfigFile();
  // Passing nullopt removes the key, so the edits start with an empty password and the later Keys
  // check can't be met by a leftover entry.
  IniFile::WriteString(QStringLiteral("DATABASE"), QStringLiteral("PASSWORD"), std::nullopt, file);
  CNetDatabaseSession session(NetDatabase::First, connection);
  NetEdits edits = session.ReadEdits();
  EXPECT_TRUE(edits.password.isEmpty());
  edits.user = QStringLiteral("nobody");
  edits.password = QStringLiteral("typed-secret");
  // The login fails, yet the new user name is in the file afterwards, so storing the edits doesn't
  // depend on connecting.
  EXPECT_FALSE(session.Connect(edits));
  EXPECT_EQ(IniFile::GetString(QStringLiteral("DATABASE"), QStringLiteral("USER"), {}, file),
            QStringLiteral("nobody"));
  EXPECT_FALSE(IniFile::Keys(QStringLiteral("DATABASE"), file).contains(QStringLiteral("PASSWORD")));

  WriteConfig(QStringLiteral("hand-written"));
  EXPECT_EQ(CNetDatabaseSession(NetDatabase::Second, connection).ReadEdits().password,
            QStringLiteral("hand-written"));
}

TEST_F(NetConnect, ListsKeepServerOrderForTheFirstAndSortForTheSecond) {
  Sql("insert into zp_family values (1, '李氏', '2020-01-01'), (2, '王氏', '2024-01-01'),"
      " (3, '张氏', '2022-01-01');"
      "insert into tb_genealogy values (1, '王氏', '0'), (2, '李氏', '0'), (3, '赵氏', '1'),"
      " (4, '张氏', '0');");
  struct Case {
    NetDatabase which;
    QStringList names;
  };
  const Case cases[] = {
      {NetDatabase::First, {QStringLiteral("王氏"), QStringLiteral("张氏"), QStringLiteral("李氏")}},
      {NetDatabase::Second, {QStringLiteral("张氏"), QStringLiteral("李氏"), QStringLiteral("王氏")}}};
  for (const Case& c : cases) {
    CNetDatabaseSession session(c.which, connection);
    ConnectAndList(session);
    QStringList sorted = c.names;
    // QString compares by UTF-16 code unit, so 张 (5F20) comes before 李 (674E) and 王 (738B). The
    // first database instead lists newest date first: 2024, 2022, 2020.
    if (c.which == NetDatabase::Second) std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(session.ComboNames(), sorted) << int(c.which);
    // 李氏 has id 1 in zp_family and 2 in tb_genealogy, which shows that each session looks in its
    // own table.
    EXPECT_EQ(session.FindServerId(QStringLiteral("李氏")),
              c.which == NetDatabase::First ? 1 : 2);
    // 赵氏 has no zp_family row, and its tb_genealogy row is flagged '1', which keeps it out of the
    // second list.
    EXPECT_FALSE(session.FindServerId(QStringLiteral("赵氏")).has_value());
  }
}

}  // namespace
