#pragma once
#include <QString>

#include "platform/FolderTrouble.h"

struct sqlite3;

// The trouble of its folder that made SQLite fail on a database file with
// `rc` (an extended result code): the folder read-only, the disk full, the
// file system without locks. None when the failure has another cause (a
// lock another program holds, damage, ...).
FolderTrouble TroubleOfSqliteFailure(sqlite3* db, int rc, const QString& databasePath);
