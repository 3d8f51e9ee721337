#pragma once
#include <QString>

#include "DriverCommand.h"
#include "platform/MarkupData.h"

// The text on one line; a mark character that comes from a data value is
// shown with a backslash before it, so it cannot be taken for a mark.
inline QString ShownMarkup(const QString& text) {
  QString shown;
  for (const QChar unit : text) {
    const QChar escaped = EscapedMarkupCharacter(unit);
    if (escaped.isNull()) shown += unit;
    else shown += u'\\' + QString(escaped);
  }
  return shown;
}

// A composed member text, one output line per CR LF line of it.
inline void PrintShownLines(const QString& text) {
  for (const QString& line : text.split(QStringLiteral("\r\n"))) PrintLine(ShownMarkup(line));
}

// The inverse of ShownMarkup for a text typed on the command line: a mark
// character after a backslash is data, every other character is as typed.
inline QString ReadShownMarkup(const QString& typed) {
  QString text;
  for (qsizetype i = 0; i < typed.size(); ++i) {
    const QChar unit = typed.at(i);
    if (unit == u'\\' && i + 1 < typed.size()) {
      const QString next(typed.at(i + 1));
      const QString escaped = EscapeMarkupData(next);
      if (escaped != next) {
        text += escaped;
        ++i;
        continue;
      }
    }
    text += unit;
  }
  return text;
}
