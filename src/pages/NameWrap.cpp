/*
 * Puts the line mark T into long names by counted bytes: each wrapper measures first and, only
 * above its limit, hands the bracketed part or the whole text to BreakByCountedBytes.
 */
#include "pages/NameWrap.h"

#include <QList>

namespace {

// The bytes a character takes in the layouts' count: three for every
// character beyond ASCII.
int CountedBytes(char32_t c) { return c < 0x80 ? 1 : 3; }

}  // namespace

QString BreakByCountedBytes(const QString& name, int full, int alsoAt, bool markAtEnd) {
  const QList<uint> chars = name.toUcs4();
  QString broken;
  int bytes = 0;
  for (qsizetype i = 0; i < chars.size(); ++i) {
    const char32_t c = chars.at(i);
    broken += QString::fromUcs4(&c, 1);
    bytes += CountedBytes(c);
    // The test is for equality: two ASCII characters followed by Chinese ones count 2, 5, 8, 11,
    // 14 and miss both 10 and 12, so the count is never reset.
    if ((bytes == full || bytes == alsoAt) && (markAtEnd || i + 1 < chars.size())) {
      broken += u'T';
      bytes = 0;
    }
  }
  return broken;
}

QString WrapLongName(const QString& text) {
  const qsizetype open = text.indexOf(u'[');
  const qsizetype close = text.indexOf(QStringLiteral("]T"));
  if (open < 0 || close < 0 || close < open) return text;
  const QString name = text.mid(open + 1, close - open - 1);
  int length = 0;
  for (const char32_t c : name.toUcs4()) length += CountedBytes(c);
  if (length <= 12) return text;
  // The tail starts at close, so the ]T stays behind the broken name.
  return text.left(open + 1) + BreakByCountedBytes(name, 12, 10, false) + text.mid(close);
}

QString WrapLongTextOld(const QString& text) {
  int length = 0;
  for (const char32_t c : text.toUcs4()) length += CountedBytes(c);
  if (length <= 9) return text;
  return BreakByCountedBytes(text, 9, 8, false);
}
