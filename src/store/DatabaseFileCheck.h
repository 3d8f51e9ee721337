#pragma once
#include <QString>

// Whether a file is a genealogy database this program can work on: an SQLite
// database file (its header says so) that holds the genealogy tables (tre,
// info, wife, public, bf, infocfg, listinfo). Opens the file read-only and
// changes nothing.
bool IsGenealogyDatabaseFile(const QString& path);

// Whether a file is whole as an SQLite database file, judged from its header
// alone: the header string, a valid page size, and no fewer bytes than the
// pages the header counts (a truncated copy has fewer). Reads only.
bool HasWholeDatabaseHeader(const QString& path);
