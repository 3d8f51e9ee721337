/*
 * Computes in whole millimetres and appends ".3" only as text: width 120 and front margin 17.5
 * give 69 or "69.3".
 */
#include "settings/SymmetricMargin.h"

#include "platform/NumberParse.h"

QString SymmetricBackMargin(const QString& pageWidth, const QString& frontMargin, MarginFormat format) {
  const int back = 206 - WToI(pageWidth) - WToI(frontMargin);
  return format == MarginFormat::Whole ? QString::number(back) : QStringLiteral("%1.3").arg(back);
}
