#include "print/PipelinedDevice.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "print/CairoDevice.h"
#include "print/RecordedPage.h"

struct PipelinedDevice::Queue {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::unique_ptr<RecordedPage>> pages;  // handed over, not yet written
  std::vector<std::unique_ptr<RecordedPage>> done;  // written, to be kept again
  size_t room = 3;
  // A caller that found no room waits until the writer has taken the
  // pages down to here: woken once for several pages, not for each one.
  size_t resume = 1;
  bool callerWaiting = false;
  bool finishing = false;  // nothing more comes: write what is here, then stop
  bool abandon = false;    // stop at once
  bool failed = false;     // the output refused a page: the writer has stopped
  QString trouble;         // why, as the output said it
};

PipelinedDevice::PipelinedDevice(std::unique_ptr<PageDevice> output, std::unique_ptr<PageDevice> measure,
                                 int pagesAhead)
    : output_(std::move(output)),
      measure_(std::move(measure)),
      kept_(std::make_unique<RecordedPage>()),
      units_(output_->Units()),
      queue_(std::make_unique<Queue>()) {
  queue_->room = static_cast<size_t>(std::max(1, pagesAhead));
  queue_->resume = queue_->room / 2;
  measure_->SetUnits(units_);
}

PipelinedDevice::~PipelinedDevice() { StopWriter(true); }

void PipelinedDevice::StopWriter(bool abandon) {
  if (!writer_.joinable()) return;
  {
    const std::lock_guard lock(queue_->mutex);
    queue_->finishing = true;
    if (abandon) {
      queue_->abandon = true;
      queue_->pages.clear();
    }
  }
  queue_->changed.notify_all();
  writer_.join();
}

void PipelinedDevice::WriterLoop() {
  Queue& q = *queue_;
  // The texts handed to the output, refilled page after page.
  QString text;
  std::unique_ptr<RecordedPage> page;
  for (;;) {
    bool roomMade = false;
    {
      std::unique_lock lock(q.mutex);
      // The page just written goes back with the same hold of the lock that
      // takes the next: one hand-over a page.
      if (page) q.done.push_back(std::move(page));
      q.changed.wait(lock, [&q] { return q.abandon || q.finishing || !q.pages.empty(); });
      if (q.abandon) return;
      if (q.pages.empty()) break;
      page = std::move(q.pages.front());
      q.pages.pop_front();
      roomMade = q.callerWaiting && q.pages.size() <= q.resume;
    }
    // Only a caller that found no room waits to be told of it.
    if (roomMade) q.changed.notify_all();
    if (page->ReplayOn(*output_, text)) continue;
    const QString trouble = output_->WriteTrouble();
    {
      const std::lock_guard lock(q.mutex);
      q.failed = true;
      q.trouble = trouble;
      q.pages.clear();
    }
    q.changed.notify_all();
    return;
  }
  // The document's end is written here, on the thread and heap that read
  // the faces its pages use; the caller then only puts it in place.
  if (output_->FinishOutput()) return;
  const QString trouble = output_->WriteTrouble();
  const std::lock_guard lock(q.mutex);
  q.failed = true;
  q.trouble = trouble;
}

bool PipelinedDevice::HandOver() {
  Queue& q = *queue_;
  std::unique_ptr<RecordedPage> next;
  bool writerIdle = false;
  {
    std::unique_lock lock(q.mutex);
    if (!q.failed && q.pages.size() >= q.room) {
      q.callerWaiting = true;
      q.changed.wait(lock, [&q] { return q.failed || q.pages.size() <= q.resume; });
      q.callerWaiting = false;
    }
    if (q.failed) {
      kept_->Clear();
      return false;
    }
    writerIdle = q.pages.empty();
    q.pages.push_back(std::move(kept_));
    if (!q.done.empty()) {
      next = std::move(q.done.back());
      q.done.pop_back();
    }
  }
  // A writer with pages still to write is not waiting to be woken.
  if (writerIdle) q.changed.notify_all();
  // Cleared here, so what this thread allocated is freed by this thread.
  if (next)
    next->Clear();
  else
    next = std::make_unique<RecordedPage>();
  kept_ = std::move(next);
  return true;
}

