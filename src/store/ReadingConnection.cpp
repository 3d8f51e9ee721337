#include "store/ReadingConnection.h"

#include <sqlite3.h>

#include "store/ConnectionLocks.h"

sqlite3* OpenReadingConnection(const QString& path, int busyMilliseconds) {
  sqlite3* db = nullptr;
  if (OpenSqliteConnection(path, &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, busyMilliseconds);
  sqlite3_exec(db, "pragma cache_size=-256", nullptr, nullptr, nullptr);
  return db;
}
