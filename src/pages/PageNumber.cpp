/*
 * Forms page number texts, in ordinary digits for Decimal and digit by digit in Chinese otherwise.
 */
#include "pages/PageNumber.h"

#include "booktext/BookText.h"

QString PageNumberText(int number, PageDigits digits) {
  return digits == PageDigits::Decimal ? QString::number(number) : CBookText::DigitByDigitChinese(number);
}

QString PdfPageProgressText(const QString& pageNumber) { return QStringLiteral("打印页码,%1").arg(pageNumber); }
