#pragma once
#include <QString>

// Why the program cannot write, or lock, the files of a folder, told to the
// user once in words he can act on, the folder named: the database's folder
// on a read-only medium or without write permission, a disk without room
// (for the database's shared-memory file, for a print), a file system that
// cannot lock the database.
enum class FolderTrouble {
  None,
  ReadOnly,  // a read-only medium or mount, a folder without write permission
  DiskFull,  // no room left on the disk, or in the user's quota
  NoLocks,   // the file system offers no locks for the database
};

// The trouble the error number of a failed file call names; None for any
// other error.
FolderTrouble TroubleOfError(int error);
// What a look at the folder itself finds: mounted read-only or not writable
// by this process, or with (next to) no room left; None when it looks
// writable.
FolderTrouble TroubleOfFolder(const QString& folder);
// What the user is told; empty for None.
QString FolderTroubleText(FolderTrouble trouble, const QString& folder);
