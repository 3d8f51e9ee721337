#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GenealogyFixture.h"
#include "store/SqlOrder.h"

namespace {

struct Stored {
  std::string type;
  std::string text;
  int id;
};

// The values as SQLite stores them in a column of integer affinity, in the
// order "order by v, id" gives.
std::vector<Stored> SqliteOrder(const std::vector<std::string>& literals, const char* direction) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  sqlite3_exec(db, "create table t (v INTEGER(20), id INTEGER)", nullptr, nullptr, nullptr);
  for (std::size_t i = 0; i < literals.size(); ++i) {
    const std::string insert =
        "insert into t values (" + literals[i] + "," + std::to_string(i) + ")";
    EXPECT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << insert;
  }
  const std::string query = std::string("select typeof(v), v, id from t order by v ") + direction + ", id";
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr);
  std::vector<Stored> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                    std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 1))),
                    sqlite3_column_int(statement, 2)});
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

std::vector<int> Ids(const std::vector<Stored>& rows) {
  std::vector<int> ids;
  for (const Stored& row : rows) ids.push_back(row.id);
  return ids;
}

// Sorting the rows in memory gives SQLite's own order, in both directions,
// for every mix of kinds a hand-edited or imported column can hold.
TEST(SqlOrderTest, SortsAsSqliteOrdersMixedValues) {
  const std::vector<std::vector<std::string>> cases = {
      {"3", "1", "2", "-7", "0", "10", "9"},
      {"NULL", "'2'", "2.5", "'abc'", "x'00'", "1", "NULL"},
      {"'10'", "'9'", "'1a'", "'a'", "'ab'", "'B'", "''", "'陈'", "'乙'"},
      {"2", "2.0", "1.999", "'2'", "x''", "x'ff'", "x'0001'", "9223372036854775807", "-1e300"},
      {"'x'", "NULL", "3", "'x'", "3", "NULL"},
  };
  for (const auto& literals : cases) {
    for (const char* direction : {"asc", "desc"}) {
      std::vector<Stored> rows = SqliteOrder(literals, "asc");
      const std::vector<Stored> expected = SqliteOrder(literals, direction);
      std::reverse(rows.begin(), rows.end());  // start from a different order
      const bool descending = std::string(direction) == "desc";
      std::stable_sort(rows.begin(), rows.end(), [&](const Stored& a, const Stored& b) {
        const int c = SqlOrderValue::Compare(SqlOrderValue(a.type, a.text), SqlOrderValue(b.type, b.text));
        if (c != 0) return descending ? c > 0 : c < 0;
        return a.id < b.id;
      });
      EXPECT_EQ(Ids(rows), Ids(expected)) << literals.front() << " " << direction;
    }
  }
}

// The member tree takes its rows in the order of the vtre view sorted by
// generation, birth order and id, also where those columns hold texts or
// reals, and with the birth order reversed for right to left.
TEST(SqlOrderTest, TreeOrderIsTheViewsOrder) {
  for (const int rightToLeft : {0, 1}) {
    GenealogyTest t;
    const std::vector<std::pair<QString, QString>> generationAndRank = {
        {"2", "1"}, {"1", "2"}, {"1", "1"}, {"'x'", "1"}, {"NULL", "2"}, {"1.5", "1"},
        {"1", "'三'"}, {"1", "2"}, {"'10'", "1"}, {"9", "1"}};
    t.Exec("insert into public (type,name,v,bname) values ('listnum','行三','三',?)", {t.genealogy});
    int id = 10;
    for (const auto& [gene, rank] : generationAndRank) {
      const QString name = QStringLiteral("陈%1").arg(id);
      t.Add({.name = name, .id = id--});
      t.Exec(QStringLiteral("update info set gene=%1, listnum=%2 where name=?").arg(gene, rank), {name});
    }
    CTreeListData data;
    CTreeListOpenOptions options;
    options.m_nRightToLeft = rightToLeft;
    data.OpenGenealogy(t.genealogy, options);
    QStringList items;
    for (TreeItem* item = data.Tree().GetRootItem()->firstChild; item; item = item->nextSibling)
      items << data.GetItemMemberName(item->text);
    QStringList expected;
    CQXDataBase db;
    ASSERT_TRUE(db.Connection());
    ASSERT_TRUE(db.Open(QStringLiteral("select name from vtre where bname=? and id<>-1 order by gene, listnum %1, id")
                            .arg(rightToLeft ? QStringLiteral("desc") : QString()),
                        {t.genealogy}));
    for (; !db.Eof(); db.MoveNext()) expected << db.GetString("name");
    EXPECT_EQ(items, expected) << "right to left: " << rightToLeft;
    EXPECT_EQ(items.size(), 10);
  }
}

}  // namespace

namespace {

// A column of mixed values gives back each row's value, odd ones included,
// wherever they stand.
TEST(SqlOrderColumnTest, EveryRowKeepsItsValue) {
  const std::vector<SqlOrderValue> values = {SqlOrderValue("text", "甲"), SqlOrderValue(3), SqlOrderValue("null", ""),
                                             SqlOrderValue(-7), SqlOrderValue("real", "2.5"),
                                             SqlOrderValue(1LL << 40), SqlOrderValue("blob", "ab")};
  SqlOrderColumn column;
  for (const SqlOrderValue& value : values) column.Add(value);
  for (std::size_t row = 0; row < values.size(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(SqlOrderValue::Compare(column.At(row), values[row]), 0);
    EXPECT_EQ(column.At(row).IsInteger(), values[row].IsInteger());
    EXPECT_EQ(column.At(row).IsNull(), values[row].IsNull());
  }
}

// Rows dropped from the front take their odd values along; every row after
// them keeps its own value under its new number, and rows added later too.
TEST(SqlOrderColumnTest, RowsAfterThoseDroppedKeepTheirValues) {
  const std::vector<SqlOrderValue> values = {SqlOrderValue("text", "甲"), SqlOrderValue(3), SqlOrderValue("null", ""),
                                             SqlOrderValue(-7), SqlOrderValue("real", "2.5"),
                                             SqlOrderValue(1LL << 40), SqlOrderValue("blob", "ab")};
  for (std::size_t dropped = 0; dropped <= values.size(); ++dropped) {
    SCOPED_TRACE(dropped);
    SqlOrderColumn column;
    for (const SqlOrderValue& value : values) column.Add(value);
    column.EraseFront(dropped);
    const SqlOrderValue later("text", "乙");
    column.Add(later);
    std::vector<SqlOrderValue> kept(values.begin() + static_cast<std::ptrdiff_t>(dropped), values.end());
    kept.push_back(later);
    for (std::size_t row = 0; row < kept.size(); ++row) {
      SCOPED_TRACE(row);
      EXPECT_EQ(SqlOrderValue::Compare(column.At(row), kept[row]), 0);
      EXPECT_EQ(column.At(row).IsInteger(), kept[row].IsInteger());
    }
  }
}

}  // namespace
