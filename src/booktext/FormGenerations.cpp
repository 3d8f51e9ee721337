/*
 * Checks a print form's start and end generation texts, start first, and gives the message for the
 * first that fails.
 */
#include "booktext/FormGenerations.h"

#include <QRegularExpression>

bool IsWholeFormGeneration(const QString& text) {
  const QString trimmed = text.trimmed();
  // Four digits at most: no value can pass the highest generation's reach.
  static const QRegularExpression kDigits(QStringLiteral("^\\d{1,4}$"));
  // The pattern is tested first, so toInt gets one to four digits and cannot overflow.
  return kDigits.match(trimmed).hasMatch() && trimmed.toInt() <= kHighestFormGeneration;
}

QString GenerationTextsRefusal(const QString& startGeneration, const QString& endGeneration) {
  if (!IsWholeFormGeneration(startGeneration)) return QStringLiteral("起始世代设置不正确，请修改！");
  if (!IsWholeFormGeneration(endGeneration)) return QStringLiteral("结束世代设置不正确，请修改！");
  return {};
}
