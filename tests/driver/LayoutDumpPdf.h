#pragma once
#include <QSaveFile>
#include <memory>

#include "print/PdfDevice.h"
#include "print/RecordingDevice.h"

// A PDF file that, when the driver is asked for layouts (--layout), also
// writes what was drawn on its pages, in the text form of the page layouts,
// to OUT.pdf.layout: the visual tests compare it beside the picture, and the
// page checks read it. Each page is written out once the next one begins, so
// a book of thousands of pages holds one page's drawing calls at a time; the
// file takes its place when the document ends whole. Without --layout
// nothing is recorded, and a layout left beside the file by an earlier run is
// removed: it would describe another document.
class LayoutDumpPdf : public PdfDevice {
 public:
  explicit LayoutDumpPdf(const QString& path) : PdfDevice(path) {}

  // Whether the PDF files of this process get their layouts (off until set).
  static void WriteLayouts(bool write);
  static bool WritesLayouts();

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
  // Writes the recorded page, if any, to the layout file and forgets its calls.
  void WriteRecordedPage();

  std::shared_ptr<CallLog> page_;                // the calls since the last page was written
  std::unique_ptr<RecordingDevice> recording_;   // null while no layout is recorded
  std::unique_ptr<QSaveFile> dump_;
  int pagesWritten_ = 0;
  bool dumpFailed_ = false;
};
