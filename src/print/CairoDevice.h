#pragma once
#include <memory>
#include <vector>

#include "print/FontLibrary.h"
#include "print/PageDevice.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

// The drawing half of the cairo page devices: everything but documents and
// pages, drawn on the context of the open page. Subclasses hand the context
// over with SetContext while a page is open; without one, drawing is a no-op.
// Text extents need no page.
class CairoDevice : public PageDevice {
 public:
  CairoDevice();
  ~CairoDevice() override;

  void SetUnits(const DeviceUnits& units) override { units_ = units; }
  DeviceUnits Units() const override { return units_; }

  void DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) override;
  void DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) override;
  void DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                   const std::optional<QColor>& fill) override;
  void DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                const std::optional<Pen>& outline, const std::optional<QColor>& fill) override;
  void DrawEllipse(const QPointF& centre, double radiusX, double radiusY,
                   const std::optional<Pen>& outline, const std::optional<QColor>& fill) override;
  void DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                const QColor& colour) override;
  QSizeF TextExtent(const FontStyle& font, const QString& text) override;
  std::optional<InkSpan> TextInk(const FontStyle& font, const QString& text) override;
  void DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) override;

 protected:
  // `cr` draws in points from the page's top-left corner; null when no page is open.
  void SetContext(cairo_t* cr, double pageHeightInPoints);
  // Drops the context handed over, then destroys `cr` and finishes and
  // destroys `surface` (either may be null); both are null after.
  void ReleaseCairo(cairo_t*& cr, cairo_surface_t*& surface);
  // Draws the text still held back onto the open page. Call it before the
  // page is read or shown through anything but this class.
  void FlushText() const;

 private:
  QPointF Map(const QPointF& p) const;
  // Starts a path through `points` (mapped), left open.
  void TracePoints(const std::vector<QPointF>& points);
  double Length(double v) const { return v * 72.0 / units_.perInch; }
  void Finish(const std::optional<Pen>& outline, const std::optional<QColor>& fill);
  void ApplyPen(const Pen& pen);
  // The width, in points, a pen of width 0 strokes with on the open page.
  double HairlineWidth() const;

  // Text in one face, font matrix (size and turn) and colour gathers here and
  // is shown in one call: a column drawn glyph by glyph would cost cairo a
  // recorded operation per glyph, replayed twice when a PDF page is shown.
  // Anything else drawn flushes it first, so the painting order stays as drawn.
  struct HeldText;
  // A run's glyphs from its origin, kept by face, font matrix and text:
  // columns show the same few thousand glyphs over and over.
  struct ShapedRun;
  struct GlyphMatrix;
  struct ShapeKey;
  struct ShapeHash;
  struct ShapeCache;
  const ShapedRun& Shape(const FontLibrary::Run& run, const GlyphMatrix& matrix);
  // Text widths, kept by face, style, size and text: a layout measures the
  // same few texts (a reference glyph, a name) again for every column.
  struct AdvanceKey;
  struct AdvanceHash;
  struct AdvanceCache;
  struct InkCache;  // where texts ink, kept as their advances are
  struct MeasuringFonts;
  // The advance in points of `text` in `font` at `em` points.
  double Advance(const FontStyle& font, double em, const QString& text);
  // Appends `run` at `origin` in page points; false when the run cannot join
  // (then nothing is held for it). `origin` moves past the run.
  bool HoldRun(const FontLibrary::Run& run, const GlyphMatrix& matrix, const QColor& colour, QPointF& origin);

  cairo_t* cr_ = nullptr;
  double pageHeight_ = 0;
  DeviceUnits units_;
  std::vector<FontLibrary::Run> runs_;
  std::unique_ptr<HeldText> held_;
  std::unique_ptr<ShapeCache> shapes_;
  std::unique_ptr<AdvanceCache> advances_;
  std::unique_ptr<InkCache> inks_;
  std::unique_ptr<MeasuringFonts> measuring_;
};
