#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

#include "print/PageDevice.h"

// The drawing calls of one page (with any made before it began), kept to be
// made again on another device, on another thread. Points, texts, fonts and
// pictures go into arrays the page owns; a page cleared and recorded again
// reuses them, so recording allocates nothing per call once a few pages have
// been through, and nothing the caller allocated is freed elsewhere.
class RecordedPage {
 public:
  // Forgets the calls, keeping the room they took.
  void Clear();
  bool Empty() const { return calls_.empty(); }

  void BeginPage(const QSizeF& sizeInPoints);
  void EndPage();
  void Line(const DeviceUnits& units, const QPointF& from, const QPointF& to, const Pen& pen);
  void Polyline(const DeviceUnits& units, const std::vector<QPointF>& points, const Pen& pen);
  void Polygon(const DeviceUnits& units, const std::vector<QPointF>& points, const std::optional<Pen>& outline,
               const std::optional<QColor>& fill);
  void Rect(const DeviceUnits& units, const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
            const std::optional<Pen>& outline, const std::optional<QColor>& fill);
  void Ellipse(const DeviceUnits& units, const QPointF& centre, double radiusX, double radiusY,
               const std::optional<Pen>& outline, const std::optional<QColor>& fill);
  void Text(const DeviceUnits& units, const QPointF& at, TextAnchor anchor, const FontStyle& font,
            const QString& text, const QColor& colour);
  void Image(const DeviceUnits& units, const QImage& image, const QPointF& corner1, const QPointF& corner2);

  // Makes the calls again on `device`, in order, each in the units it was
  // made in. `text` is the replaying thread's buffer for the texts handed
  // on: kept between pages, it is refilled in place unless the device kept
  // a copy. False when the device refused the page's beginning or end.
  bool ReplayOn(PageDevice& device, QString& text) const;

 private:
  enum class Op : std::uint8_t { BeginPage, EndPage, Line, Polyline, Polygon, Rect, Ellipse, Text, Image };
  struct Call {
    Op op = Op::Line;
    TextAnchor anchor = TextAnchor::Baseline;
    bool hasPen = false;
    bool hasFill = false;
    std::uint32_t first = 0;  // the first of its points
    std::uint32_t count = 0;  // how many
    std::uint32_t textFirst = 0;  // the first of its text's characters
    std::uint32_t textCount = 0;
    std::uint32_t item = 0;   // its font or picture
    DeviceUnits units;
    QSizeF size;    // page size, rect corner size, ellipse radii
    Pen pen;
    QColor colour;  // the fill, or the text's colour
  };
  Call& Add(Op op, const DeviceUnits& units);
  void KeepPoints(Call& call, std::initializer_list<QPointF> points);
  void KeepPoints(Call& call, const std::vector<QPointF>& points);
  static void KeepOutline(Call& call, const std::optional<Pen>& outline, const std::optional<QColor>& fill);

  std::vector<Call> calls_;
  std::vector<QPointF> points_;
  std::vector<char16_t> text_;
  std::vector<FontStyle> fonts_;  // each font once in a row of texts in it
  std::vector<QImage> images_;
};
