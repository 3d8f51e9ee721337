// Indexes set aside during a large write come back as they were defined,
// and are found by lookups afterwards; a small write and a rolled-back one
// leave them in place.
#include <gtest/gtest.h>

#include "GenealogyFixture.h"
#include "store/DeferredIndexes.h"
#include "store/QXDataBase.h"
#include "store/Transaction.h"

namespace {

class DeferredIndexes : public ::testing::Test {
 protected:
  DeferredIndexes() {
    t.Exec("create table scratch (k integer, v text)");
    t.Exec("create index scratch_v on scratch (v)");
    t.Exec("create index \"scratch \"\"k\"\"\" on scratch (k, v)");
    for (int k = 1; k <= 10; ++k)
      t.Exec(QStringLiteral("insert into scratch values (%1, 'v%1')").arg(k));
  }
  // Every index of the table with its definition, by name.
  QStringList Indexes() {
    QStringList indexes;
    CQXDataBase db;
    db.Connection();
    db.Open("select name||'|'||sql as d from sqlite_master where type='index' and "
            "tbl_name='scratch' order by name");
    for (; !db.Eof(); db.MoveNext()) indexes << db.GetString("d");
    return indexes;
  }
  // Adds count rows while the indexes are set aside; the index count seen
  // in between through the second argument.
  bool AddRows(int count, bool commit, int* indexesBetween) {
    CQXDataBase db;
    db.Connection();
    CTransaction tx(db);
    CDeferredIndexes deferred(tx, {QStringLiteral("scratch")}, count);
    *indexesBetween = static_cast<int>(Indexes().size());
    for (int k = next_; k < next_ + count; ++k)
      if (!tx.Exec("insert into scratch values (?, ?)", {k, QStringLiteral("v%1").arg(k)})) return false;
    if (!deferred.Rebuild()) return false;
    if (!commit) return tx.Rollback(), true;
    next_ += count;
    return tx.Commit();
  }
  GenealogyTest t;
  int next_ = 11;
};

TEST_F(DeferredIndexes, SetAsideOnlyWhenTheWriteIsLargeAndBackAsDefined) {
  struct Case {
    int rows;
    bool commit;
    int indexesBetween;
  };
  for (const Case& c : {Case{5, true, 2}, Case{40, true, 0}, Case{60, false, 0}}) {
    SCOPED_TRACE(c.rows);
    const QStringList before = Indexes();
    ASSERT_EQ(before.size(), 2);
    int between = -1;
    ASSERT_TRUE(AddRows(c.rows, c.commit, &between));
    EXPECT_EQ(between, c.indexesBetween);
    EXPECT_EQ(Indexes(), before);
  }
  // The rebuilt index holds every row: a lookup by it finds the last one.
  CQXDataBase db;
  db.Connection();
  db.Open("select k from scratch indexed by scratch_v where v='v55'");
  ASSERT_FALSE(db.Eof());
  EXPECT_EQ(db.GetIntValue("k"), 55);
}

}  // namespace
