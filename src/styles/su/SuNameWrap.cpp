#include "styles/su/SuNameWrap.h"

QString WrapLongName(const QString& text) {
  const qsizetype open = text.indexOf(u'[');
  const qsizetype close = text.indexOf(QStringLiteral("]T"));
  if (open < 0 || close < 0 || close < open) return {};
  const QString name = text.mid(open + 1, close - open - 1);
  if (name.toUtf8().size() < 13) return text;

  QString wrapped;
  int bytes = 0;
  for (qsizetype i = 0; i < name.size();) {
    // One character, a surrogate pair kept whole.
    const qsizetype units = name.at(i).isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
    const QString character = name.mid(i, units);
    i += units;
    wrapped += character;
    bytes += static_cast<int>(character.toUtf8().size());
    if ((bytes == 12 || bytes == 10) && i < name.size()) {
      wrapped += u'T';
      bytes = 0;
    }
  }
  return text.left(open + 1) + wrapped + text.mid(close);
}

QString WrapNameIfBracketed(const QString& text) {
  // A "]T" before the first "[" is no name block: the text stays whole.
  const QString wrapped = WrapLongName(text);
  return wrapped.isEmpty() ? text : wrapped;
}
