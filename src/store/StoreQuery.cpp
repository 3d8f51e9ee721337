#include "StoreQuery.h"

#include "QXDataBase.h"

bool ForEachRow(const QString& sql, const SqlArgs& args,
                const std::function<void(CQXDataBase&)>& onRow) {
  CQXDataBase db;
  if (!db.Connection()) return false;
  if (!db.Open(sql, args)) return false;
  for (; !db.Eof(); db.MoveNext()) onRow(db);
  return true;
}

std::optional<bool> HasRow(const QString& sql, const SqlArgs& args) {
  CQXDataBase db;
  if (!db.Connection()) return std::nullopt;
  if (!db.Open(sql, args)) return std::nullopt;
  return !db.Eof();
}
