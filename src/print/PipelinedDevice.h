#pragma once
#include <memory>
#include <thread>

#include "print/PageDevice.h"

class CairoDevice;
class RecordedPage;

// Writes a document's pages on a thread of its own while the caller lays out
// the next ones. Each page's calls are kept as a recording keeps them and,
// when the page ends, handed to a writer thread that makes them again on the
// output, in the same order and units; the caller runs at most a few pages
// ahead, so memory stays small. What the caller asks of the device is
// answered on its own thread: units, whether a document or page is open, and
// text extents, by a measuring device that measures as the output does.
//
// The caller runs ahead until the pages handed over fill the room, and then
// waits until the writer has taken half of them: it is woken once for
// several pages, not for each one. The document begins and ends on the
// caller's thread (the output file made, a finished printer job handed on
// there); what the output writes at the end (a PDF's font subsets) is
// written by the writer after the last page (PageDevice::FinishOutput), on
// the thread whose heap already holds the faces the pages were drawn in.
// A page the output fails to write ends the writer: the next page the caller
// begins is refused, and WriteTrouble says why, as the output itself would.
// A device destroyed with its document unfinished stops the writer and drops
// the output unfinished.
class PipelinedDevice : public PageDevice {
 public:
  PipelinedDevice(std::unique_ptr<PageDevice> output, std::unique_ptr<PageDevice> measure, int pagesAhead = 8);
  ~PipelinedDevice() override;
  PipelinedDevice(const PipelinedDevice&) = delete;
  PipelinedDevice& operator=(const PipelinedDevice&) = delete;

  bool BeginDocument(const DocumentInfo& info) override;
  bool EndDocument() override;
  bool IsDocumentOpen() const override { return documentOpen_; }
  bool BeginPage(const QSizeF& sizeInPoints) override;
  bool EndPage() override;
  bool IsPageOpen() const override { return pageOpen_; }
  QString WriteTrouble() const override;
  QString OutputFile() const override;

  void SetUnits(const DeviceUnits& units) override;
  DeviceUnits Units() const override { return units_; }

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
  QSizeF TextExtent(const FontStyle& font, const QString& text) override;
  std::optional<InkSpan> TextInk(const FontStyle& font, const QString& text) override;
  void DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) override;

 private:
  struct Queue;
  void WriterLoop();
  // Hands the calls kept so far to the writer, waiting for room, and takes
  // a page the writer is done with to keep the next; false when the writer
  // has failed (the calls are dropped).
  bool HandOver();
  // Tells the writer to stop (after the pages handed over, or at once) and waits for it.
  void StopWriter(bool abandon);

  std::unique_ptr<PageDevice> output_;  // touched by the writer while it runs
  std::unique_ptr<PageDevice> measure_;
  std::unique_ptr<RecordedPage> kept_;  // the calls not yet handed over
  DeviceUnits units_;
  bool documentOpen_ = false;
  bool pageOpen_ = false;
  std::unique_ptr<Queue> queue_;
  std::thread writer_;
};

// A cairo output (a PDF file, a printer's job) written on a thread of its
// own, its text measured by cairo on the caller's thread.
std::unique_ptr<PageDevice> WrittenAlongside(std::unique_ptr<CairoDevice> output);

