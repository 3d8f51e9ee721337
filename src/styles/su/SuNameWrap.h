#pragma once
#include <QString>

// A long bracketed name of a member text ("[name]T…") broken into columns of
// four Chinese characters with the column-break mark "T". Characters are
// counted as the stored text counts them (three bytes beyond ASCII, one for
// ASCII) but stepped by code point, so a character outside the BMP is one
// character and never split. A break follows each piece that reaches exactly
// 12 or 10 bytes, none after the name's last piece (that would leave an empty
// column). A name of 12 bytes or less, or a text without a "[" before its
// "]T", comes back unchanged; the text before the "[" is kept. Names of any
// length are wrapped whole.
QString WrapLongName(const QString& text);
