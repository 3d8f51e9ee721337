#include "store/ReadingConnection.h"

#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

#include "store/ConnectionLocks.h"
#include "store/DatabaseFolderTrouble.h"

namespace {

sqlite3* OpenForReading(const QByteArray& name, int flags, int busyMilliseconds) {
  sqlite3* db = nullptr;
  if (OpenSqliteConnection(QString::fromUtf8(name), &db, flags | SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX) !=
      SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, busyMilliseconds);
  sqlite3_exec(db, "pragma cache_size=-256", nullptr, nullptr, nullptr);
  return db;
}

// SQLITE_OK when the connection reads the file's schema, else the code.
int ReadSchema(sqlite3* db) {
  return sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
}

}  // namespace

sqlite3* OpenReadingConnection(const QString& path, int busyMilliseconds) {
  sqlite3* db = OpenForReading(QFile::encodeName(path), 0, busyMilliseconds);
  if (!db || ReadSchema(db) == SQLITE_OK) return db;
  const FolderTrouble trouble = TroubleOfSqliteFailure(db, sqlite3_extended_errcode(db), path);
  if (trouble != FolderTrouble::ReadOnly && trouble != FolderTrouble::DiskFull) return db;
  sqlite3_close(db);
  return OpenReadingOnlyDespiteFolder(path, busyMilliseconds);
}

sqlite3* OpenReadingOnlyDespiteFolder(const QString& path, int busyMilliseconds) {
  if (sqlite3* db = OpenForReading(QFile::encodeName(path), 0, busyMilliseconds)) {
    if (ReadSchema(db) == SQLITE_OK) return db;
    sqlite3_close(db);
  }
  const QFileInfo log(path + QStringLiteral("-wal"));
  if (log.exists() && log.size() > 0) return nullptr;
  sqlite3* db = OpenForReading(QUrl::fromLocalFile(path).toEncoded() + "?immutable=1", SQLITE_OPEN_URI,
                               busyMilliseconds);
  if (db && ReadSchema(db) == SQLITE_OK) return db;
  sqlite3_close(db);
  return nullptr;
}
