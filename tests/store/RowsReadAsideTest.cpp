// The rows read on a thread of their own give what the connection's own row
// loop gives, see what an open transaction wrote, and fail as a failed read
// of the connection does.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include <string>
#include <vector>

#include "GenealogyFixture.h"
#include "store/RowsReadAside.h"
#include "store/Transaction.h"

namespace {

// One value of each kind SQLite stores, and the texts a number column may
// hold; more rows than one batch holds, so the rows cross batches.
void FillValues(GenealogyTest& t, int rows) {
  t.Exec("create table vals (k integer, a, b)");
  const std::vector<QString> kinds = {
      "1",  "-9223372036854775808", "9223372036854775807", "2.5",   "-0.0",    "1e300",
      "'12'", "' 7 '",              "'3.9'",               "'x9'",  "''",      "null",
      "x'3132'", "'中文'",          "0",                   "'-4'",  "'1e3'",   "1.0"};
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  CTransaction tx(db);
  for (int row = 0; row < rows; ++row) {
    const QString a = kinds[static_cast<std::size_t>(row) % kinds.size()];
    const QString b = kinds[static_cast<std::size_t>(row * 7 + 3) % kinds.size()];
    ASSERT_TRUE(tx.Exec(QStringLiteral("insert into vals values (%1, %2, %3)").arg(row).arg(a, b)));
  }
  ASSERT_TRUE(tx.Commit());
}

struct Seen {
  std::string type, text;
  long long number;
  int integer;
  bool operator==(const Seen&) const = default;
};

// Every value of every row, read through either reader's row loop.
template <typename Rows>
std::vector<Seen> ReadRows(Rows& rows) {
  std::vector<Seen> seen;
  for (; !rows.Eof(); rows.MoveNext())
    for (int column = 0; column < 3; ++column) {
      std::array<char, 24> scratch;
      Seen s;
      s.type = std::string(rows.TypeAt(column));
      s.text = std::string(rows.TextAt(column, s.type, scratch));
      s.number = rows.Int64At(column);
      s.integer = rows.IntAt(column);
      seen.push_back(s);
    }
  EXPECT_FALSE(rows.ReadFailed());
  return seen;
}

// As the connection's row loop reads them.
std::vector<Seen> ReadByConnection(const QString& sql) {
  CQXDataBase db;
  EXPECT_TRUE(db.Connection());
  EXPECT_TRUE(db.Open(sql));
  return ReadRows(db);
}

std::vector<Seen> ReadAside(RowsReadAside& rows) { return ReadRows(rows); }

TEST(RowsReadAsideTest, GivesTheValuesTheConnectionGives) {
  GenealogyTest t;
  FillValues(t, 5000);
  const QString sql = QStringLiteral("select k, a, b from vals where k >= ? order by k");
  const std::vector<Seen> expected = ReadByConnection(QStringLiteral("select k, a, b from vals where k >= 0 order by k"));
  ASSERT_EQ(expected.size(), 15000u);
  RowsReadAside rows(sql, {0}, {0, 1, 2});
  ASSERT_TRUE(rows.Opened());
  EXPECT_EQ(rows.ColumnIndex("B"), 2);
  EXPECT_EQ(rows.ColumnIndex("missing"), -1);
  const std::vector<Seen> seen = ReadAside(rows);
  EXPECT_FALSE(rows.ReadFailed());
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t at = 0; at < seen.size(); ++at)
    EXPECT_EQ(seen[at], expected[at]) << "row " << at / 3 << " column " << at % 3 << ": "
                                      << expected[at].type << " " << expected[at].text;
  // Past the end every reader gives nothing.
  EXPECT_EQ(rows.TypeAt(0), "null");
  EXPECT_EQ(rows.TextAt(1), "");
  EXPECT_EQ(rows.Int64At(0), 0);
}

TEST(RowsReadAsideTest, NoRowsAndAStatementThatDoesNotRun) {
  GenealogyTest t;
  FillValues(t, 3);
  RowsReadAside none(QStringLiteral("select k, a, b from vals where k > ?"), {100}, {0});
  EXPECT_TRUE(none.Opened());
  EXPECT_TRUE(none.Eof());
  EXPECT_FALSE(none.ReadFailed());
  RowsReadAside wrong(QStringLiteral("select nothing from nowhere"), {}, {});
  EXPECT_FALSE(wrong.Opened());
  EXPECT_TRUE(wrong.Eof());
}

// Rows written by a transaction not yet committed are seen by its own
// connection only: they are read there.
TEST(RowsReadAsideTest, SeesTheRowsOfAnOpenTransaction) {
  GenealogyTest t;
  FillValues(t, 10);
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  CTransaction tx(db);
  for (int k = 10; k < 600; ++k)
    ASSERT_TRUE(tx.Exec("insert into vals values (?, 'new', null)", {k}));
  {
    RowsReadAside rows(QStringLiteral("select k, a, b from vals where k >= ? order by k"), {0}, {0});
    int count = 0;
    for (; !rows.Eof(); rows.MoveNext()) EXPECT_EQ(rows.Int64At(0), count++);
    EXPECT_EQ(count, 600);
  }
  tx.Rollback();
  RowsReadAside after(QStringLiteral("select count(*) as n, 0, 0 from vals where k >= ?"), {0}, {0});
  EXPECT_EQ(after.Int64At(0), 10);
}

// A reader left before its last row stops its thread; the file is then
// written and checkpointed as usual.
TEST(RowsReadAsideTest, LeftBeforeItsEndHoldsNothing) {
  GenealogyTest t;
  FillValues(t, 5000);
  {
    RowsReadAside rows(QStringLiteral("select k, a, b from vals where k >= ?"), {0}, {0});
    for (int step = 0; step < 3; ++step) rows.MoveNext();
    EXPECT_FALSE(rows.Eof());
  }
  t.Exec("delete from vals where k >= 100");
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  int logFrames = -1;
  EXPECT_EQ(sqlite3_wal_checkpoint_v2(db.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, nullptr),
            SQLITE_OK);
  EXPECT_EQ(logFrames, 0);
  EXPECT_EQ(t.Count("select count(*) as n from vals"), 100);
}

// A damaged table met by the reading thread is reported as the connection's
// own failed read reports it: once, and every later write is refused.
TEST(RowsReadAsideTest, DamageMetOnTheThreadIsReported) {
  GenealogyTest t;
  FillValues(t, 2000);
  const QString path = t.folder.file("systeminfo.db");
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_EQ(sqlite3_wal_checkpoint_v2(db.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr),
            SQLITE_OK);
  int root = 0;
  ASSERT_TRUE(db.Open("select rootpage from sqlite_master where name='vals'"));
  root = db.IntAt(0);
  db.Close();
  ASSERT_GT(root, 1);
  QByteArray bytes = ReadFileBytes(path);
  bytes.replace((root - 1) * 4096, 4096, QByteArray(4096, '\0'));
  WriteFileBytes(path, bytes);
  ASSERT_TRUE(db.Connection());
  sqlite3_db_release_memory(db.Handle());

  RowsReadAside rows(QStringLiteral("select k, a, b from vals where k >= ?"), {0}, {0});
  while (!rows.Eof()) rows.MoveNext();
  EXPECT_TRUE(rows.ReadFailed());
  const QString message = QStringLiteral("数据库文件已损坏，无法打开：systeminfo.db");
  EXPECT_EQ(t.messages.texts(), QStringList{message});
  EXPECT_FALSE(db.ExecSQL("insert into vals values (1, 2, 3)"));
  CQXDataBase::CloseAll();
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

}  // namespace
