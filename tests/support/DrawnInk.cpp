#include "DrawnInk.h"

#include <QImage>
#include <QRect>
#include <cmath>
#include <vector>

#include "print/DrawnBounds.h"
#include "print/ImageDevice.h"

namespace {

constexpr QSizeF kA4(595, 842);

// One text's dark pixels, in pixels of the whole page.
struct Ink {
  QString text;
  QRect tile;     // where `dark` lies on the page
  QImage dark;    // 8-bit: 255 where the text inks
  QRect bounds;   // the dark pixels' box on the page, empty when none
};

// The box of a call's cells in pixels of the page.
QRect PixelBox(const RecordedCall& call, double ppi) {
  const QRectF cells = DrawnBounds(call);
  const double toPoints = 72.0 / call.units.perInch;
  double top = cells.top() * toPoints, bottom = cells.bottom() * toPoints;
  if (call.units.yUp) {
    top = kA4.height() - cells.bottom() * toPoints;
    bottom = kA4.height() - cells.top() * toPoints;
  }
  const double scale = ppi / 72.0;
  return QRect(QPoint(int(std::floor(cells.left() * toPoints * scale)), int(std::floor(top * scale))),
               QPoint(int(std::ceil(cells.right() * toPoints * scale)), int(std::ceil(bottom * scale))));
}

Ink Draw(const RecordedCall& call, double ppi) {
  Ink ink{call.text, {}, {}, {}};
  const QRect cells = PixelBox(call, ppi);
  // Room around the cells for ink that leaves them.
  const int pad = std::max(cells.width(), cells.height()) + 2;
  ink.tile = cells.adjusted(-pad, -pad, pad, pad);
  ImageDevice device(ppi);
  if (!device.BeginTile(kA4, ink.tile)) return ink;
  device.SetUnits(call.units);
  device.DrawText(call.points.front(), call.anchor, call.font, call.text, call.colour);
  const QImage drawn = device.Page(0).convertToFormat(QImage::Format_Grayscale8);
  device.EndPage();
  ink.dark = QImage(drawn.size(), QImage::Format_Grayscale8);
  ink.dark.fill(0);
  for (int y = 0; y < drawn.height(); ++y) {
    const uchar* from = drawn.constScanLine(y);
    uchar* to = ink.dark.scanLine(y);
    for (int x = 0; x < drawn.width(); ++x)
      if (from[x] < 128) {
        to[x] = 255;
        ink.bounds |= QRect(ink.tile.x() + x, ink.tile.y() + y, 1, 1);
      }
  }
  return ink;
}

bool DarkAt(const Ink& ink, int x, int y) {
  const int u = x - ink.tile.x(), v = y - ink.tile.y();
  if (u < 0 || v < 0 || u >= ink.dark.width() || v >= ink.dark.height()) return false;
  return ink.dark.constScanLine(v)[u] != 0;
}

// Whether a dark pixel of `a` lies on or next to one of `b`.
bool Touch(const Ink& a, const Ink& b) {
  const QRect near = a.bounds.adjusted(-1, -1, 1, 1) & b.bounds;
  if (near.isEmpty()) return false;
  for (int y = near.top(); y <= near.bottom(); ++y)
    for (int x = near.left(); x <= near.right(); ++x) {
      if (!DarkAt(b, x, y)) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (DarkAt(a, x + dx, y + dy)) return true;
    }
  return false;
}

}  // namespace

QStringList InkTouches(const CallLog& calls, const std::function<bool(const QString&)>& among,
                       double pixelsPerInch) {
  std::vector<Ink> inks;
  for (const RecordedCall& call : calls)
    if (call.op == u"text" && !call.points.empty() && !call.text.trimmed().isEmpty() && call.font.emSize > 0)
      inks.push_back(Draw(call, pixelsPerInch));
  QStringList touching;
  for (size_t i = 0; i < inks.size(); ++i)
    for (size_t j = i + 1; j < inks.size(); ++j)
      if ((among(inks[i].text) || among(inks[j].text)) && !inks[i].bounds.isEmpty() && !inks[j].bounds.isEmpty() &&
          Touch(inks[i], inks[j]))
        touching << QStringLiteral("ink touching: \"%1\" and \"%2\"").arg(inks[i].text, inks[j].text);
  return touching;
}
