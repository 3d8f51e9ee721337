#include "print/RecordedPage.h"

#include <algorithm>

void RecordedPage::Clear() {
  calls_.clear();
  points_.clear();
  text_.clear();
  fonts_.clear();
  images_.clear();
}

RecordedPage::Call& RecordedPage::Add(Op op, const DeviceUnits& units) {
  Call& call = calls_.emplace_back();
  call.op = op;
  call.units = units;
  return call;
}

void RecordedPage::KeepPoints(Call& call, std::initializer_list<QPointF> points) {
  call.first = static_cast<std::uint32_t>(points_.size());
  call.count = static_cast<std::uint32_t>(points.size());
  points_.insert(points_.end(), points);
}

void RecordedPage::KeepPoints(Call& call, const std::vector<QPointF>& points) {
  call.first = static_cast<std::uint32_t>(points_.size());
  call.count = static_cast<std::uint32_t>(points.size());
  points_.insert(points_.end(), points.begin(), points.end());
}

void RecordedPage::KeepOutline(Call& call, const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  call.hasPen = outline.has_value();
  if (outline) call.pen = *outline;
  call.hasFill = fill.has_value();
  if (fill) call.colour = *fill;
}

void RecordedPage::BeginPage(const QSizeF& sizeInPoints) { Add(Op::BeginPage, {}).size = sizeInPoints; }

void RecordedPage::EndPage() { Add(Op::EndPage, {}); }

void RecordedPage::Line(const DeviceUnits& units, const QPointF& from, const QPointF& to, const Pen& pen) {
  Call& call = Add(Op::Line, units);
  KeepPoints(call, {from, to});
  call.pen = pen;
}

void RecordedPage::Polyline(const DeviceUnits& units, const std::vector<QPointF>& points, const Pen& pen) {
  Call& call = Add(Op::Polyline, units);
  KeepPoints(call, points);
  call.pen = pen;
}

void RecordedPage::Polygon(const DeviceUnits& units, const std::vector<QPointF>& points,
                           const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  Call& call = Add(Op::Polygon, units);
  KeepPoints(call, points);
  KeepOutline(call, outline, fill);
}

void RecordedPage::Rect(const DeviceUnits& units, const QPointF& corner1, const QPointF& corner2,
                        const QSizeF& corner, const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  Call& call = Add(Op::Rect, units);
  KeepPoints(call, {corner1, corner2});
  call.size = corner;
  KeepOutline(call, outline, fill);
}

void RecordedPage::Ellipse(const DeviceUnits& units, const QPointF& centre, double radiusX, double radiusY,
                           const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  Call& call = Add(Op::Ellipse, units);
  KeepPoints(call, {centre});
  call.size = QSizeF(radiusX, radiusY);
  KeepOutline(call, outline, fill);
}

void RecordedPage::Text(const DeviceUnits& units, const QPointF& at, TextAnchor anchor, const FontStyle& font,
                        const QString& text, const QColor& colour) {
  Call& call = Add(Op::Text, units);
  KeepPoints(call, {at});
  call.anchor = anchor;
  call.colour = colour;
  // A page's texts come in long rows in one font: the font is kept once a row.
  if (fonts_.empty() || !(fonts_.back() == font)) fonts_.push_back(font);
  call.item = static_cast<std::uint32_t>(fonts_.size() - 1);
  call.textFirst = static_cast<std::uint32_t>(text_.size());
  call.textCount = static_cast<std::uint32_t>(text.size());
  const char16_t* chars = reinterpret_cast<const char16_t*>(text.utf16());
  text_.insert(text_.end(), chars, chars + text.size());
}

void RecordedPage::Image(const DeviceUnits& units, const QImage& image, const QPointF& corner1,
                         const QPointF& corner2) {
  Call& call = Add(Op::Image, units);
  KeepPoints(call, {corner1, corner2});
  call.item = static_cast<std::uint32_t>(images_.size());
  images_.push_back(image);
}

bool RecordedPage::ReplayOn(PageDevice& device, QString& text) const {
  bool accepted = true;
  std::vector<QPointF> points;
  const auto pointsOf = [&](const Call& call) -> const std::vector<QPointF>& {
    points.assign(points_.begin() + call.first, points_.begin() + call.first + call.count);
    return points;
  };
  const auto penOf = [](const Call& call) { return call.hasPen ? std::optional<Pen>(call.pen) : std::nullopt; };
  const auto fillOf = [](const Call& call) {
    return call.hasFill ? std::optional<QColor>(call.colour) : std::nullopt;
  };
  for (const Call& call : calls_) {
    if (call.op == Op::BeginPage) {
      accepted = device.BeginPage(call.size) && accepted;
      continue;
    }
    if (call.op == Op::EndPage) {
      accepted = device.EndPage() && accepted;
      continue;
    }
    if (device.Units() != call.units) device.SetUnits(call.units);
    const QPointF* at = points_.data() + call.first;
    switch (call.op) {
      case Op::Line: device.DrawLine(at[0], at[1], call.pen); break;
      case Op::Polyline: device.DrawPolyline(pointsOf(call), call.pen); break;
      case Op::Polygon: device.DrawPolygon(pointsOf(call), penOf(call), fillOf(call)); break;
      case Op::Rect: device.DrawRect(at[0], at[1], call.size, penOf(call), fillOf(call)); break;
      case Op::Ellipse:
        device.DrawEllipse(at[0], call.size.width(), call.size.height(), penOf(call), fillOf(call));
        break;
      case Op::Text:
        // Refilled in place; a device that kept the last text makes this one
        // a buffer of its own.
        text.resize(call.textCount);
        std::copy_n(text_.data() + call.textFirst, call.textCount, reinterpret_cast<char16_t*>(text.data()));
        device.DrawText(at[0], call.anchor, fonts_[call.item], text, call.colour);
        break;
      case Op::Image: device.DrawImage(images_[call.item], at[0], at[1]); break;
      case Op::BeginPage:
      case Op::EndPage: break;
    }
  }
  return accepted;
}
