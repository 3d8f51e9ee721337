#pragma once
#include <QByteArray>
#include <QString>

// The text of a file the user may have written with any editor: UTF-8 when
// the bytes are valid UTF-8 (a byte-order mark is dropped), else the Chinese
// code page (read with the GB18030 decoder, which reads every GBK byte).
QString DecodeTextFileBytes(QByteArray bytes);
