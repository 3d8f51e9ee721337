#pragma once
#include <QString>

struct sqlite3;

// Whether a file is a genealogy database this program can work on: a whole
// SQLite database file that passes "pragma integrity_check" and holds the
// genealogy tables (tre, info, wife, public, bf, infocfg, listinfo) with the
// columns of a new database (less those the format upgrades add). Opens the
// file read-only and changes nothing.
bool IsGenealogyDatabaseFile(const QString& path);

// Whether a file is whole as an SQLite database file, judged from its header
// alone: the header string, a valid page size, and no fewer bytes than the
// pages the header counts (a truncated copy has fewer). Reads only.
bool HasWholeDatabaseHeader(const QString& path);

// What a look at a database file opened for work found.
enum class DatabaseVerdict {
  Sound,
  Busy,       // another program held it past the busy timeout: try again later
  Damaged,    // SQLite calls it corrupt or no database, or the quick check fails
  Foreign,    // a database, but without the member tables (tre, info)
  Unreadable  // any other failure (I/O, memory): nothing is said about the file
};

// Looks at a connection just opened on an existing file before anything is
// written to it (the change to WAL mode included): the schema can be read
// and the member tables are there. Reads only; the busy timeout must be
// set first.
DatabaseVerdict InspectOpenedDatabase(sqlite3* db);
// "pragma quick_check" over the connection: Sound, Damaged, or why it
// could not run.
DatabaseVerdict QuickCheckDatabase(sqlite3* db);
// The same on a read-only connection of its own (for a check that runs
// beside the program's work); Unreadable when the file cannot be opened.
DatabaseVerdict QuickCheckDatabaseFile(const QString& path, int busyTimeoutMs);

// Whether an SQLite result code says the file is damaged or no database.
bool IsDamageCode(int rc);
// Whether it says another connection holds a lock.
bool IsBusyCode(int rc);
