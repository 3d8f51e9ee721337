#pragma once
#include <QString>

// A name broken into lines with the line-break mark "T", counting characters
// as the stored text counts them (three bytes beyond ASCII, one for ASCII)
// but stepping by code point, so a character outside the BMP is one
// character and never split. A line closes where the running count reaches
// exactly `full` or `alsoAt` bytes; once it passes `full` without doing so
// (ASCII and Chinese mixed) the rest runs on unbroken. `markAtEnd` keeps the
// mark after a line that ends the name exactly. Names of any length are
// broken whole.
QString BreakByCountedBytes(const QString& name, int full, int alsoAt, bool markAtEnd);

// A long bracketed name of a member text ("[name]T…") broken into columns of
// four Chinese characters (12 or 10 bytes), no mark after the name's last
// piece (that would leave an empty column). A name of 12 bytes or less, or a
// text without a "[" before its "]T", comes back unchanged; the text before
// the "[" is kept.
QString WrapLongName(const QString& text);

// The older wrap of a text without a name block: a text of more than 9 bytes
// broken into lines of three Chinese characters (9 or 8 bytes), no mark
// after the last; a shorter one comes back unchanged.
QString WrapLongTextOld(const QString& text);
