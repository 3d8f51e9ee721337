#include "platform/dialog/DialogUnits.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <cstdlib>

namespace {
// The smallest point size dialogs are shown at.
constexpr int kSmallestDialogPoints = 9;
}  // namespace

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  const long long half = std::llabs(static_cast<long long>(c)) / 2;
  const bool negative = (product < 0) != (c < 0);
  const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
  return static_cast<int>(negative ? -magnitude : magnitude);
}

QFont DialogUnits::DialogFont(const QString& face, int pointSize) {
  QFont font(face);
  font.setPixelSize(MulDiv(qMax(pointSize, kSmallestDialogPoints), 96, 72));
  return font;
}

DialogUnits::DialogUnits(const QFont& dialogFont) {
  // The em height in pixels; a face that stands in for the dialog face may
  // have a taller line, which the units must not follow.
  const int em = dialogFont.pixelSize() > 0 ? dialogFont.pixelSize() : QFontInfo(dialogFont).pixelSize();
  baseY_ = qMax(1, em);
  // Seven twelfths of a full-width glyph: the average character of the
  // Chinese dialog face the templates were laid out in is 7 pixels across at
  // 9 points, where a full-width glyph is 12, and the templates leave their
  // texts just that room. The stand-in faces' Latin letters differ from that
  // face's, so those are not measured.
  const int fullWidth = QFontMetrics(dialogFont).horizontalAdvance(QChar(0x4E2D));
  baseX_ = qMax(1, MulDiv(fullWidth > 0 ? fullWidth : em, 7, 12));
}

int DialogUnits::ToPixelsX(int x) const { return MulDiv(x, baseX_, 4); }
int DialogUnits::ToPixelsY(int y) const { return MulDiv(y, baseY_, 8); }

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  return QRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}

QSize DialogUnits::ToPixels(int cx, int cy) const { return QSize(ToPixelsX(cx), ToPixelsY(cy)); }
