#pragma once
#include <QString>

// A long bracketed name of a member text ("[name]T…") broken into columns:
// a column break follows each piece of the name that reaches exactly 12 or
// 10 UTF-8 bytes (four Chinese characters make 12), none after the name's
// last piece. A name shorter than 13 bytes comes back unchanged. Empty for a
// text without "[" or "]T". Names of any length are wrapped whole.
QString WrapLongName(const QString& text);

// The text wrapped when it holds a bracketed name, else unchanged.
QString WrapNameIfBracketed(const QString& text);
