#pragma once
#include <QString>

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
