#pragma once
#include <vector>

#include "LayoutDumpPdf.h"
#include "print/PageDevice.h"

// A printer stand-in that counts the print documents it is asked for and
// writes all their pages into one PDF file.
class JobCountingDevice : public PageDevice {
 public:
  explicit JobCountingDevice(const QString& path) : pdf_(path) {}
  int jobs() const { return jobs_; }
  bool Finish() { return !pdf_.IsDocumentOpen() || pdf_.EndDocument(); }

  bool BeginDocument(const DocumentInfo& info) override {
    ++jobs_;
    open_ = true;
    return pdf_.IsDocumentOpen() || pdf_.BeginDocument(info);
  }
  bool EndDocument() override {
    if (pdf_.IsPageOpen()) pdf_.EndPage();
    open_ = false;
    return true;
  }
  bool IsDocumentOpen() const override { return open_; }
  bool BeginPage(const QSizeF& size) override { return open_ && pdf_.BeginPage(size); }
  bool EndPage() override { return pdf_.EndPage(); }
  bool IsPageOpen() const override { return pdf_.IsPageOpen(); }
  void SetUnits(const DeviceUnits& units) override { pdf_.SetUnits(units); }
  DeviceUnits Units() const override { return pdf_.Units(); }
  void DrawLine(const QPointF& a, const QPointF& b, const Pen& pen) override { pdf_.DrawLine(a, b, pen); }
  void DrawPolyline(const std::vector<QPointF>& p, const Pen& pen) override { pdf_.DrawPolyline(p, pen); }
  void DrawPolygon(const std::vector<QPointF>& p, const std::optional<Pen>& outline,
                   const std::optional<QColor>& fill) override {
    pdf_.DrawPolygon(p, outline, fill);
  }
  void DrawRect(const QPointF& a, const QPointF& b, const QSizeF& corner, const std::optional<Pen>& outline,
                const std::optional<QColor>& fill) override {
    pdf_.DrawRect(a, b, corner, outline, fill);
  }
  void DrawEllipse(const QPointF& c, double rx, double ry, const std::optional<Pen>& outline,
                   const std::optional<QColor>& fill) override {
    pdf_.DrawEllipse(c, rx, ry, outline, fill);
  }
  void DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                const QColor& colour) override {
    pdf_.DrawText(at, anchor, font, text, colour);
  }
  QSizeF TextExtent(const FontStyle& font, const QString& text) override { return pdf_.TextExtent(font, text); }
  void DrawImage(const QImage& image, const QPointF& a, const QPointF& b) override { pdf_.DrawImage(image, a, b); }

 private:
  LayoutDumpPdf pdf_;
  int jobs_ = 0;
  bool open_ = false;
};
