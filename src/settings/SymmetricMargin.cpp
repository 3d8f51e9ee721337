#include "settings/SymmetricMargin.h"

#include "platform/NumberParse.h"

QString SymmetricBackMargin(const QString& pageWidth, const QString& frontMargin) {
  return QStringLiteral("%1.3").arg(206 - WToI(pageWidth) - WToI(frontMargin));
}
