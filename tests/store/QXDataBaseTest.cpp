#include <gtest/gtest.h>

#include "store/QXDataBase.h"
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
  ASSERT_TRUE(db.Connection("SysTemInfo.db"));
  ASSERT_TRUE(db.ExecSQL("insert into t values (?, ?)", {QStringLiteral("O'Brien 陈"), 3}));
  ASSERT_TRUE(db.Open("select name, v from t where name = ?", {QStringLiteral("O'Brien 陈")}));
  ASSERT_FALSE(db.Eof());
  EXPECT_EQ(db.GetString("name"), QStringLiteral("O'Brien 陈"));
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
  EXPECT_FALSE(db.Open("select * from missing_table"));
}

TEST_F(QXDataBaseTest, TransactionRollsBackOnFailure) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  const bool committed = RunInTransaction(db, [&] {
    db.ExecSQL("insert into t values ('a', 1)");
    return db.ExecSQL("insert into nosuch values (1)") != 0;
  });
  EXPECT_FALSE(committed);
  ASSERT_TRUE(db.Open("select count(*) as n from t"));
  EXPECT_EQ(db.GetIntValue("n"), 0);
}

TEST_F(QXDataBaseTest, ConnectionNeverCreatesAFile) {
  CQXDataBase db;
  EXPECT_FALSE(db.Connection("other.db"));
  EXPECT_FALSE(QFile::exists(folder.file("other.db")));
}

TEST_F(QXDataBaseTest, NumberBindsNullWhenEmpty) {
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  ASSERT_TRUE(db.ExecSQL("insert into t values ('n', ?)", {SqlValue::Number("")}));
  ASSERT_TRUE(db.ExecSQL("insert into t values ('m', ?)", {SqlValue::Number(" 12")}));
  ASSERT_TRUE(db.Open("select count(*) as n from t where v is null"));
  EXPECT_EQ(db.GetIntValue("n"), 1);
  ASSERT_TRUE(db.Open("select v from t where name='m'"));
  EXPECT_EQ(db.GetIntValue("v"), 12);
}

}  // namespace
