#include "store/ReadingConnection.h"

#include <sqlite3.h>

#include <QFile>

sqlite3* OpenReadingConnection(const QString& path, int busyMilliseconds) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, busyMilliseconds);
  sqlite3_exec(db, "pragma cache_size=-256", nullptr, nullptr, nullptr);
  return db;
}
