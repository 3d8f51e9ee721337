// 导进数据库 of the second network database against the test server.
#include <QDir>

#include "NetServerFixture.h"
#include "exchange/NetDownload.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// Downloads a server genealogy into the local database and checks the stored rows, the CSV copy,
// the opened tree and the boxes shown. SetUp fills the server first and then connects and lists,
// so the session knows the genealogy names before a test calls DownloadGenealogy. Local reads the
// local tables back through its own connection. Snapshot condenses them into one list, which the
// failure tests compare before and after to show that nothing changed.
class NetDownload : public NetServerTest {
 protected:
  void SetUp() override {
    NetServerTest::SetUp();
    // A skip raised inside the base SetUp returns only from that function, so without this check
    // the inserts would run with no server behind them.
    if (IsSkipped()) return;
    // pid order differs from insert order; 张三 three times; 孙 under a
    // parent later in pid order; 远 under a parent that is not downloaded.
    Sql("insert into tb_genealogy values (4, '别谱', '0'), (5, '张氏', '0');"
        "insert into tb_person (pid, parentid, pname, sex, lineage, generation, rank, birthday,"
        " memo, spouse, photo, gid, isdelete) values"
        " (1, 0, '张三', '男', 1, '德', 1, '1900', '务农,善书', '李氏', decode('0a0b', 'hex'), 5, 0),"
        " (2, 1, '张三', '男', 2, '仁', 0, '', '', '', decode(repeat('ab', 100000), 'hex'), 5, 0),"
        " (3, 2, '张三', '女', 3, '', 2, '', '', '', null, 5, 0),"
        " (4, 9, '孙', '男', 0, '', 1, '', '', '', null, 5, 0),"
        " (9, 0, '祖', '男', 6, '', 1, '', '', '', null, 5, 0),"
        " (6, 77, '远', '男', 0, '', 1, '', '', '', null, 5, 0),"
        " (7, 0, '删', '男', 0, '', 1, '', '', '', null, 5, 1),"
        " (8, 0, '他谱', '男', 0, '', 1, '', '', '', null, 4, 0);");
    ConnectAndList(session);
  }

  // The query must name its single result column r. A failed open yields a marker row, so it can't
  // pass for an empty table.
  QStringList Local(const char* sql) {
    CQXDataBase db;
    QStringList rows;
    if (!db.Connection() || !db.Open(QString::fromUtf8(sql))) return {QStringLiteral("<failed>")};
    for (; !db.Eof(); db.MoveNext()) rows << db.GetString("r");
    return rows;
  }
  // Rows are ordered by name, so insertion order doesn't matter. Photos are compared by length and
  // the public table by row count.
  QStringList Snapshot() {
    return Local("select name||'|'||up||'|'||upid r from tre where bname='张氏' order by name") +
           Local("select name||'|'||gene||'|'||listnum r from info where bname='张氏' order by name") +
           Local("select name||'|'||length(fzip) r from listinfo where bname='张氏' order by name") +
           Local("select count(*) r from public where bname='张氏'");
  }

  CTreeListData tree;
  CNetDatabaseSession session{NetDatabase::Second, connection};
};

