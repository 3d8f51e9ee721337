#pragma once
#include <memory>

#include "print/PageDevice.h"

// Hands every call to a first device, which also measures text, and to a
// second one: a recording beside a real output logs the very calls the
// output drew, laid out by the output's own text measures (the driver's draw
// command, the book benchmarks' replay reference).
class MirrorDevice : public PageDevice {
 public:
  MirrorDevice(std::unique_ptr<PageDevice> first, std::unique_ptr<PageDevice> second)
      : first_(std::move(first)), second_(std::move(second)) {}

  bool BeginDocument(const DocumentInfo& info) override;
  bool EndDocument() override;
  bool IsDocumentOpen() const override { return first_->IsDocumentOpen(); }
  bool BeginPage(const QSizeF& sizeInPoints) override;
  bool EndPage() override;
  bool IsPageOpen() const override { return first_->IsPageOpen(); }
  QString WriteTrouble() const override { return first_->WriteTrouble(); }
  QString OutputFile() const override {
    const QString first = first_->OutputFile();
    return first.isEmpty() ? second_->OutputFile() : first;
  }
  void SetUnits(const DeviceUnits& units) override;
  DeviceUnits Units() const override { return first_->Units(); }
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

 private:
  std::unique_ptr<PageDevice> first_;
  std::unique_ptr<PageDevice> second_;
};
