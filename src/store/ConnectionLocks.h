#pragma once
#include <QString>

struct sqlite3;

// Opens an SQLite connection (sqlite3_open_v2 with `flags`). Every
// connection of the program is opened here, so that its locks are kept as
// KeepConnectionLocksOnOwnDescriptions says.
int OpenSqliteConnection(const QString& path, sqlite3** db, int flags);

// SQLite locks a database and its shared-memory file with record locks,
// which belong to the process: closing any descriptor of the file, anywhere
// in the process (a file dialog or a completer looking into a folder, a
// picture reader pointed at the wrong file), drops them all. Another copy
// of the program then takes itself for the file's last user and removes the
// write-ahead log this one still writes to.
//
// From this call on, SQLite's locks are taken as open-file-description
// locks on one description per file, kept open while SQLite has the file
// open: only SQLite's own last close of the file releases them. The
// connections of the process still share that one lock holder, as they
// shared the process's record locks, and other processes (older copies,
// the sqlite3 shell) see and respect them as record locks. Runs once, and
// before the first connection of the process (the program and every test
// binary call it as they start); later calls do nothing.
//
// Where the file system offers no description locks, the file takes the
// ordinary record locks SQLite would take, and the database stays usable
// (the hazard of a close is then left to the routines that keep the
// database's files from being opened elsewhere in the process).
void KeepConnectionLocksOnOwnDescriptions();

// Whether the last lock call failed because the file system offers no lock
// of either kind: the database cannot be locked there.
bool LocksMissing();

// Tests of the record-lock fallback: while set, the description-lock calls
// fail as on a file system without them, so a file first locked meanwhile
// takes record locks for as long as SQLite keeps it open.
void RefuseDescriptionLocksForTests(bool refuse);