bool PipelinedDevice::BeginDocument(const DocumentInfo& info) {
  StopWriter(true);
  kept_->Clear();
  if (!output_->BeginDocument(info)) return false;
  documentOpen_ = true;
  pageOpen_ = false;
  Queue& q = *queue_;
  q.pages.clear();
  q.finishing = q.abandon = q.failed = q.callerWaiting = false;
  q.trouble.clear();
  writer_ = std::thread(&PipelinedDevice::WriterLoop, this);
  return true;
}

bool PipelinedDevice::EndDocument() {
  if (!documentOpen_) return false;
  if (pageOpen_) kept_->EndPage();
  documentOpen_ = pageOpen_ = false;
  // The end itself is made here, once the writer is done.
  if (!kept_->Empty()) HandOver();
  StopWriter(false);
  // The output ends either way (one that failed drops what it wrote); a
  // document with a page refused is not whole.
  const bool ended = output_->EndDocument();
  return ended && !queue_->failed;
}

bool PipelinedDevice::BeginPage(const QSizeF& sizeInPoints) {
  {
    const std::lock_guard lock(queue_->mutex);
    if (queue_->failed) return false;
  }
  if (!documentOpen_ || pageOpen_) return false;
  kept_->BeginPage(sizeInPoints);
  pageOpen_ = true;
  return true;
}

bool PipelinedDevice::EndPage() {
  if (!pageOpen_) return false;
  kept_->EndPage();
  pageOpen_ = false;
  return HandOver();
}

QString PipelinedDevice::OutputFile() const { return output_->OutputFile(); }

QString PipelinedDevice::WriteTrouble() const {
  if (!writer_.joinable()) return output_->WriteTrouble();
  const std::lock_guard lock(queue_->mutex);
  return queue_->trouble;
}

void PipelinedDevice::SetUnits(const DeviceUnits& units) {
  units_ = units;
  measure_->SetUnits(units);
}

void PipelinedDevice::DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) {
  kept_->Line(units_, from, to, pen);
}

void PipelinedDevice::DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) {
  kept_->Polyline(units_, points, pen);
}

void PipelinedDevice::DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                                  const std::optional<QColor>& fill) {
  kept_->Polygon(units_, points, outline, fill);
}

void PipelinedDevice::DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                               const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  kept_->Rect(units_, corner1, corner2, corner, outline, fill);
}

void PipelinedDevice::DrawEllipse(const QPointF& centre, double radiusX, double radiusY,
                                  const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  kept_->Ellipse(units_, centre, radiusX, radiusY, outline, fill);
}

void PipelinedDevice::DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                               const QColor& colour) {
  kept_->Text(units_, at, anchor, font, text, colour);
}

QSizeF PipelinedDevice::TextExtent(const FontStyle& font, const QString& text) {
  return measure_->TextExtent(font, text);
}

std::optional<InkSpan> PipelinedDevice::TextInk(const FontStyle& font, const QString& text) {
  return measure_->TextInk(font, text);
}

void PipelinedDevice::DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) {
  kept_->Image(units_, image, corner1, corner2);
}

namespace {

// Cairo's text measures without an output of its own.
class CairoMeasure : public CairoDevice {
 public:
  bool BeginDocument(const DocumentInfo&) override { return false; }
  bool EndDocument() override { return false; }
  bool IsDocumentOpen() const override { return false; }
  bool BeginPage(const QSizeF&) override { return false; }
  bool EndPage() override { return false; }
  bool IsPageOpen() const override { return false; }
};

}  // namespace

std::unique_ptr<PageDevice> WrittenAlongside(std::unique_ptr<CairoDevice> output) {
  return std::make_unique<PipelinedDevice>(std::move(output), std::make_unique<CairoMeasure>());
}
