#pragma once
#include <QString>

// What every place that takes a typed member or genealogy name refuses
// alike, whichever window or command the name comes from.

// Line breaks, tabs and the other control characters (and the Unicode line
// and paragraph separators): a name holding one breaks the tree items and
// the lists across lines.
bool HasControlCharacter(const QString& name);

// The most characters a genealogy name may have. The name becomes part of
// output file names, and the new-genealogy dialog's edit box (166 dialog
// units wide) shows about 20 Chinese characters; a longer name could not be
// read back in it.
constexpr int kMaxGenealogyNameLength = 20;

// The number of characters (not UTF-16 units) of a name.
int NameLength(const QString& name);
