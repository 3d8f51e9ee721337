#pragma once
#include <QString>

// Whether a file is a genealogy database this program can work on: an SQLite
// database file (its header says so) that holds the genealogy tables (tre,
// info, wife, public, bf, infocfg, listinfo). Opens the file read-only and
// changes nothing.
bool IsGenealogyDatabaseFile(const QString& path);
