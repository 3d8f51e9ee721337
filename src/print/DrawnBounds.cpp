/*
 * Reduces recorded drawing calls to rectangles in the units the calls used. The log form asks the
 * single-call form about each call and unites the answers. The single-call form chooses by the
 * call's op: text goes through its glyph cells, an ellipse through its centre and radii, other
 * shapes through their points.
 */
#include "print/DrawnBounds.h"

#include <QTransform>
#include <cmath>

namespace {

QRectF AroundPoints(const std::vector<QPointF>& points, double pad) {
  if (points.empty()) return {};
  double left = points.front().x(), right = left, top = points.front().y(), bottom = top;
  for (const QPointF& p : points) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  return QRectF(QPointF(left - pad, top - pad), QPointF(right + pad, bottom + pad));
}

}  // namespace

QRectF TextCellsAt(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text) {
  if (text.isEmpty() || !(font.emSize > 0)) return {};
  const QSizeF extent = RecordingDevice::MeasureText(font, text);
  const double em = font.emSize;
  // Page y grows downward, so for an anchor on the baseline the cell starts above it, at a
  // negative offset.
  const double top = anchor == TextAnchor::CellTopLeft ? 0 : -kCellAscent * em;
  const QRectF cells(0, top, extent.width(), em);
  // Turned as the devices turn it: counter-clockwise on the page, about the anchor.
  QTransform turn;
  // Qt applies the later call first: the cells turn about their own origin and then move to the
  // anchor. The other order would swing the anchor round the page origin.
  turn.translate(at.x(), at.y());
  turn.rotate(-font.rotation);
  return turn.mapRect(cells);
}

QRectF DrawnBounds(const RecordedCall& call) {
  // A pen 4 wide adds 2 on each side: a line from (10, 20) to (50, 20) gives the box (8, 18) to
  // (52, 22).
  const double pad = call.pen ? call.pen->width / 2 : 0;
  if (call.op == u"text")
    return call.points.empty() ? QRectF() : TextCellsAt(call.points.front(), call.anchor, call.font, call.text);
  if (call.op == u"line" || call.op == u"polyline" || call.op == u"polygon" || call.op == u"rect" ||
      call.op == u"image")
    return AroundPoints(call.points, pad);
  if (call.op == u"ellipse" && !call.points.empty()) {
    const QPointF c = call.points.front();
    const double rx = std::abs(call.size.width()) + pad, ry = std::abs(call.size.height()) + pad;
    return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
  }
  return {};
}

QRectF DrawnBounds(const CallLog& log) {
  QRectF bounds;
  for (const RecordedCall& call : log) {
    const QRectF one = DrawnBounds(call);
    // QRectF is null only when width and height are both zero, so the flat box of a level line
    // without a pen still counts.
    if (!one.isNull()) bounds = bounds.isNull() ? one : bounds.united(one);
  }
  return bounds;
}
