#pragma once
#include <QString>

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
