#include "store/SqlValue.h"

#include "platform/NumberParse.h"

SqlValue SqlValue::Number(const QString& text) {
  if (text.trimmed().isEmpty()) return SqlValue(nullptr);
  return SqlValue(WToI64(text));
}
