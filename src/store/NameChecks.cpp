#include "store/NameChecks.h"

#include <QList>

bool HasControlCharacter(const QString& name) {
  for (const QChar ch : name) {
    switch (ch.category()) {
      case QChar::Other_Control:
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
        return true;
      default:
        break;
    }
  }
  return false;
}

int NameLength(const QString& name) { return static_cast<int>(name.toUcs4().size()); }
