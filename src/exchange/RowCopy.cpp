/*
 * Duplicates rows inside one table by a single statement run in the caller's transaction. The
 * column list is read from the database once per table and kept for later copies.
 */
#include "exchange/RowCopy.h"

#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"

const QStringList& RowCopier::Columns(const QString& table) {
  auto found = columns_.find(table);
  if (found != columns_.end()) return found->second;
  QStringList names;
  // The table name is one of the program's own, never a typed text.
  ForEachRow(QStringLiteral("pragma table_info(%1)").arg(table), {},
             [&](CQXDataBase& row) { names << row.GetString("name"); });
  return columns_.emplace(table, names).first->second;
}

bool RowCopier::Copy(const QString& table, const QString& where, const SqlArgs& whereArgs,
                     const std::map<QString, SqlValue>& newValues) {
  const QStringList& columns = Columns(table);
  // A table that reports no columns fails the whole transaction, as no statement can be built for
  // it.
  if (columns.isEmpty()) return tx_.Fail();
  QStringList selected;
  SqlArgs args;
  for (const QString& column : columns) {
    const auto value = newValues.find(column);
    if (value == newValues.end()) {
      selected << column;
    } else {
      selected << QStringLiteral("?");
      args.push_back(value->second);
    }
  }
  // The new values come first because their placeholders stand in the select list, ahead of those
  // in `where`. For columns a,b with a new a, the text is "(a,b) select ?,b".
  args.insert(args.end(), whereArgs.begin(), whereArgs.end());
  return tx_.Exec(QStringLiteral("insert into %1 (%2) select %3 from %1 where %4")
                      .arg(table, columns.join(u','), selected.join(u','), where),
                  args);
}
