/*
 * Takes the indexes of the given tables out of the way of a bulk insert and later creates them
 * again from the SQL kept in definitions_. The constructor decides and drops, the caller inserts,
 * and Rebuild must then run before the commit. definitions_ carries the state between these steps:
 * when it is empty, KeepSchemaPages and Rebuild have nothing to do.
 */
#include "store/DeferredIndexes.h"

#include <sqlite3.h>

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"

namespace {

// The highest row id of the table: about how many rows it holds, read
// without a walk of the table.
long long LargestRowId(const QString& table) {
  long long largest = 0;
  ForEachRow(QStringLiteral("select max(rowid) as m from \"%1\"").arg(table), {},
             [&](CQXDataBase& row) { largest = row.GetIntValue("m"); });
  return largest;
}

}  // namespace

CDeferredIndexes::CDeferredIndexes(CTransaction& tx, const QStringList& tables, long long rowsToAdd)
    : tx_(tx) {
  if (!tx_.Active()) return;
  // One table above the limit keeps the indexes of all: with 2000 rows to add, largest ids of 500
  // and 2000 lead to the drop, 500 and 2001 do not.
  for (const QString& table : tables)
    if (LargestRowId(table) > rowsToAdd) return;
  std::vector<QString> names;
  for (const QString& table : tables) {
    // Indexes made by a statement (not those of a unique constraint).
    ForEachRow("select name, sql from sqlite_master where type='index' and tbl_name=? "
               "and sql is not null order by rowid",
               {table}, [&](CQXDataBase& row) {
                 names.push_back(row.GetString("name"));
                 definitions_.push_back(row.GetString("sql"));
               });
  }
  // The names are collected first, so no index is dropped while sqlite_master is still being read.
  for (const QString& name : names) {
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    if (!tx_.Exec(QStringLiteral("drop index \"%1\"").arg(quoted))) {
      // With the list emptied, SetAside is false and Rebuild runs no statement.
      definitions_.clear();
      return;
    }
  }
}

CDeferredIndexes::~CDeferredIndexes() { sqlite3_finalize(readSchema_); }

void CDeferredIndexes::KeepSchemaPages() {
  if (definitions_.empty() || !tx_.Active()) return;
  if (!readSchema_) {
    sqlite3* db = tx_.Db().Handle();
    if (!db || sqlite3_prepare_v2(db, "select count(*) from sqlite_master", -1, &readSchema_, nullptr) != SQLITE_OK)
      return;
  }
  // The count itself is unused; stepping reads the pages, and the reset lets the kept statement
  // run again.
  sqlite3_step(readSchema_);
  sqlite3_reset(readSchema_);
}

bool CDeferredIndexes::Rebuild() {
  for (const QString& definition : definitions_) {
    KeepSchemaPages();
    if (!tx_.Exec(definition)) return false;
  }
  definitions_.clear();
  return true;
}
