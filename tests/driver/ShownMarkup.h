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
