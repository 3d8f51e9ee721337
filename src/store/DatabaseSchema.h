#pragma once
#include <string>
#include <vector>

struct sqlite3;

// Creates every table, view and index of a new genealogy database.
bool CreateSchema(sqlite3* db);
// Adds the lookup indexes an older file lacks; tables are left as they are.
void EnsureIndexes(sqlite3* db);
// Brings an older file to the shape of a new one without losing a row: views
// are made again, missing tables created, missing columns added at the end,
// and an empty staging table whose columns no longer match its base table is
// made again. No table or column that exists is dropped. Runs inside the
// caller's transaction; false when a statement failed.
bool BringSchemaUpToDate(sqlite3* db);
// The column names of a table of a new database, in order; empty for a name
// the schema does not declare.
std::vector<std::string> SchemaColumnNames(const std::string& table);