TEST_F(NetDownload, StoresThePersonsUnderUniqueNamesAndOpensTheGenealogy) {
  // Persons 7 (deleted) and 8 (genealogy 4) must not arrive. Person 4 finds its parent 9 although
  // that row comes later, while person 6 names parent 77, which isn't downloaded, and so hangs
  // under the root with upid -1.
  const std::optional<QString> csv = DownloadGenealogy(session, QStringLiteral("张氏"), tree);
  ASSERT_TRUE(csv.has_value());
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("导进数据库成功！")});
  EXPECT_EQ(Local("select name||'|'||up||'|'||upid||'|'||upsex r from tre where bname='张氏'"
                  " order by id"),
            (QStringList{QStringLiteral("张氏|张氏|-1|男"), QStringLiteral("张三|张氏|-1|"),
                         QStringLiteral("张三*1|张三|1|男"), QStringLiteral("张三*2|张三*1|2|男"),
                         QStringLiteral("孙|祖|9|男"), QStringLiteral("远|张氏|-1|"),
                         QStringLiteral("祖|张氏|-1|")}));
  // 孙 gets generation 7 because its parent comes later in pid order, so the parent's server
  // lineage 6 plus one is used. 祖 itself is stored as 1, counted from the root despite that
  // lineage. The rank 0 of 张三*1 is stored as 1.
  EXPECT_EQ(Local("select name||'|'||gene||'|'||listnum||'|'||sename||'|'||memo r from info"
                  " where bname='张氏' order by name"),
            (QStringList{QStringLiteral("孙|7|1||"), QStringLiteral("张三|1|1|德|务农,善书"),
                         QStringLiteral("张三*1|2|1|仁|"), QStringLiteral("张三*2|3|2||"),
                         QStringLiteral("祖|1|1||"), QStringLiteral("远|1|1||")}));
  // Photos follow the marked names; the large one arrives whole.
  EXPECT_EQ(Local("select name||'|'||length(fzip) r from listinfo where bname='张氏' order by name"),
            (QStringList{QStringLiteral("张三|2"), QStringLiteral("张三*1|100000")}));
  EXPECT_EQ(Local("select count(*) r from public where bname='张氏' and type='listnum'"),
            QStringList{"100"});
  EXPECT_EQ(tree.GenealogyName(), QStringLiteral("张氏"));
  // The marked name is found in the tree, so the tree was loaded from the stored rows and not from
  // the raw server names.
  EXPECT_NE(tree.FindMember(QStringLiteral("张三*2")), nullptr);

  // The CSV copy: the header and one line per person in pid order, raw names.
  ASSERT_FALSE(csv->isEmpty());
  EXPECT_TRUE(csv->startsWith(folder.file(QStringLiteral("file/网络族谱"))));
  const QStringList lines = QString::fromUtf8(ReadFileBytes(*csv)).split(QStringLiteral("\r\n"),
                                                                         Qt::SkipEmptyParts);
  // One header and six persons; the genealogy's own root row isn't exported. The size is asserted
  // because the lines are indexed below.
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], QStringLiteral("id, pid, 姓名,性别, 出生日期, 纪念日期 , 籍贯, 出生地, 居住地址 ,"
                                     "配偶, 世代, 字辈 , 排行 ,父亲， 儿子，职业, 学历, 备注"));
  // Only the memo is quoted, since it contains a comma that would otherwise split it into two
  // columns.
  EXPECT_EQ(lines[1], QStringLiteral("1,0,张三,男,1900,,,,,李氏,1,德,1,,,,,\"务农,善书\""));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2,1,张三,")));
}

TEST_F(NetDownload, DownloadingTwiceGivesTheSameRows) {
  ASSERT_TRUE(DownloadGenealogy(session, QStringLiteral("张氏"), tree));
  const QStringList first = Snapshot();
  ASSERT_TRUE(DownloadGenealogy(session, QStringLiteral("张氏"), tree));
  // Old rows are replaced, and the name marks are counted within one download. Counting them
  // against stored rows would turn 张三 into a further marked name on the second run.
  EXPECT_EQ(Snapshot(), first);
}

