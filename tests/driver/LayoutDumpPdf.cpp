/*
 * Passes each call to the PDF base class and, while a recorder exists, repeats it to a
 * RecordingDevice whose log becomes layout text one page at a time. BeginDocument decides whether
 * there is a recorder, so the other methods only test that pointer. BeginPage and EndDocument move
 * a finished page from the log to the layout file, and EndDocument alone commits that file.
 */
#include "LayoutDumpPdf.h"

#include <QFile>

#include "PageLayout.h"

namespace {

// One flag for the whole process. BeginDocument reads it, so a change while a document is open
// takes effect with the next one.
bool& LayoutsWanted() {
  static bool wanted = false;
  return wanted;
}

}  // namespace

void LayoutDumpPdf::WriteLayouts(bool write) { LayoutsWanted() = write; }
bool LayoutDumpPdf::WritesLayouts() { return LayoutsWanted(); }

bool LayoutDumpPdf::BeginDocument(const DocumentInfo& info) {
  if (!PdfDevice::BeginDocument(info)) return false;
  const QString layoutPath = path() + QStringLiteral(".layout");
  // Drops what an earlier document left on this object. A null recording_ is what keeps the other
  // methods on the plain PDF path.
  recording_.reset();
  dump_.reset();
  if (!LayoutsWanted()) {
    QFile::remove(layoutPath);
    return true;
  }
  page_ = std::make_shared<CallLog>();
  recording_ = std::make_unique<RecordingDevice>(page_);
  // SetUnits may have been called before there was a recorder to hear it, so the current units are
  // handed over here.
  recording_->SetUnits(Units());
  dump_ = std::make_unique<QSaveFile>(layoutPath);
  pagesWritten_ = 0;
  // A layout file that cannot be opened does not stop the PDF; the failure is kept and makes
  // EndDocument return false.
  dumpFailed_ = !dump_->open(QIODevice::WriteOnly);
  return recording_->BeginDocument(info);
}

void LayoutDumpPdf::WriteRecordedPage() {
  const std::vector<LaidPage> pages = LaidPages(*page_);
  // The log is emptied even after a failed write, so it does not grow from page to page. A log
  // that yields no page writes nothing and takes no page number.
  page_->clear();
  if (pages.empty() || dumpFailed_) return;
  dumpFailed_ = dump_->write(PageLayoutText(pages.front(), ++pagesWritten_).toUtf8()) < 0;
}

bool LayoutDumpPdf::EndDocument() {
  const bool written = PdfDevice::EndDocument();
  if (!recording_) return written;
  recording_->EndDocument();
  // No BeginPage follows the last page, so it is written here.
  WriteRecordedPage();
  recording_.reset();
  // The commit is tried only when the PDF was written and no layout write failed, so a new layout
  // is not put beside a PDF that failed.
  const bool dumped = written && !dumpFailed_ && dump_->commit();
  dump_.reset();  // not committed: the file is left as it was
  return written && dumped;
}

bool LayoutDumpPdf::BeginPage(const QSizeF& sizeInPoints) {
  if (!PdfDevice::BeginPage(sizeInPoints)) return false;
  if (!recording_) return true;
  // What is drawn after a page ends still counts to it until the next begins.
  WriteRecordedPage();
  return recording_->BeginPage(sizeInPoints);
}

bool LayoutDumpPdf::EndPage() {
  if (recording_) recording_->EndPage();
  return PdfDevice::EndPage();
}

void LayoutDumpPdf::SetUnits(const DeviceUnits& units) {
  PdfDevice::SetUnits(units);
  if (recording_) recording_->SetUnits(units);
}

void LayoutDumpPdf::DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) {
  PdfDevice::DrawLine(from, to, pen);
  if (recording_) recording_->DrawLine(from, to, pen);
}

void LayoutDumpPdf::DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) {
  PdfDevice::DrawPolyline(points, pen);
  if (recording_) recording_->DrawPolyline(points, pen);
}

void LayoutDumpPdf::DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                                const std::optional<QColor>& fill) {
  PdfDevice::DrawPolygon(points, outline, fill);
  if (recording_) recording_->DrawPolygon(points, outline, fill);
}

void LayoutDumpPdf::DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                             const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  PdfDevice::DrawRect(corner1, corner2, corner, outline, fill);
  if (recording_) recording_->DrawRect(corner1, corner2, corner, outline, fill);
}

void LayoutDumpPdf::DrawEllipse(const QPointF& centre, double radiusX, double radiusY,
                                const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  PdfDevice::DrawEllipse(centre, radiusX, radiusY, outline, fill);
  if (recording_) recording_->DrawEllipse(centre, radiusX, radiusY, outline, fill);
}

void LayoutDumpPdf::DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                             const QColor& colour) {
  PdfDevice::DrawText(at, anchor, font, text, colour);
  if (recording_) recording_->DrawText(at, anchor, font, text, colour);
}

void LayoutDumpPdf::DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) {
  PdfDevice::DrawImage(image, corner1, corner2);
  if (recording_) recording_->DrawImage(image, corner1, corner2);
}
