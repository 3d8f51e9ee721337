/*
 * Breaks a long bracketed name into short columns by counting stored bytes while stepping through
 * whole code points.
 */
#include "styles/su/SuNameWrap.h"

#include <QList>

namespace {

// The bytes a character takes in the column layout's count: three for every
// character beyond ASCII.
int CountedBytes(char32_t c) { return c < 0x80 ? 1 : 3; }

}  // namespace

QString WrapLongName(const QString& text) {
  const qsizetype open = text.indexOf(u'[');
  const qsizetype close = text.indexOf(QStringLiteral("]T"));
  if (open < 0 || close < 0 || close < open) return text;
  const QList<uint> name = text.mid(open + 1, close - open - 1).toUcs4();
  int length = 0;
  for (const char32_t c : name) length += CountedBytes(c);
  if (length <= 12) return text;

  QString wrapped;
  int bytes = 0;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char32_t c = name.at(i);
    wrapped += QString::fromUcs4(&c, 1);
    bytes += CountedBytes(c);
    // Eight Chinese characters count 24 bytes and get one break, after the fourth; the eighth also
    // reaches 12, but as the last character it adds none.
    if ((bytes == 12 || bytes == 10) && i + 1 < name.size()) {
      wrapped += u'T';
      bytes = 0;
    }
  }
  return text.left(open + 1) + wrapped + text.mid(close);
}
