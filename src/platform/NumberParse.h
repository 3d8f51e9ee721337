#pragma once
#include <QString>
#include <string_view>

// Parses a number the way the C runtime's _wtoi does: leading blanks, an
// optional sign, then decimal digits up to the first non-digit. Anything
// else gives 0. Used wherever stored text becomes a number, so that "12abc"
// is 12 and "" is 0 (QString::toInt would give 0 for both).
int WToI(const QString& text);
long long WToI64(const QString& text);
// The same over UTF-8 bytes (stored texts read in place).
int WToIUtf8(std::string_view utf8);
long long WToI64Utf8(std::string_view utf8);
