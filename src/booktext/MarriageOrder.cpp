/*
 * Looks up marriage-order numerals in a table; the range check keeps its index within 0 to 7.
 */
#include "booktext/MarriageOrder.h"

QString MarriageOrderNumeral(const QString& code) {
  static const char16_t* const kOrders[] = {u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八"};
  if (code.size() != 1 || code[0] < u'1' || code[0] > u'8') return {};
  return QString::fromUtf16(kOrders[code[0].unicode() - u'1']);
}
