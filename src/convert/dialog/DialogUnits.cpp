#include "convert/dialog/DialogUnits.h"

#include <QFontInfo>
#include <QFontMetrics>

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics metrics(font);
  // A Chinese dialog font's average character is half a full-width glyph
  // (宋体 9 point: 6 by 12 pixels). Faces that stand in for it have wider
  // Latin letters, so the width comes from a full-width glyph; the height
  // is the em height in pixels.
  const int fullWidth = metrics.horizontalAdvance(QChar(0x4E2D));
  baseWidth_ = qMax(1, (fullWidth + 1) / 2);
  baseHeight_ = qMax(1, QFontInfo(font).pixelSize());
}

int DialogUnits::ToX(int units) const { return (units * baseWidth_ + 2) / 4; }
int DialogUnits::ToY(int units) const { return (units * baseHeight_ + 4) / 8; }

QRect DialogUnits::ToPixels(int x, int y, int w, int h) const {
  return QRect(ToX(x), ToY(y), ToX(w), ToY(h));
}

QSize DialogUnits::ToPixels(int w, int h) const { return QSize(ToX(w), ToY(h)); }
