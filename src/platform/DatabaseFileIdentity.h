#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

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

// The whole of a file the program reads with a plain read (a picture, a
// member file): nullopt when it cannot be read, and for the database and its
// companion files, which are refused before anything is opened. Every such
// reader goes through here, so a link or another name planted for the
// database is never opened beside its connection.
std::optional<QByteArray> ReadFileOtherThanDatabase(const QString& path);
