#pragma once
#include <QString>

class CTransaction;

// Writes the default lookup lists of a genealogy (birth order, marriage,
// education, spouse order and, when asked, fonts), replacing the rows of those
// lists, as part of the caller's unit tx; true when every statement succeeded.
bool WriteDefaultLookupLists(CTransaction& tx, const QString& genealogy, bool withFonts);

// Writes only those default lookup lists (birth order, marriage, education,
// spouse order) of which the genealogy has no row at all: lists a user edited
// are kept. Part of the caller's unit tx.
bool WriteMissingDefaultLookupLists(CTransaction& tx, const QString& genealogy);

// The birth-order word of a code of the default list: 行一 ... 行九九, 行一百.
QString DefaultRankWord(int code);
