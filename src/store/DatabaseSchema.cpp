#include "DatabaseSchema.h"

#include <sqlite3.h>

// Placeholder until the full schema lands.
bool CreateSchema(sqlite3* db) { return db != nullptr; }
void EnsureIndexes(sqlite3*) {}
