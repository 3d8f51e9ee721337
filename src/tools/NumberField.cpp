/*
 * Parses a dialog field by hand, character by character, giving no value at the first one that
 * does not fit.
 */
#include "tools/NumberField.h"

#include <limits>

std::optional<int> ReadNumberField(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t')) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == n) return std::nullopt;
  long long value = 0;
  for (; i < n; ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    value = value * 10 + (text[i].unicode() - u'0');
    // Testing after each digit keeps the long long from overflowing; -2147483648 is refused too,
    // as its magnitude exceeds the limit.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  return static_cast<int>(negative ? -value : value);
}
