/*
 * Checks what opening a connection leaves in the database file: the full set of tables, views and
 * indexes in a new one, and just the missing indexes in an older one. The tests open the database
 * through Connection in a temporary folder and then read the schema back from SQLite's own
 * catalogue, with two helpers that return object names and column names. Column order and column
 * counts are pinned where they matter, so a change to a table has to be carried into its staging
 * table and into the numbers here.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSet>
#include <QStringList>

#include "store/DatabaseSchema.h"
#include "store/QXDataBase.h"
#include "TestSupport.h"

namespace {

// Takes the type as the catalogue spells it: table, view or index. The result is a set, so the
// order of creation plays no part in comparisons.
QSet<QString> Objects(CQXDataBase& db, const char* type) {
  QSet<QString> names;
  db.Open("select name from sqlite_master where type = ?", {type});
  for (; !db.Eof(); db.MoveNext()) names.insert(db.GetString("name"));
  return names;
}

QStringList Columns(CQXDataBase& db, const QString& table) {
  QStringList names;
  db.Open("select name from pragma_table_info(?) order by cid", {table});
  for (; !db.Eof(); db.MoveNext()) names << db.GetString("name");
  return names;
}

TEST(DatabaseSchemaTest, NewDatabaseHoldsEveryTableAndView) {
  TempWorkingFolder folder;
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  const QSet<QString> tables = Objects(db, "table");
  for (const char* name :
       {"tre", "info", "wife", "public", "bf", "infocfg", "listinfo", "remark", "history",
        "people", "treename", "page", "password", "tre_temp", "info_temp", "wife_temp", "bf_temp",
        "listinfo_temp", "public_temp", "infocfg_temp"})
    EXPECT_TRUE(tables.contains(QString::fromLatin1(name))) << name;
  const QSet<QString> views = Objects(db, "view");
  for (const char* name : {"vtre", "vwife", "vwife1"})
    EXPECT_TRUE(views.contains(QString::fromLatin1(name))) << name;
  // The lookups by genealogy and name are indexed.
  const QSet<QString> indexes = Objects(db, "index");
  EXPECT_TRUE(indexes.contains("idx_tre_bname_name"));
  EXPECT_TRUE(indexes.contains("idx_wife_bname_husband"));
}

TEST(DatabaseSchemaTest, StagingTablesMatchTheirBaseTablesByPosition) {
  TempWorkingFolder folder;
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  for (const char* base : {"tre", "info", "wife", "bf", "listinfo", "public", "infocfg"}) {
    const QString table = QString::fromLatin1(base);
    const QStringList columns = Columns(db, table);
    // Without this check two missing tables would pass, because their empty lists are equal.
    EXPECT_FALSE(columns.isEmpty()) << base;
    // Lists are compared, not sets: a column added to a base table must be added at the same place
    // in its _temp table.
    EXPECT_EQ(columns, Columns(db, table + "_temp")) << base;
  }
  // A new column in info or wife changes these counts, and a column appended to info also moves
  // son2 from the end.
  EXPECT_EQ(Columns(db, "info").size(), 32);
  EXPECT_EQ(Columns(db, "wife").size(), 25);
  EXPECT_EQ(Columns(db, "info").last(), "son2");
  EXPECT_EQ(Columns(db, "vwife").first(), "gene1");
  EXPECT_EQ(Columns(db, "vwife").size(), 27);
  EXPECT_EQ(Columns(db, "vtre").size(), 8 + 26 + 1);
}

TEST(DatabaseSchemaTest, Vwife1OffersTheColumnsItsReadersUse) {
  TempWorkingFolder folder;
  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  // Looked up by name, so the view may offer further columns and put them in any order.
  const QStringList columns = Columns(db, "vwife1");
  for (const char* name :
       {"bname", "name", "father", "mother", "gene", "sename", "memo", "bdate", "date2", "listnum",
        "brother", "sister", "son", "ad", "ad2", "guan", "happy", "love", "live", "name2", "study",
        "face", "hight", "weight", "marrylist", "name_f", "father_f", "mother_f", "gene_f",
        "sename_f", "name2_f", "memo_f", "listnum_f", "brother_f", "sister_f", "bdate_f",
        "date2_f", "ad_f", "live_f", "guan_f", "happy_f", "love_f", "hight_f", "weight_f",
        "study_f"})
    EXPECT_TRUE(columns.contains(QString::fromLatin1(name))) << name;
  // One row per spouse of a member.
  db.ExecSQL("insert into info (bname, name, gene) values ('g', 'a', 1)");
  db.ExecSQL("insert into wife (bname, husband, name, gene) values ('g', 'a', 'w1', 7)");
  db.ExecSQL("insert into wife (bname, husband, name) values ('g', 'a', 'w2')");
  // The order makes w1 the first row, which the single-row reads below depend on.
  ASSERT_TRUE(db.Open("select name, name_f, gene, gene_f from vwife1 where bname = 'g' "
                      "order by name_f"));
  EXPECT_EQ(db.GetRecordCount(), 2);
  EXPECT_EQ(db.GetString("name_f"), "w1");
  EXPECT_EQ(db.GetIntValue("gene"), 1);
  EXPECT_EQ(db.GetIntValue("gene_f"), 7);
}

TEST(DatabaseSchemaTest, OlderFileGetsItsMissingIndexes) {
  TempWorkingFolder folder(false);
  const QByteArray path = folder.file("systeminfo.db").toUtf8();
  sqlite3* raw = nullptr;
  // The file has to be there before Connection is called; otherwise a new database with the full
  // schema would be made and nothing would be left to upgrade.
  ASSERT_EQ(sqlite3_open(path.constData(), &raw), SQLITE_OK);
  // An older file: the member tables without any index, one table missing.
  sqlite3_exec(raw, "create table tre (bname, name, sex, up, id, upsex, upid, flag)", nullptr,
               nullptr, nullptr);
  sqlite3_exec(raw, "create table info (name, bname, up)", nullptr, nullptr, nullptr);
  sqlite3_close(raw);

  CQXDataBase db;
  ASSERT_TRUE(db.Connection());
  const QSet<QString> indexes = Objects(db, "index");
  EXPECT_TRUE(indexes.contains("idx_tre_bname_name"));
  EXPECT_TRUE(indexes.contains("idx_tre_bname_upid"));
  EXPECT_TRUE(indexes.contains("idx_info_bname_name"));
  // The wife table does not exist here, so its index is passed over and the upgrade still succeeds
  // for the other tables.
  EXPECT_FALSE(indexes.contains("idx_wife_bname_husband"));
  // Tables stay as they were.
  EXPECT_EQ(Objects(db, "table"), (QSet<QString>{"tre", "info"}));
}

}  // namespace
