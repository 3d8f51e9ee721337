/*
 * Forwards page, document, unit and drawing calls to two devices, and asks only the first for text
 * measures. Callers therefore lay out by the first device's fonts, and the second receives the
 * same coordinates whatever its own measures would be. Calls that report success return true only
 * when both devices do.
 */
#include "print/MirrorDevice.h"

bool MirrorDevice::BeginDocument(const DocumentInfo& info) {
  // The second device's result is taken before the && below, which would otherwise skip that call
  // when the first fails. False means at least one failed, not that neither began.
  const bool second = second_->BeginDocument(info);
  return first_->BeginDocument(info) && second;
}

bool MirrorDevice::EndDocument() {
  // Both devices are ended even when one reports failure.
  const bool second = second_->EndDocument();
  return first_->EndDocument() && second;
}

bool MirrorDevice::BeginPage(const QSizeF& sizeInPoints) {
  const bool second = second_->BeginPage(sizeInPoints);
  return first_->BeginPage(sizeInPoints) && second;
}

bool MirrorDevice::EndPage() {
  const bool second = second_->EndPage();
  return first_->EndPage() && second;
}

// Both must hold the same units, because later coordinates are passed on unconverted.
void MirrorDevice::SetUnits(const DeviceUnits& units) {
  first_->SetUnits(units);
  second_->SetUnits(units);
}

void MirrorDevice::DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) {
  first_->DrawLine(from, to, pen);
  second_->DrawLine(from, to, pen);
}

void MirrorDevice::DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) {
  first_->DrawPolyline(points, pen);
  second_->DrawPolyline(points, pen);
}

void MirrorDevice::DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                               const std::optional<QColor>& fill) {
  first_->DrawPolygon(points, outline, fill);
  second_->DrawPolygon(points, outline, fill);
}

void MirrorDevice::DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                            const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  first_->DrawRect(corner1, corner2, corner, outline, fill);
  second_->DrawRect(corner1, corner2, corner, outline, fill);
}

void MirrorDevice::DrawEllipse(const QPointF& centre, double radiusX, double radiusY,
                               const std::optional<Pen>& outline,
                               const std::optional<QColor>& fill) {
  first_->DrawEllipse(centre, radiusX, radiusY, outline, fill);
  second_->DrawEllipse(centre, radiusX, radiusY, outline, fill);
}

void MirrorDevice::DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font,
                            const QString& text, const QColor& colour) {
  first_->DrawText(at, anchor, font, text, colour);
  second_->DrawText(at, anchor, font, text, colour);
}

// One device has to answer for both, or a single layout would mix two sets of measures.
QSizeF MirrorDevice::TextExtent(const FontStyle& font, const QString& text) {
  return first_->TextExtent(font, text);
}

// An empty answer from the first is returned as it is; the second is not tried instead.
std::optional<InkSpan> MirrorDevice::TextInk(const FontStyle& font, const QString& text) {
  return first_->TextInk(font, text);
}

void MirrorDevice::DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) {
  first_->DrawImage(image, corner1, corner2);
  second_->DrawImage(image, corner1, corner2);
}
