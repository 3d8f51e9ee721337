#pragma once
#include <memory>

#include "print/PdfDevice.h"
#include "print/RecordingDevice.h"

// A PDF file that also writes what was drawn on its pages, in the text form
// of the page layouts, to OUT.pdf.layout when the document ends: the visual
// tests compare it beside the picture, and the page checks read it.
class LayoutDumpPdf : public PdfDevice {
 public:
  explicit LayoutDumpPdf(const QString& path) : PdfDevice(path) {}

  bool BeginDocument(const DocumentInfo& info) override;
  bool EndDocument() override;
  bool BeginPage(const QSizeF& sizeInPoints) override;
  bool EndPage() override;
  void SetUnits(const DeviceUnits& units) override;
  void DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) override;
  void DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) override;
  void DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                   const std::optional<QColor>& fill) override;
  void DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                const std::optional<Pen>& outline, const std::optional<QColor>& fill) override;
  void DrawEllipse(const QPointF& centre, double radiusX, double radiusY, const std::optional<Pen>& outline,
                   const std::optional<QColor>& fill) override;
  void DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                const QColor& colour) override;
  void DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) override;

 private:
  std::unique_ptr<RecordingDevice> recording_ = std::make_unique<RecordingDevice>();
};
