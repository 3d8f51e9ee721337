#include "store/ReadingConnection.h"

#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>
#include <unistd.h>

#include "store/ConnectionLocks.h"
#include "store/DatabaseFolderTrouble.h"

namespace {

// Whether SQLite keeps none of its files beside `path`: a log, its shared
// memory or a rollback journal.
bool NothingBeside(const QString& path) {
  for (const char* tail : {"-wal", "-shm", "-journal"})
    if (QFileInfo::exists(path + QLatin1String(tail))) return false;
  return true;
}

// A file named by a URI (read as unchanging) is read without those files.
sqlite3* OpenForReading(const QByteArray& name, int flags, int busyMilliseconds) {
  sqlite3* db = nullptr;
  const int rc = (flags & SQLITE_OPEN_URI) != 0
                     ? OpenSqliteConnection(QString::fromUtf8(name), &db, flags | SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX)
                     : OpenConnectionOnlyReading(QString::fromUtf8(name), &db, flags | SQLITE_OPEN_NOMUTEX);
  if (rc != SQLITE_OK) {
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

int OpenConnectionOnlyReading(const QString& path, sqlite3** db, int flags) {
  flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_READONLY);
  if (!NothingBeside(path)) return OpenSqliteConnection(path, db, flags | SQLITE_OPEN_READONLY);
  // A file the program may not write (a kept backup, a read-only medium)
  // is read as unchanging: no log, no shared memory, no locks.
  if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
    return OpenSqliteConnection(QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded() + "?immutable=1"), db,
                                flags | SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  const int rc = OpenSqliteConnection(path, db, (flags & ~SQLITE_OPEN_READONLY) | SQLITE_OPEN_READWRITE);
  if (rc == SQLITE_OK) sqlite3_exec(*db, "pragma query_only=1", nullptr, nullptr, nullptr);
  return rc;
}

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
