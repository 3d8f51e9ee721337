#pragma once

struct sqlite3;

// Creates every table, view and index of a new genealogy database.
bool CreateSchema(sqlite3* db);
// Adds the lookup indexes an older file lacks; tables are left as they are.
void EnsureIndexes(sqlite3* db);
