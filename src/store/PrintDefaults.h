#pragma once
#include <QString>

class CTransaction;

// The print configuration a database starts with, so that a member's text is
// composed with its labels and separators from the first genealogy on.

// The twenty member-field rows and the five punctuation rows (100 to 104)
// under `bname`, replacing every infocfg row of that bname, as part of the
// caller's unit tx; true when every statement succeeded.
bool WriteDefaultFieldRows(CTransaction& tx, const QString& bname);

// Everything a new database holds for printing under 'normal': the field and
// punctuation rows above, then the label rows (105 to 118) and the font rows
// (300 to 304) of the built-in preset "苏氏普通设置".
bool WriteNewDatabasePrintRows(CTransaction& tx);

// Writes the key.ini values of the built-in preset "苏氏普通设置" that the
// working folder's key.ini does not hold yet; values the user set stay.
// False when the file could not be written.
bool WriteMissingPresetKeys();

// The value the built-in preset "苏氏普通设置" gives a key.ini key, the one
// a new folder starts with; empty when the preset sets none.
QString PresetKeyValue(const QString& section, const QString& key);
