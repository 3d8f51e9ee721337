#pragma once
#include <QString>

struct sqlite3;

// Opens a connection that only reads `path` (sqlite3_open_v2 with `flags`,
// read-only whatever they say) and leaves nothing beside the file once it is
// closed. SQLite makes a write-ahead log and its shared memory beside a file
// in WAL mode for any connection that reads it, and only a connection that
// may write removes them at its close. So where no file of SQLite's lies
// beside the file yet (nobody has it open), it is opened for writing with
// every write refused (query_only): nothing is written to it, and its last
// close removes what SQLite made. Otherwise it is opened read-only, next to
// the files already there. The caller closes it with sqlite3_close.
int OpenConnectionOnlyReading(const QString& path, sqlite3** db, int flags);

// A read-only connection of its own to a database file, for one large read
// on a thread beside the shared connection: it waits for writers as the
// shared connection does (busyMilliseconds), and keeps a small page cache,
// since one pass over a table reads each page once and a larger cache would
// only hold memory the thread's heap keeps after. Null when the file cannot
// be opened; the caller closes it with sqlite3_close.
//
// Where the file's folder cannot be written (a read-only medium, no write
// permission, a full disk), the write-ahead log's files cannot be made
// beside it: the file is then read through OpenReadingOnlyDespiteFolder.
sqlite3* OpenReadingConnection(const QString& path, int busyMilliseconds);

// A read-only connection to a file whose folder cannot be written: the usual
// read-only open, which needs the log's files to be there or makable; else,
// when no log holds pages beside the file (a read-only medium keeps none),
// the file read as unchanging, without those files and without locks. Null
// when neither reads the file's schema.
sqlite3* OpenReadingOnlyDespiteFolder(const QString& path, int busyMilliseconds);
