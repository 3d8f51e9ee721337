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

// The one rule for the names of genealogies and members, applied by add and
// rename and wherever a name enters from elsewhere (a file, a server, a
// split or a merge). Each gives the refusal to show, or an empty text when
// the name passes.

// A genealogy name (its blanks at the ends dropped first): not empty, not
// the reserved 'normal', no control characters, no [ or ], at most
// kMaxGenealogyNameLength characters, no / \ or .. (it becomes part of file
// names). Whether the name is in use is the caller's question.
QString GenealogyNameRefusal(const QString& name);

// The most characters (UTF-16 units) a member name may have, less one.
constexpr int kMaxMemberNameLength = 100;

// A member name in the genealogy `genealogy`: not the genealogy's name, not
// empty, no [ or ], no control characters, shorter than kMaxMemberNameLength.
QString MemberNameRefusal(const QString& name, const QString& genealogy);
