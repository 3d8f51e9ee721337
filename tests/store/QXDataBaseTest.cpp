/*
 * Runs the SQLite wrapper and the helpers built on it against a small table t, made anew in a
 * temporary working folder for each test. A test connects first, then opens a query, which makes
 * the first row current, and walks on with MoveNext until Eof. Eof alone does not tell a finished
 * read from a broken one, so ReadFailed has to be asked after the loop. The helpers are checked
 * for passing such failures on to their callers.
 */
#include <gtest/gtest.h>

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "TestSupport.h"

namespace {

class QXDataBaseTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder;
  void SetUp() override {
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.ExecSQL("create table t (name text, v integer)"));
  }
};

TEST_F(QXDataBaseTest, BoundValuesSurviveQuotes) {
  CQXDataBase db;
  // SetUp connected by the default name; finding t here shows that this spelling reaches the same
  // database.
  ASSERT_TRUE(db.Connection("SysTemInfo.db"));
  ASSERT_TRUE(db.ExecSQL("insert into t values (?, ?)", {QStringLiteral("O'Brien 陈"), 3}));
  ASSERT_TRUE(db.Open("select name, v from t where name = ?", {QStringLiteral("O'Brien 陈")}));
  ASSERT_FALSE(db.Eof());
  EXPECT_EQ(db.GetString("name"), QStringLiteral("O'Brien 陈"));
  // The query names the column v, so this lookup by "V" has to ignore case.
  EXPECT_EQ(db.GetIntValue("V"), 3);
  EXPECT_STREQ(db.GetStringValue("nosuch", "fb"), "fb");
}

TEST_F(QXDataBaseTest, EmptyResultAndRecordCount) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.Open("select * from t"));
  EXPECT_TRUE(db.Eof());
  EXPECT_EQ(db.GetRecordCount(), 0);
  for (int i = 0; i < 3; ++i) db.ExecSQL("insert into t values (?, ?)", {QString::number(i), i});
  ASSERT_TRUE(db.Open("select * from t order by v"));
  EXPECT_EQ(db.GetRecordCount(), 3);
  EXPECT_EQ(db.GetIntValue("v"), 0);  // counting did not move the current row
  int rows = 0;
  for (; !db.Eof(); db.MoveNext()) ++rows;
  EXPECT_EQ(rows, 3);
  // A statement that cannot run makes Open return false, while an empty result returns true with
  // Eof already set.
  EXPECT_FALSE(db.Open("select * from missing_table"));
}

// A row that cannot be read ends the loop like the last row does; the
// wrapper and the read helpers must not take it for the end of the rows.
TEST_F(QXDataBaseTest, AFailedStepIsNoEndOfTheRows) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  for (int i = 0; i < 3; ++i) db.ExecSQL("insert into t values (?, ?)", {QString::number(i), i});
  // abs() of the smallest integer fails when the row of v = 1 is read.
  const QString sql = QStringLiteral(
      "select name, case when v=1 then abs(-9223372036854775807-v) else v end as v from t");
  // Open succeeds because only the row of v = 0 has been read. The next step computes
  // abs(-9223372036854775807-1), whose result 9223372036854775808 does not fit in 64 bits, so the
  // loop ends after one row.
  ASSERT_TRUE(db.Open(sql));
  int rows = 0;
  for (; !db.Eof(); db.MoveNext()) ++rows;
  EXPECT_EQ(rows, 1);
  EXPECT_TRUE(db.ReadFailed());
  EXPECT_NE(db.ReadError(), 0);

  int seen = 0;
  EXPECT_FALSE(ForEachRow(sql, {}, [&](CQXDataBase&) { ++seen; }));
  EXPECT_EQ(seen, 1);
  // The first row's name "0" was readable, yet a failed read must not return it as the last value.
  EXPECT_EQ(LastValue(sql, {}, "name"), "");

  // A whole read clears the mark.
  ASSERT_TRUE(db.Open("select name from t order by name"));
  for (; !db.Eof(); db.MoveNext()) {
  }
  EXPECT_FALSE(db.ReadFailed());
  EXPECT_TRUE(ForEachRow("select name from t", {}, [](CQXDataBase&) {}));
}

TEST_F(QXDataBaseTest, TransactionRollsBackOnFailure) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  const bool committed = RunInTransaction(db, [&] {
    db.ExecSQL("insert into t values ('a', 1)");
    // The first insert succeeds and this one fails, so the function returns false. The count of 0
    // below shows that the first insert was undone too.
    return db.ExecSQL("insert into nosuch values (1)") != 0;
  });
  EXPECT_FALSE(committed);
  ASSERT_TRUE(db.Open("select count(*) as n from t"));
  EXPECT_EQ(db.GetIntValue("n"), 0);
}

TEST_F(QXDataBaseTest, ConnectionNeverCreatesAFile) {
  CQXDataBase db;
  EXPECT_FALSE(db.Connection("other.db"));
  // SQLite's default open creates a missing file, so a false return alone would not prove that
  // none was left behind.
  EXPECT_FALSE(QFile::exists(folder.file("other.db")));
}

TEST_F(QXDataBaseTest, NumberBindsNullWhenEmpty) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // Bound as plain text, '' would stay a text in the integer column and the null count below would
  // be 0.
  ASSERT_TRUE(db.ExecSQL("insert into t values ('n', ?)", {SqlValue::Number("")}));
  ASSERT_TRUE(db.ExecSQL("insert into t values ('m', ?)", {SqlValue::Number(" 12")}));
  ASSERT_TRUE(db.Open("select count(*) as n from t where v is null"));
  EXPECT_EQ(db.GetIntValue("n"), 1);
  ASSERT_TRUE(db.Open("select v from t where name='m'"));
  EXPECT_EQ(db.GetIntValue("v"), 12);
}

}  // namespace
