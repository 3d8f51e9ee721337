#pragma once
#include <QString>

// How printed page numbers are written, as the PAGE print setting asks:
// "0" for decimal digits, anything else Chinese digits one by one (一〇五).
// The book frames, the styles' own frames and the book text's numbers all
// read the setting through it.
enum class PageDigits { Decimal, Chinese };
inline PageDigits PageDigitsOf(const QString& pageSetting) {
  return pageSetting == u"0" ? PageDigits::Decimal : PageDigits::Chinese;
}
