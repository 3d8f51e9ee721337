// 导进数据库 of the first network database against the test server.
#include "NetServerFixture.h"
#include "booktext/PrintSetMap.h"
#include "exchange/NetUpload.h"
#include "store/PictureStore.h"
#include "store/QXDataBase.h"
#include "store/TreeListData.h"

namespace {

// Builds one page record. The id follows from sort (sort 4 gives id 40), and the values not passed
// in are the same in every record, so the queries below tell the rows of one name apart by sort.
struInfo_print UploadRecord(const QString& name, int page, const char* status, int sort) {
  struInfo_print r;
  r.id = QString::number(sort * 10);
  r.number = QStringLiteral("3");
  r.parent_id = QStringLiteral("-1");
  r.name = name;
  r.wife = QStringLiteral("李氏");
  r.content = QStringLiteral("字子華，號東坡");
  r.page = QString::number(page);
  r.row = QStringLiteral("2");
  r.number_txt = QStringLiteral("三");
  r.sort = QString::number(sort);
  r.name_status = QString::fromLatin1(status);
  r.mark1 = r.mark2 = QStringLiteral("x");
  r.jiguan = QStringLiteral("眉州");
  return r;
}

class NetUpload : public NetServerTest {
 protected:
  void SetUp() override {
    NetServerTest::SetUp();
    // A skip in the base SetUp returns from that function only. Without this check the setup would
    // go on and use the null server pointer.
    if (IsSkipped()) return;
    ASSERT_TRUE(tree.CreateGenealogy(QStringLiteral("苏氏")));
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    // A member's portrait is stored under his name, and a spouse's under the member's name
    // followed by hers, as in 苏轼李氏.
    ASSERT_TRUE(db.ExecSQL(kInsertPortraitSql, {QStringLiteral("苏氏"), QStringLiteral("苏轼"),
                                                SqlValue::FromBlob(photo)}));
    ASSERT_TRUE(db.ExecSQL(kInsertPortraitSql, {QStringLiteral("苏氏"), QStringLiteral("苏轼李氏"),
                                                SqlValue::FromBlob(wifePhoto)}));
    // Genealogy 7 is the one the tests upload to, and its old row shows whether the delete ran.
    // Genealogy 8 has to keep its row through every upload.
    Sql("insert into zp_family values (7, '苏氏', now()), (8, '别谱', now());"
        "insert into zp_people (fid, id, name) values (7, 1, '旧行'), (8, 1, '别谱行');");
    // Two records of 苏轼 with status 1 on pages 5 and 9, and one with status 0 on page 11, so that
    // the page references can be checked for both kinds.
    records[QStringLiteral("苏轼")] = {UploadRecord(QStringLiteral("苏轼"), 5, "1", 1),
                                       UploadRecord(QStringLiteral("苏轼"), 9, "1", 2),
                                       UploadRecord(QStringLiteral("苏轼"), 11, "0", 3)};
    records[QStringLiteral("苏辙")] = {UploadRecord(QStringLiteral("苏辙"), 12, "1", 4)};
    // This also clears the messages, so each test sees only what its own upload reports.
    ConnectAndList(session);
  }

  QByteArray photo = QByteArray(70000, 'p');  // more than one chunk
  QByteArray wifePhoto = QByteArray("wife-photo");
  CTreeListData tree;
  PrintSetMap records;
  // The connection belongs to the base class, so it is constructed before this session and
  // destroyed after it.
  CNetDatabaseSession session{NetDatabase::First, connection};
};

TEST_F(NetUpload, ReplacesTheGenealogysRowsWithOneRowPerRecord) {
  // Both status-1 rows of 苏轼 get 5 as shang_page and 9 as xia_page, while the status-0 row on page
  // 11 gets zeros and empty texts. The pictures go with the first row only: 70000 bytes for him
  // and 10 for his wife.
  ASSERT_TRUE(UploadPageRecords(session, QStringLiteral("苏氏"), records, tree, true));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("导进数据库成功！")});
  // The names arrive as the same characters: the server finds them by a literal.
  EXPECT_EQ(Rows("select sort, page, pre, page_title, shang_page, xia_page, length(img),"
                 " length(wife_img) from zp_people where fid = 7 and name = '苏轼' order by sort"),
            (QStringList{QStringLiteral("1|5|上見五頁|提9|5|9|70000|10"),
                         QStringLiteral("2|9|上見五頁|提9|5|9||"),
                         QStringLiteral("3|11|||0|0||")}));
  EXPECT_EQ(Rows("select name, content, jiguan, wife from zp_people where fid = 7 and sort = 4"),
            QStringList{QStringLiteral("苏辙|字子華，號東坡|眉州|李氏")});
  // The delete covers the rows of the uploaded genealogy, and the next query shows that it stops
  // there.
  EXPECT_EQ(Rows("select count(*) from zp_people where name = '旧行'"), QStringList{"0"});
  EXPECT_EQ(Rows("select count(*) from zp_people where fid = 8"), QStringList{"1"});
  // Uploading again sends the same rows after deleting the earlier ones.
  ASSERT_TRUE(UploadPageRecords(session, QStringLiteral("苏氏"), records, tree, true));
  // Four rows and not eight: the second upload replaced the first.
  EXPECT_EQ(Rows("select count(*) from zp_people where fid = 7"), QStringList{"4"});
}

