/*
 * Holds one read transaction on a shared connection for an object's lifetime, and answers whether
 * the database was written between two calls.
 */
#include "store/ReadSnapshot.h"

#include <sqlite3.h>

CReadSnapshot::CReadSnapshot(const QString& file) {
  // BEGIN is deferred, so the first read afterwards fixes the state seen. With a transaction
  // already open, begun_ stays false and the destructor commits nothing.
  if (db_.ReadConnection(file) && !db_.InTransaction())
    begun_ = sqlite3_exec(db_.Handle(), "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

CReadSnapshot::~CReadSnapshot() {
  if (begun_) sqlite3_exec(db_.Handle(), "COMMIT", nullptr, nullptr, nullptr);
  db_.Close();
}

std::optional<long long> DatabaseDataVersion() {
  CQXDataBase db;
  if (!db.Connection() || !db.Open(QStringLiteral("pragma data_version")) || db.Eof()) return std::nullopt;
  return db.Int64At(0);
}

std::optional<DatabaseState> DatabaseStateNow() {
  CQXDataBase db;
  if (!db.Connection() || db.ConnectionNumber() == 0) return std::nullopt;
  const std::optional<long long> version = DatabaseDataVersion();
  if (!version) return std::nullopt;
  return DatabaseState{db.ConnectionNumber(), sqlite3_total_changes64(db.Handle()), *version};
}
