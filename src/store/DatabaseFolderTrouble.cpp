/*
 * Traces a failed SQLite call to the trouble in its folder: the result code is judged first, then
 * the system error behind it, and the folder itself is looked at only when neither names a cause.
 */
#include "store/DatabaseFolderTrouble.h"

#include <QFileInfo>
#include <sqlite3.h>

#include "store/ConnectionLocks.h"

FolderTrouble TroubleOfSqliteFailure(sqlite3* db, int rc, const QString& databasePath) {
  const int primary = rc & 0xFF;
  if (primary == SQLITE_OK || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) return FolderTrouble::None;
  if (LocksMissing()) return FolderTrouble::NoLocks;
  if (primary == SQLITE_FULL || rc == SQLITE_IOERR_SHMSIZE) return FolderTrouble::DiskFull;
  // Moved or renamed under the connection: nothing of the folder.
  if (primary == SQLITE_READONLY && rc != SQLITE_READONLY_DBMOVED) return FolderTrouble::ReadOnly;
  if (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR) return FolderTrouble::None;
  // A null connection has no system error to ask for, so 0 stands in.
  if (const FolderTrouble named = TroubleOfError(db ? sqlite3_system_errno(db) : 0); named != FolderTrouble::None)
    return named;
  return TroubleOfFolder(QFileInfo(databasePath).absolutePath());
}
