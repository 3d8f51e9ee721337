#pragma once
#include <QString>
#include <string>
#include <string_view>

// The conversions between the program's three text forms:
//  - UTF-16: QString, the program's own text;
//  - UTF-8: std::string, every SQL text, database value and line-file line;
//  - the system code page, GBK (glibc iconv): std::string, for the texts of
//    the old data format, 8-bit file paths and the input of ToPinyin.
//
// Every conversion converts its argument up to the first NUL (an embedded NUL
// ends the text) and never throws.

// UTF-8 to UTF-16; ill-formed UTF-8 comes out as U+FFFD.
QString Utf8ToWide(std::string_view utf8);

// UTF-16 to UTF-8.
std::string WideToUtf8(const QString& wide);

// GBK to UTF-16, strictly: when the text holds a byte sequence that is no
// GBK character (a lone lead byte at the end included), the result is the
// text "error", which callers compare against.
QString AnsiToWide(std::string_view gbk);

// UTF-16 to GBK; a character GBK lacks comes out as '?'.
std::string WideToAnsi(const QString& wide);
