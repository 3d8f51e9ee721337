#include "LayoutDumpPdf.h"

#include <QSaveFile>

#include "PageLayout.h"

bool LayoutDumpPdf::BeginDocument(const DocumentInfo& info) {
  if (!PdfDevice::BeginDocument(info)) return false;
  recording_ = std::make_unique<RecordingDevice>();
  recording_->SetUnits(Units());
  return recording_->BeginDocument(info);
}

bool LayoutDumpPdf::EndDocument() {
  const bool written = PdfDevice::EndDocument();
  recording_->EndDocument();
  if (!written) return false;
  QSaveFile dump(path() + QStringLiteral(".layout"));
  return dump.open(QIODevice::WriteOnly) && dump.write(LayoutText(LaidPages(recording_->log())).toUtf8()) >= 0 &&
         dump.commit();
}

bool LayoutDumpPdf::BeginPage(const QSizeF& sizeInPoints) {
  if (!PdfDevice::BeginPage(sizeInPoints)) return false;
  return recording_->BeginPage(sizeInPoints);
}

bool LayoutDumpPdf::EndPage() {
  recording_->EndPage();
  return PdfDevice::EndPage();
}

void LayoutDumpPdf::SetUnits(const DeviceUnits& units) {
  PdfDevice::SetUnits(units);
  recording_->SetUnits(units);
}

void LayoutDumpPdf::DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) {
  PdfDevice::DrawLine(from, to, pen);
  recording_->DrawLine(from, to, pen);
}

void LayoutDumpPdf::DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) {
  PdfDevice::DrawPolyline(points, pen);
  recording_->DrawPolyline(points, pen);
}

void LayoutDumpPdf::DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                                const std::optional<QColor>& fill) {
  PdfDevice::DrawPolygon(points, outline, fill);
  recording_->DrawPolygon(points, outline, fill);
}

void LayoutDumpPdf::DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                             const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  PdfDevice::DrawRect(corner1, corner2, corner, outline, fill);
  recording_->DrawRect(corner1, corner2, corner, outline, fill);
}

void LayoutDumpPdf::DrawEllipse(const QPointF& centre, double radiusX, double radiusY,
                                const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  PdfDevice::DrawEllipse(centre, radiusX, radiusY, outline, fill);
  recording_->DrawEllipse(centre, radiusX, radiusY, outline, fill);
}

void LayoutDumpPdf::DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                             const QColor& colour) {
  PdfDevice::DrawText(at, anchor, font, text, colour);
  recording_->DrawText(at, anchor, font, text, colour);
}

void LayoutDumpPdf::DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) {
  PdfDevice::DrawImage(image, corner1, corner2);
  recording_->DrawImage(image, corner1, corner2);
}
