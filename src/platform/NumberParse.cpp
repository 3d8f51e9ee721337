#include "platform/NumberParse.h"

#include <limits>

namespace {

// The _wtoi rule over any text whose characters compare with ASCII.
template <typename Text, typename Unit>
long long LeadingNumber(const Text& text, Unit unit) {
  std::size_t i = 0;
  const std::size_t n = static_cast<std::size_t>(text.size());
  auto at = [&](std::size_t k) { return unit(text[k]); };
  while (i < n && (at(i) == ' ' || at(i) == '\t' || at(i) == '\n' || at(i) == '\r' ||
                   at(i) == '\v' || at(i) == '\f'))
    ++i;
  bool negative = false;
  if (i < n && (at(i) == '+' || at(i) == '-')) {
    negative = at(i) == '-';
    ++i;
  }
  long long value = 0;
  for (; i < n && at(i) >= '0' && at(i) <= '9'; ++i) {
    if (value > (std::numeric_limits<long long>::max() - 9) / 10) break;
    value = value * 10 + (at(i) - '0');
  }
  return negative ? -value : value;
}

int ClampToInt(long long v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace

long long WToI64(const QString& text) {
  return LeadingNumber(text, [](QChar c) { return static_cast<char32_t>(c.unicode()); });
}

long long WToI64Utf8(std::string_view utf8) {
  // Every byte of a multi-byte character is above 0x7f, so none of them
  // reads as a blank, a sign or a digit.
  return LeadingNumber(utf8, [](char c) { return static_cast<char32_t>(static_cast<unsigned char>(c)); });
}

int WToIUtf8(std::string_view utf8) { return ClampToInt(WToI64Utf8(utf8)); }

int WToI(const QString& text) { return ClampToInt(WToI64(text)); }
