#include <algorithm>

#include "print/PrintRX.h"
#include "print/ScopedSelection.h"

namespace {
constexpr int r = CPrintRX::kPrinterResolution;
}  // namespace

void CPrintRX::PrinterText(int x, int y, const LOGFONT& font, const QString& text) {
  const ScopedSelection selectedFont(printerDC, font);
  printerDC.TextOut(x, y, text);
}

void CPrintRX::DrawTextLine(int x, int y, int w, int h, QString text) {
  if (IsPdf()) return PdfTextLine(x, y, w, h, text);
  PrinterText(ToDevice(x), ToDevice(y), MakeFont(int(h * r / 72 * 1.5), w * r / 72, 100), text);
}

void CPrintRX::DrawTextLineLight(int x, int y, int w, int h, QString text) {
  PrinterText(ToDevice(x), ToDevice(y), MakeFont(int(h * r / 72 * 1.5), w * r / 72, 300), text);
}

void CPrintRX::DrawTextLineHeavy(int x, int y, int w, int h, QString text) {
  if (IsPdf()) return PdfTextLine(x, y, w, h, text);
  PrinterText(ToDevice(x), ToDevice(y), MakeFont(int(h * 2.5 * r / 72), w * r / 72, 1000), text);
}

void CPrintRX::DrawTextLineMetric(int x, int y, int w, int h, QString text) {
  // No PDF form: the printer form is drawn on the PDF page too.
  const int weight = static_cast<int>(GetBodyWeight(mainFontName));
  PrinterText(ToDevice(x), ToDevice(y), MakeFont(int(h * 2.5 * r / 72), w * r / 72, weight),
              text);
}

void CPrintRX::DrawTextLineRed(int x, int y, int w, int h, QString text) {
  if (IsPdf()) return PdfTextLine(x, y, 3 * w, 3 * h, text);
  printerDC.SetTextColor(QColor(255, 0, 0));
  PrinterText(ToDevice(x), ToDevice(y),
              MakeFont(int(h * 1.5 * 2 * r / 72), int(w * 1.5 * r / 72), 300), text);
  printerDC.SetTextColor(QColor(0, 0, 0));
}

void CPrintRX::DrawTextLineBold(int x, int y, int w, int h, QString text) {
  PrinterText(ToDevice(x), ToDevice(y), MakeFont(2 * h * r / 72, w * r / 72, 1000), text);
}

void CPrintRX::DrawTextRight(int x, int y, int w, int h, QString text) {
  if (IsPdf()) return PdfTextRight(x, y, w, h, text);
  const ScopedSelection selectedFont(printerDC,
                                     MakeFont(int(h * r / 72 * 1.5), w * r / 72, 100));
  const int digit = printerDC.GetTextExtent(QStringLiteral("2")).width();
  printerDC.TextOut(ToDevice(x) - int(text.size()) * digit, ToDevice(y), text);
}

void CPrintRX::DrawTextLineLarge(int x, int y, int w, int h, QString text) {
  if (IsPdf()) return PdfTextRight(x, y, w, h, text);
  PrinterText(ToDevice(x), ToDevice(y), MakeFont(int(h * r / 72 * 1.5 * 1.5), w * r / 72, 300),
              text);
}

void CPrintRX::DrawTextLineFixed(int x, int y, int w, int h, QString text) {
  if (IsPdf()) return PdfTextLine(x, y, w, h, text);
  PrinterText(ToDevice(x), ToDevice(y), MakeFont(int(h * 1.5 * 2.5), int(w * 1.5), 700), text);
}

void CPrintRX::DrawTextLinePlain(int x, int y, int w, int h, QString text) {
  PrinterText(ToDevice(x), ToDevice(y), MakeFont(h * r / 72, w * r / 72, 1000), text);
}

void CPrintRX::DrawTextSide(int x, int y, int w, int h, QString text, int side) {
  const ScopedSelection selectedFont(printerDC,
                                     MakeFont(int(h * r / 72 * 1.5), w * r / 72, 1000));
  int left = ToDevice(x);
  if (side == 2) {
    left += 30;
  } else if (side == 1) {
    const int c = printerDC.GetTextExtent(QStringLiteral("孙")).width();
    left -= 30 + ((int(text.size()) - 4) * c / 2 + 2 * c);
  }
  printerDC.TextOut(left, ToDevice(y), text);
}

int CPrintRX::DrawTextAtPosition(QString text, int, int, int) {
  printerDC.TextOut(0, 0, text);
  return 1;
}

int CPrintRX::DrawTextInRect(QString text, const RECT& rect, int, int, int flags) {
  const int left = ToDevice(rect.left), top = ToDevice(rect.top);
  const int right = ToDevice(rect.right), bottom = ToDevice(rect.bottom);
  const QSize extent = printerDC.GetTextExtent(text);
  int x = left, y = top;
  if (flags & 1)
    x = left + (right - left - extent.width()) / 2;
  else if (flags & 4)
    x = right - extent.width();
  if (flags & 2) y = top + (bottom - top - extent.height()) / 2;
  printerDC.TextOut(std::max(x, left), std::max(y, top), text);
  return 1;
}

void CPrintRX::PdfTextLine(int x, int y, int w, int, const QString& text) {
  PdfSetFont(mainFontName, 5 * w);
  const QByteArray utf8 = text.toUtf8();
  PdfShowText(x, pdfPageHeight - y - 5, utf8.constData());
}

void CPrintRX::PdfTextRight(int x, int y, int w, int, const QString& text) {
  PdfSetFont(mainFontName, 5 * w);
  const QByteArray utf8 = text.toUtf8();
  PdfShowText(x - int(text.size()) * w / 5, pdfPageHeight - y - 5, utf8.constData());
}