TEST_F(NetUpload, WithoutPicturesNoPhotoIsSent) {
  ASSERT_TRUE(UploadPageRecords(session, QStringLiteral("苏氏"), records, tree, false));
  // count(column) leaves out nulls, so the zeros mean that the picture columns are null and not
  // merely empty.
  EXPECT_EQ(Rows("select count(*), count(img), count(wife_img) from zp_people where fid = 7"),
            QStringList{"4|0|0"});
}

TEST_F(NetUpload, RefusalsSendNothing) {
  struct Case {
    const char* name;
    bool emptyMap;
    const char* message;
  };
  // An empty name and an unknown one get the same message. The record map is reported on when the
  // name is a known one.
  const Case cases[] = {{"", false, "请选择家谱名称！"},
                        {"无此谱", false, "请选择家谱名称！"},
                        {"苏氏", true, "没有可上传的页面记录，请先打印苏式传统家谱(a3纸张)！"}};
  for (const Case& c : cases) {
    messages.clear();
    EXPECT_FALSE(UploadPageRecords(session, QString::fromUtf8(c.name),
                                   c.emptyMap ? PrintSetMap() : records, tree, true));
    EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.name;
    // The old row is still there, so the refusal came before the delete.
    EXPECT_EQ(Rows("select name from zp_people where fid = 7"), QStringList{"旧行"}) << c.name;
  }
  // This session shares the connection that the fixture's session has already connected, yet it is
  // refused: being connected is a matter of each session.
  CNetDatabaseSession unconnected(NetDatabase::First, connection);
  messages.clear();
  EXPECT_FALSE(UploadPageRecords(unconnected, QStringLiteral("苏氏"), records, tree, true));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请连接数据库！")});
}

// The first refused statement undoes the delete and the rows sent before it.
TEST_F(NetUpload, AFailureRollsEverythingBack) {
  // The record on page 11 is the third of 苏轼, so the delete and two rows come before it. The old
  // rows have a null page, which a check constraint lets pass, so the constraint can be added
  // while they are there.
  Sql("alter table zp_people add constraint no_continuation check (page <> 11)");
  EXPECT_FALSE(UploadPageRecords(session, QStringLiteral("苏氏"), records, tree, true));
  // The texts are indexed below, so the test has to stop here if there are fewer than two.
  ASSERT_GE(messages.texts().size(), 2);
  EXPECT_EQ(messages.texts()[0], QStringLiteral(" error "));
  EXPECT_TRUE(messages.texts()[1].startsWith(QStringLiteral("insert into zp_people")));
  EXPECT_FALSE(messages.texts().contains(QStringLiteral("导进数据库成功！")));
  EXPECT_EQ(Rows("select name from zp_people where fid = 7"), QStringList{"旧行"});
  // The connection is usable afterwards.
  Sql("alter table zp_people drop constraint no_continuation");
  messages.clear();
  EXPECT_TRUE(UploadPageRecords(session, QStringLiteral("苏氏"), records, tree, true));
  // The old row is gone now and the four records are in, so the failed attempt left nothing that
  // hinders a new one.
  EXPECT_EQ(Rows("select count(*) from zp_people where fid = 7"), QStringList{"4"});
}

}  // namespace
