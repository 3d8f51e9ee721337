#pragma once
#include <QString>

class CTransaction;

class CQXDataBase;

// Writes the default lookup lists of a genealogy (birth order, marriage,
// education, spouse order), replacing the rows of those lists, as part of the
// caller's unit tx; true when every statement succeeded.
bool WriteDefaultLookupLists(CTransaction& tx, const QString& genealogy);

// The print font list is one list for the whole database (rows of type
// 'word' without a genealogy name). A database that has no font at all gets
// the eight default faces, so a new genealogy can print; a list that holds
// any font is left as its editor left it. Part of the caller's unit tx.
bool WriteFontListIfNone(CTransaction& tx);

struct sqlite3;

// Older files kept a copy of the font list under every genealogy: the
// copies become the one shared list (one row a number) in one transaction
// on the connection. True when no copy is left.
bool FoldGenealogyFontRows(sqlite3* db);

// Writes only those default lookup lists (birth order, marriage, education,
// spouse order) of which the genealogy has no row at all: lists a user edited
// are kept. Part of the caller's unit tx.
bool WriteMissingDefaultLookupLists(CTransaction& tx, const QString& genealogy);

// The birth-order word of a code of the default list: 行一 ... 行九九, 行一百.
QString DefaultRankWord(int code);
