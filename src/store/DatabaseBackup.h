#pragma once
#include <QDateTime>
#include <QString>

// Copies of the database file in ".\file", made with SQLite's online backup
// API from the shared connection, so a copy is always one consistent state
// of the file, also while the program runs.

enum class BackupKind {
  // On exit and by the backup command: replaces a routine copy of the same
  // minute.
  Routine,
  // Before a destructive operation: never replaces any file, and is itself
  // never replaced by a later copy of the same minute (it gets a suffix
  // "-N" when the minute's name is taken, and is kept read-only).
  BeforeDestructive,
};

// "systeminfo_bak_%d_%d_%d_%d_%d" of the time's year, month, day, hour and
// minute, without leading zeros.
QString BackupFileName(const QDateTime& time);

// Writes a copy of the working folder's database to
// ".\file\systeminfo_bak_..." (the folder is created when missing). True when
// the copy was written whole; pathOut then receives its absolute path. Nothing
// is shown: callers report, with ShowBackupFailure and the cause put in
// `failure` (the folder or file named; empty when another copy of the
// program is writing the same copy).
bool BackupDatabase(QString* pathOut = nullptr, BackupKind kind = BackupKind::Routine,
                    const QDateTime& time = QDateTime::currentDateTime(), QString* failure = nullptr);
// "备份失败，操作已取消！", followed by the cause when there is one.
void ShowBackupFailure(const QString& failure);

// Removes what a backup killed midway left in ".\file": "*.partial" copies
// and their "-wal", "-shm" and "-journal" files. A copy still being written
// (its writer holds a lock on it) is left alone. Runs before each backup and
// at start (FinishPendingSettingsWrites).
void RemoveStaleBackupPieces();

// Replaces the contents of the working folder's database with the database
// file `from`, through the same API. False (database unchanged) when `from`
// is no readable database.
bool RestoreDatabase(const QString& from);

// The restore command's checks and copy, with its messages: the chosen file
// must not be the working database ("所选文件就是当前数据库，无需恢复！") and must
// be a sound genealogy database ("所选文件不是家谱数据库！"); the working
// database is then kept in a copy no later copy replaces, and replaced by the
// chosen file. True when it was replaced; the caller reloads and reports
// success. An empty choice does nothing.
bool RestoreChosenDatabase(const QString& chosen);
