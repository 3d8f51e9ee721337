// A circle drawn in a rectangle, and the printer's test page.
#include <algorithm>

#include "print/PrintRX.h"

namespace {

RECT CircleRectOf(RECT r) {
  const int left = std::min(r.left, r.right);
  const int right = std::max(r.left, r.right);
  const int top = std::min(r.top, r.bottom);
  const int bottom = std::max(r.top, r.bottom);
  const int side = std::min(right - left, bottom - top);
  const int x = left + (right - left - side) / 2;
  const int y = top + (bottom - top - side) / 2;
  return {x, y, x + side, y + side};
}

}  // namespace

void CPrintRX::DrawCircleInRect(RECT rect) { PrinterEllipse(CircleRectOf(rect), nullptr, 0, false); }

int CPrintRX::PrintTestPage() {
  if (StartDoc() < 0) return -1;
  if (StartPage() < 0) {
    EndDoc();
    return -1;
  }
  const POINT triangle[3] = {{0, 0}, {0, 100}, {100, 0}};
  PrinterPolygon(triangle, 3, CPen(1, QColor(255, 0, 0)), CBrush(QColor(255, 0, 0)));
  PrinterEllipse({0, 0, 100, 100}, nullptr, 0, false);
  const int page = EndPage();
  const int document = EndDoc();
  return page < 0 || document < 0 ? -1 : 0;
}
