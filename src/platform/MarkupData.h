#pragma once
#include <QChar>
#include <QString>

// Data values inside composed print texts.
//
// A composed print text carries its layout marks inline ("T" breaks a column,
// "[" ... "]" is a name, "#" ends a block, ...). A member's note or name that
// holds one of those characters would otherwise be read as a mark and cut,
// restyle or hide the rest of the text. So every composer passes every data
// value it puts into a print text through EscapeMarkupData, and writes its own
// marks as they are.
//
// The escaped form: each mark character of the value becomes one Unicode
// noncharacter, U+FDD0 + its place in kMarkupDataCharacters ("T" -> U+FDD0,
// "[" -> U+FDD1, ...). Noncharacters are reserved for a program's inside use
// and never come with interchanged text, so an escaped character can never be
// taken for a mark, and a text composed without data marks reads exactly as
// before. Each character stays one UTF-16 unit, so lengths, limits and the
// place of every other character are unchanged; the markup reader turns each
// escaped unit back into its plain glyph. A noncharacter U+FDD0..U+FDEF that
// a value already holds becomes U+FFFD, so it cannot pose as an escaped mark.
//
// A NUL (which an older file or another database may hold) is dropped: it
// prints as nothing and takes no place in a column.
//
// CR LF is not escaped: a line end typed into a note stays a line end.
// Escape only while composing a text for printing; never store the result.

// The characters a data value never carries into a print text as they are.
inline constexpr char16_t kMarkupDataCharacters[] = u"T[]{}@&#$<>＠＃≤≥▲▼";
inline constexpr char16_t kFirstEscapedMarkupUnit = 0xFDD0;
inline constexpr char16_t kLastEscapedMarkupUnit = 0xFDEF;

// The value with its mark characters escaped.
QString EscapeMarkupData(const QString& value);
// The character an escaped unit stands for, or a null QChar when the unit is
// no escaped mark character.
QChar EscapedMarkupCharacter(QChar unit);
// The text with every escaped unit turned back into its character (for texts
// that reach a reader other than the print flows, such as a test or a log).
QString UnescapeMarkupData(const QString& text);
