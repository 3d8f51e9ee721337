#pragma once
#include <QString>

struct sqlite3;

// A read-only connection of its own to a database file, for one large read
// on a thread beside the shared connection: it waits for writers as the
// shared connection does (busyMilliseconds), and keeps a small page cache,
// since one pass over a table reads each page once and a larger cache would
// only hold memory the thread's heap keeps after. Null when the file cannot
// be opened; the caller closes it with sqlite3_close.
sqlite3* OpenReadingConnection(const QString& path, int busyMilliseconds);
