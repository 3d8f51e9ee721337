// The two ways the upload's rows reach zp_people land the same rows, against
// the test server.
#include <climits>

#include "NetServerFixture.h"
#include "exchange/PageRowSender.h"
#include "exchange/PostgresArrayLiteral.h"

namespace {

// One row of the 26 inserted columns: `text` in every text column, `id` as
// id and sort, no name_status, and the extreme ints as the page references.
SqlArgs Row(int fid, std::int64_t id, const SqlValue& parent, const QString& name,
            const QString& text, const SqlValue& numberStatus = QStringLiteral("2")) {
  // fid, id, number, parent_id, name, wife, content, page, pre, row,
  // daid, xiat, address, number_txt, number_status, title, bei, father,
  // page_title, shang, xia, sort, name_status, shang_page, xia_page, jiguan
  return {fid,  id,   text, parent, name, text,         text, 7,    text, text,
          text, text, text, text,   numberStatus, text, text, text,
          text, text, text, id,     SqlValue(),   INT_MAX, INT_MIN, text};
}

// The inserted columns of one genealogy's rows, one line each (line breaks
// escaped), nulls told from empty texts.
const char kRowsOf[] =
    "select json_build_array(id, number, parent_id, name, wife, content, page, pre, row, daid,"
    " xiat, address, number_txt, number_status, title, bei, father, page_title, shang, xia,"
    " sort, name_status, shang_page, xia_page, jiguan) from zp_people where fid = %1"
    " order by sort";

class PageRowSenderTest : public NetServerTest {
 protected:
  void SetUp() override {
    NetServerTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(connection.ConnectOdbc(NetConfigFile())) << connection.LastError().toStdString();
  }

  bool Send(PageRowForm form, const std::vector<SqlArgs>& rows) {
    CPageRowSender sender(connection, form);
    EXPECT_EQ(sender.Form(), form);
    for (const SqlArgs& row : rows)
      if (!sender.Add(row)) return false;
    return sender.Finish();
  }

  QStringList RowsOf(int fid) { return Rows(QString::fromLatin1(kRowsOf).arg(fid)); }
};

TEST_F(PageRowSenderTest, BothFormsLandTheSameValues) {
  ASSERT_TRUE(connection.IsPostgreSql());
  const QString tricky[] = {QStringLiteral("say \"hi\""),
                            QStringLiteral("back\\slash\\"),
                            QStringLiteral("a,b"),
                            QStringLiteral("{braced}"),
                            QStringLiteral("  blanks  "),
                            QStringLiteral("NULL"),
                            QStringLiteral("it's"),
                            QStringLiteral("line\nbreak\ttab"),
                            QStringLiteral("蘇軾，字子瞻"),
                            QString(),
                            QStringLiteral("\\\"{,}\" NULL")};
  std::vector<SqlArgs> values, arrays;
  std::int64_t id = 0;
  auto add = [&](const SqlValue& parent, const QString& name, const QString& text,
                 const SqlValue& status) {
    ++id;
    values.push_back(Row(1, id, parent, name, text, status));
    arrays.push_back(Row(2, id, parent, name, text, status));
  };
  for (const QString& text : tricky) add(INT_MIN, text, text, QStringLiteral(" 3 "));
  add(SqlValue(), QStringLiteral("无父"), QString(), INT_MAX);
  add(SqlValue::Number(QStringLiteral("12x")), QStringLiteral("前导数"), QStringLiteral("x"),
      SqlValue());
  // Enough plain rows for several batches of either form.
  while (id < 5100) add(INT_MAX, QStringLiteral("族人%1").arg(id), QStringLiteral("普通"), 1);

  ASSERT_TRUE(Send(PageRowForm::Values, values)) << connection.LastError().toStdString();
  ASSERT_TRUE(Send(PageRowForm::ColumnArrays, arrays)) << connection.LastError().toStdString();
  const QStringList viaValues = RowsOf(1);
  ASSERT_EQ(viaValues.size(), 5100);
  EXPECT_EQ(RowsOf(2), viaValues);
  // The word NULL stays a text; an empty text stays empty, not null.
  EXPECT_EQ(Rows("select count(*) from zp_people where wife = 'NULL'"), QStringList{"2"});
  EXPECT_EQ(Rows("select count(*) from zp_people where name = '无父' and parent_id is null"
                 " and wife = ''"),
            QStringList{"2"});
  EXPECT_EQ(Rows("select content from zp_people where fid = 2 and sort = 2"),
            QStringList{QStringLiteral("back\\slash\\")});
}

// The arrays are cast to the columns' types without their lengths: a text
// too long for its column is refused as the values form refuses it, never cut.
TEST_F(PageRowSenderTest, ATooLongTextIsRefusedNotCut) {
  Sql("alter table zp_people alter column wife type varchar(2)");
  for (PageRowForm form : {PageRowForm::Values, PageRowForm::ColumnArrays}) {
    messages.clear();
    const SqlArgs row = Row(1, 1, 0, QStringLiteral("苏轼"), QStringLiteral("李氏夫人"));
    EXPECT_FALSE(Send(form, {row}));
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts()[0], QStringLiteral(" error "));
    EXPECT_TRUE(messages.texts()[1].startsWith(QStringLiteral("insert into zp_people")));
  }
  EXPECT_EQ(Rows("select count(*) from zp_people"), QStringList{"0"});
}

// Without the server's column types there is nothing to cast to: the rows go
// as values, and the server reports what is missing.
TEST_F(PageRowSenderTest, WithoutTheColumnTypesTheRowsGoAsValues) {
  Sql("alter table zp_people drop column jiguan");
  CPageRowSender sender(connection, PageRowForm::ColumnArrays);
  EXPECT_EQ(sender.Form(), PageRowForm::Values);
  connection.CloseConnection();
  EXPECT_FALSE(connection.IsPostgreSql());
  EXPECT_EQ(PreferredPageRowForm(connection), PageRowForm::Values);
}

// The server's type names become part of the statement's text: a name that
// is not plain (here a quoted one of the server's own making) is not pasted
// in, and the rows go as values, landing all the same.
TEST_F(PageRowSenderTest, AnOddColumnTypeNameSendsTheRowsAsValues) {
  Sql("create domain \"long name;\" as varchar(200)");
  Sql("alter table zp_people alter column jiguan type \"long name;\"");
  CPageRowSender sender(connection, PageRowForm::ColumnArrays);
  EXPECT_EQ(sender.Form(), PageRowForm::Values);
  ASSERT_TRUE(sender.Add(Row(1, 1, 0, QStringLiteral("苏轼"), QStringLiteral("眉山"))));
  ASSERT_TRUE(sender.Finish());
  EXPECT_EQ(Rows("select jiguan from zp_people"), QStringList{"眉山"});
}

TEST(PostgresArrayLiteral, QuotesTextsAndLeavesNullsAndNumbersBare) {
  CPostgresArrayLiteral literal;
  for (const SqlValue& v : SqlArgs{SqlValue(), -42, QStringLiteral("a\"b\\c"), QString(),
                                   QStringLiteral("NULL"), SqlValue::FromBlob("\x01\xff")})
    literal.Append(v);
  EXPECT_EQ(literal.Take(), R"({NULL,-42,"a\"b\\c","","NULL","\\x01ff"})");
  // It starts over after Take.
  literal.Append(QStringLiteral("x"));
  EXPECT_EQ(literal.Take(), R"({"x"})");
}

}  // namespace
