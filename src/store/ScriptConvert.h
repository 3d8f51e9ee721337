#pragma once
#include <QString>
#include <string>

// Simplified and traditional Chinese for printed texts, over OpenCC
// (s2t.json / t2s.json).

// Process-wide: 1 = books are printed in simplified characters; any other
// value = traditional. 0 at start; LoadSimplifiedOutput sets it whenever a
// genealogy is opened or created.
extern int theSimplifiedOutput;

// key.ini [CONTENT] JIAN: exactly "jian" selects simplified output (1), any
// other value or none traditional (0). Reads the working folder's key.ini
// unless another file is named.
int ReadSimplifiedOutputSetting(const QString& keyIni = QStringLiteral(".\\key.ini"));
// Sets theSimplifiedOutput from key.ini.
void LoadSimplifiedOutput(const QString& keyIni = QStringLiteral(".\\key.ini"));

// Map the text in place; false (text unchanged) when the mapping failed.
bool ToSimplified(QString& text);
bool ToTraditional(QString& text);

// A UTF-8 text (as read from the database) as UTF-16 in simplified
// characters. An empty text gives an empty result; a failed mapping gives
// the text unconverted.
QString ToSimplifiedText(const std::string& utf8);
// The same in the book's script: simplified when theSimplifiedOutput is 1,
// else traditional.
QString ToDisplayText(const std::string& utf8);
inline QString ToDisplayText(const char* utf8) { return ToDisplayText(std::string(utf8 ? utf8 : "")); }
// The same for text already in UTF-16.
QString ToDisplayText(const QString& text);

// Replaces, in place, every two-byte GBK character of the table (traditional
// characters outside GB2312) by the GB2312 bytes of its simplified form.
// ASCII bytes and characters not in the table stay; the walk ends at the
// first NUL, and a lead byte right before it ends the walk.
void ConvertGbkTable(std::string& gbk);
