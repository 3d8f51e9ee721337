// Statements run for many rows: values bound in place reach the table as
// the one-off statements store them, and rows sent many to a statement
// arrive whole and in order.
#include <gtest/gtest.h>

#include "GenealogyFixture.h"
#include "store/BulkWriteCache.h"
#include "store/PreparedWrite.h"
#include "store/Transaction.h"

namespace {

// Sends rows to a scratch table through prepared and batched inserts inside a CTransaction, then
// reads the table back and compares types and bytes. The writing blocks end before the result is
// read, so handle, transaction and statement are gone by then. Rows and Row build the same text,
// one from the table and one from the expected value.
class PreparedWrite : public ::testing::Test {
 protected:
  // v has no declared type, so SQLite converts nothing and typeof shows the type that was bound.
  PreparedWrite() { t.Exec("create table scratch (k integer, v)"); }
  // Each row of the table: its key, the type and the hex of its value, in
  // insertion order.
  QStringList Rows() {
    QStringList rows;
    CQXDataBase db;
    db.Connection();
    db.Open("select k||'|'||typeof(v)||'|'||ifnull(hex(v),'') as r from scratch order by rowid");
    for (; !db.Eof(); db.MoveNext()) rows << db.GetString("r");
    return rows;
  }
  // SQLite's hex() turns a number into text first, so integer 42 under key 9 is expected as
  // 9|integer|3432.
  static QString Row(int key, const char* type, const QByteArray& bytes) {
    return QString::number(key) + u'|' + QString::fromLatin1(type) + u'|' +
           QString::fromLatin1(bytes.toHex().toUpper());
  }
  GenealogyTest t;
};

TEST_F(PreparedWrite, ValuesBoundInPlaceAreStoredAsTheirOwnBytes) {
  const QString lone = QString(QChar(0xD800)) + QStringLiteral("尾");
  // A null QString is expected as empty text, not as SQL null. The eight texts take keys 0 to 7.
  const QString texts[] = {QString(), QStringLiteral(""), QStringLiteral("abc"),
                           QStringLiteral("陈氏，字子華"), QString::fromUtf8("\xF0\x9F\x98\x80"), lone,
                           QStringLiteral("1900-") + lone, QStringLiteral("1900-02甲")};
  {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    CTransaction tx(db);
    CPreparedWrite insert(tx, "insert into scratch (k, v) values (?, ?)");
    int key = 0;
    for (const QString& text : texts) ASSERT_TRUE(insert.Exec({key++, text}));
    const SqlValue none, number = SqlValue::Number("42x"), blob = SqlValue::FromBlob("\x01\x02");
    ASSERT_TRUE(insert.Exec({key++, none}));
    ASSERT_TRUE(insert.Exec({key++, number}));
    ASSERT_TRUE(insert.Exec({key++, blob}));
    // 2^40 does not fit in 32 bits, so a narrowed binding would not read back as 1099511627776.
    ASSERT_TRUE(insert.Exec({key++, std::int64_t{1} << 40}));
    ASSERT_TRUE(tx.Commit());
  }
  QStringList expected;
  int key = 0;
  for (const QString& text : texts) expected << Row(key++, "text", text.toUtf8());
  expected << Row(key, "null", {}) << Row(key + 1, "integer", "42") << Row(key + 2, "blob", "\x01\x02")
           << Row(key + 3, "integer", "1099511627776");
  EXPECT_EQ(Rows(), expected);
}

TEST_F(PreparedWrite, RowsSentManyToAStatementArriveWholeAndInOrder) {
  // Full statements, a remainder and nothing held: each ends in the same rows.
  for (const int rows : {0, 1, 3, 7, 9}) {
    t.Exec("delete from scratch");
    {
      CQXDataBase db;
      ASSERT_TRUE(db.Connection());
      CTransaction tx(db);
      // With three rows to a statement, 7 rows go as two full statements and one left for Flush,
      // while 9 leave Flush nothing to send.
      CBatchInsert insert(tx, "insert into scratch (k, v) values ", "(?, ?)", 3);
      for (int k = 0; k < rows; ++k) {
        const QString text = QStringLiteral("行%1").arg(k);
        ASSERT_TRUE(insert.Add({k, text}));
        // The third Add sends the full statement, so the count runs 1, 2, 0.
        EXPECT_EQ(insert.Held(), (k + 1) % 3);
      }
      ASSERT_TRUE(insert.Flush());
      EXPECT_EQ(insert.Held(), 0);
      ASSERT_TRUE(tx.Commit());
    }
    QStringList expected;
    for (int k = 0; k < rows; ++k) expected << Row(k, "text", QStringLiteral("行%1").arg(k).toUtf8());
    EXPECT_EQ(Rows(), expected) << rows;
  }
}

TEST_F(PreparedWrite, AFailedStatementFailsTheUnitAndLeavesNoRow) {
  t.Exec("create trigger refuse before insert on scratch when new.k = 4 "
         "begin select raise(abort, 'refused'); end");
  {
    // Row 4 is in the remainder sent by Flush, after a full statement went.
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    CTransaction tx(db);
    CBatchInsert insert(tx, "insert into scratch (k, v) values ", "(?, ?)", 3);
    bool ok = true;
    // Keys 0 to 2 go out with the third Add; 3 and 4 stay held, so the trigger cannot fire before
    // Flush.
    for (int k = 0; k < 5 && ok; ++k) ok = insert.Add({k, QStringLiteral("v")});
    EXPECT_TRUE(ok);
    EXPECT_FALSE(insert.Flush());
    EXPECT_TRUE(tx.Failed());
    // In SQLite raise(abort) undoes just the failing statement, so keys 0 to 2 vanish because the
    // transaction does not commit.
    EXPECT_FALSE(tx.Commit());
  }
  EXPECT_EQ(t.Count("select count(*) as n from scratch"), 0);
  // A row of the wrong width is refused before anything is sent.
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  CTransaction tx(db);
  CBatchInsert insert(tx, "insert into scratch (k, v) values ", "(?, ?)", 3);
  EXPECT_FALSE(insert.Add({1}));
  EXPECT_TRUE(tx.Failed());
}

TEST_F(PreparedWrite, TheBulkSettingsAreTheConnectionsOwnAgainAfterwards) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  auto setting = [](const char* name) {
    // Both settings belong to one SQLite connection, so this second handle sees the changes
    // because it shares the connection of db.
    CQXDataBase read;
    read.Connection();
    read.Open(QStringLiteral("pragma ") + QString::fromLatin1(name));
    return read.GetString(name);
  };
  const QString cacheBefore = setting("cache_size");
  const QString checkpointBefore = setting("wal_autocheckpoint");
  // If it were 0 already, the checks below could not tell a change from none.
  ASSERT_NE(checkpointBefore, "0");
  {
    const CBulkWriteCache bulk(db, 8192);
    EXPECT_EQ(setting("cache_size"), "-8192");
    EXPECT_EQ(setting("wal_autocheckpoint"), "0");
  }
  EXPECT_EQ(setting("cache_size"), cacheBefore);
  EXPECT_EQ(setting("wal_autocheckpoint"), checkpointBefore);
}

}  // namespace
