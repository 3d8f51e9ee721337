#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text of a file the user may have written with any editor: UTF-8 when
// the bytes are valid UTF-8 (a byte-order mark is dropped), else the Chinese
// code page (read with the GB18030 decoder, which reads every GBK byte).
QString DecodeTextFileBytes(QByteArray bytes);

enum class TextFileEncoding { Utf8, ChineseCodePage };

// The encoding a data file is written in: UTF-8 when it starts with the
// byte-order mark or when at least as many of its non-ASCII bytes form UTF-8
// sequences as do not. Text in the Chinese code page forms UTF-8 sequences
// only by chance (about one byte in three), while a UTF-8 file with a damaged
// sequence still has nearly all of them whole, so one bad byte never turns a
// UTF-8 file into the code page.
TextFileEncoding ChooseTextFileEncoding(const QByteArray& bytes);

// A data file's text in the encoding ChooseTextFileEncoding gives, every
// byte checked: false, with the number (from 1) of the first line holding
// a byte that is not valid in that encoding or a NUL, when there is one;
// text is then left empty. A byte-order mark is dropped.
bool DecodeTextFileStrictly(QByteArray bytes, QString* text, int* badLine);

// The same check giving the text as UTF-8: a file of valid UTF-8 without a
// NUL keeps its bytes as they are (only a byte-order mark dropped), so a long
// file is read without a decoded copy; a file in the Chinese code page is
// converted. False with the same bad line as DecodeTextFileStrictly.
bool DecodeTextFileToUtf8Strictly(QByteArray bytes, QByteArray* utf8, int* badLine);

// Whether every byte belongs to a well-formed UTF-8 sequence (no overlong
// form, no surrogate, nothing past U+10FFFF) and none is NUL: the bytes the
// UTF-8 decoder takes whole and DecodeTextFileStrictly accepts as UTF-8.
bool IsUtf8WithoutNul(QByteArrayView bytes);
