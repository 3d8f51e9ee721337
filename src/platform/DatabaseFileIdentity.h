#pragma once
#include <QString>

// What `path` is to the working folder's database, told by the file itself
// (device and inode), not by its spelling: a link or another path to the
// same file counts. Such files are never opened by plain file reads while
// the program holds a connection, as closing any descriptor of a file drops
// the process's locks on it, SQLite's included. Looks at the file's
// attributes only; nothing is opened.
enum class DatabaseFileRole {
  Unrelated,
  Database,   // systeminfo.db itself
  Companion,  // one of the files SQLite keeps beside it: "-wal", "-shm", "-journal"
};
DatabaseFileRole RoleOfFile(const QString& path);

inline bool IsDatabaseFileOrCompanion(const QString& path) {
  return RoleOfFile(path) != DatabaseFileRole::Unrelated;
}