TEST_F(NetDownload, AFailedFetchOrWriteLeavesTheLocalGenealogyAsItWas) {
  ASSERT_TRUE(DownloadGenealogy(session, QStringLiteral("张氏"), tree));
  const QStringList before = Snapshot();
  // The new person makes the server differ from the local copy, so a download that went through by
  // mistake would show up in the snapshot.
  Sql("insert into tb_person (pid, parentid, pname, gid, isdelete) values (20, 0, '新人', 5, 0)");

  // A write the local database refuses.
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // The trigger is stored in the database itself, so it also fires for the connection the download
  // opens. It aborts only the insert of 新人, and whatever was written for the other persons must be
  // undone with it.
  ASSERT_TRUE(db.ExecSQL("create trigger refuse before insert on info when new.name = '新人' "
                         "begin select raise(abort, 'refused'); end"));
  messages.clear();
  EXPECT_FALSE(DownloadGenealogy(session, QStringLiteral("张氏"), tree));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("保存失败，数据未改变！")});
  EXPECT_EQ(Snapshot(), before);
  // Without the drop, the next failure could come from the local write instead of the fetch.
  ASSERT_TRUE(db.ExecSQL("drop trigger refuse"));
  db.Close();

  // A fetch the server refuses.
  Sql("alter table tb_person drop column photo");
  messages.clear();
  EXPECT_FALSE(DownloadGenealogy(session, QStringLiteral("张氏"), tree));
  ASSERT_EQ(messages.texts().size(), 1);
  // Only the prefix is fixed; the rest is the server's own error text, which is checked just for
  // the column name.
  EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("连接数据库失败!\r\n错误信息:")));
  EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("photo")));
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(NetDownload, RefusalsComeBeforeAnythingIsDeleted) {
  ASSERT_TRUE(DownloadGenealogy(session, QStringLiteral("张氏"), tree));
  const QStringList before = Snapshot();
  messages.clear();
  EXPECT_FALSE(DownloadGenealogy(session, QString(), tree));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择家谱名称！")});
  // This session uses the same connection object as the fixture's connected one, but Connect was
  // never called on it, so it still counts as unconnected.
  CNetDatabaseSession unconnected(NetDatabase::Second, connection);
  messages.clear();
  EXPECT_FALSE(DownloadGenealogy(unconnected, QStringLiteral("张氏"), tree));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请连接数据库！")});
  EXPECT_EQ(Snapshot(), before);
}

// A server genealogy or person whose name add would refuse refuses the
// download, named, with nothing of it written.
TEST_F(NetDownload, NamesThatAddWouldRefuseRefuseTheDownload) {
  Sql("insert into tb_genealogy values (6, 'normal', '0'), (7, '../外', '0'), (8, '坏人谱', '0');"
      "insert into tb_person (pid, parentid, pname, sex, lineage, generation, rank, birthday,"
      " memo, spouse, photo, gid, isdelete) values"
      " (20, 0, '好', '男', 1, '', 1, '', '', '', null, 6, 0),"
      " (21, 0, '好', '男', 1, '', 1, '', '', '', null, 7, 0),"
      " (22, 0, '好', '男', 1, '', 1, '', '', '', null, 8, 0),"
      " (23, 20, '', '男', 1, '', 1, '', '', '', null, 8, 0),"
      " (24, 20, '坏[人]', '男', 1, '', 1, '', '', '', null, 8, 0);");
  // The list read in SetUp predates these three genealogies, so it has to be read again before
  // they can be chosen.
  ConnectAndList(session);
  // The first two cases fail on the genealogy name although their person is acceptable. In the
  // third, the empty name of person 23 is reported alone, ahead of person 24, and the message ends
  // at the colon because there is no name to show.
  const struct {
    const char* genealogy;
    const char* message;
  } cases[] = {{"normal", "该名称为系统保留，请换一个名称！：normal"},
               {"../外", "名称不能含有 / \\ 或 .. ！：../外"},
               {"坏人谱", "族人名称不能为空："}};
  // Counts the rows of every genealogy, since Snapshot looks only at 张氏 and would miss rows
  // written under these names.
  const QStringList before = Local("select count(*) r from tre");
  for (const auto& c : cases) {
    messages.clear();
    EXPECT_FALSE(DownloadGenealogy(session, QString::fromUtf8(c.genealogy), tree));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(Local("select count(*) r from tre"), before) << c.genealogy;
  }
}

}  // namespace
