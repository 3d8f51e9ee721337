#include "print/PipelinedDevice.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "print/CairoDevice.h"

struct PipelinedDevice::Queue {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<CallLog> pages;  // handed over, not yet written
  size_t room = 3;
  bool finishing = false;  // nothing more comes: write what is here, then stop
  bool abandon = false;    // stop at once
  bool failed = false;     // the output refused a page: the writer has stopped
  QString trouble;         // why, as the output said it
};

PipelinedDevice::PipelinedDevice(std::unique_ptr<PageDevice> output, std::unique_ptr<PageDevice> measure,
                                 int pagesAhead)
    : output_(std::move(output)),
      measure_(std::move(measure)),
      kept_(std::make_shared<CallLog>()),
      recorder_(kept_),
      queue_(std::make_unique<Queue>()) {
  queue_->room = static_cast<size_t>(std::max(1, pagesAhead));
  recorder_.KeepImages(true);
  recorder_.SetUnits(output_->Units());
  measure_->SetUnits(output_->Units());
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
  for (;;) {
    CallLog page;
    {
      std::unique_lock lock(q.mutex);
      q.changed.wait(lock, [&q] { return q.abandon || q.finishing || !q.pages.empty(); });
      if (q.abandon || q.pages.empty()) return;
      page = std::move(q.pages.front());
      q.pages.pop_front();
    }
    q.changed.notify_all();
    if (ReplayCalls(page, *output_)) continue;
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
}

bool PipelinedDevice::HandOver() {
  Queue& q = *queue_;
  CallLog page = std::move(*kept_);
  kept_->clear();
  {
    std::unique_lock lock(q.mutex);
    q.changed.wait(lock, [&q] { return q.failed || q.pages.size() < q.room; });
    if (q.failed) return false;
    q.pages.push_back(std::move(page));
  }
  q.changed.notify_all();
  return true;
}

bool PipelinedDevice::BeginDocument(const DocumentInfo& info) {
  StopWriter(true);
  kept_->clear();
  if (!output_->BeginDocument(info)) return false;
  recorder_.BeginDocument(info);
  kept_->clear();  // begun already, on the output itself
  Queue& q = *queue_;
  q.pages.clear();
  q.finishing = q.abandon = q.failed = false;
  q.trouble.clear();
  writer_ = std::thread(&PipelinedDevice::WriterLoop, this);
  return true;
}

bool PipelinedDevice::EndDocument() {
  if (!recorder_.IsDocumentOpen()) return false;
  recorder_.EndDocument();
  kept_->pop_back();  // the end itself is made here, once the writer is done
  if (!kept_->empty()) HandOver();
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
  return recorder_.BeginPage(sizeInPoints);
}

bool PipelinedDevice::EndPage() { return recorder_.EndPage() && HandOver(); }

QString PipelinedDevice::WriteTrouble() const {
  if (!writer_.joinable()) return output_->WriteTrouble();
  const std::lock_guard lock(queue_->mutex);
  return queue_->trouble;
}

void PipelinedDevice::SetUnits(const DeviceUnits& units) {
  recorder_.SetUnits(units);
  measure_->SetUnits(units);
}

void PipelinedDevice::DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) {
  recorder_.DrawLine(from, to, pen);
}

void PipelinedDevice::DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) {
  recorder_.DrawPolyline(points, pen);
}

void PipelinedDevice::DrawPolygon(const std::vector<QPointF>& points, const std::optional<Pen>& outline,
                                  const std::optional<QColor>& fill) {
  recorder_.DrawPolygon(points, outline, fill);
}

void PipelinedDevice::DrawRect(const QPointF& corner1, const QPointF& corner2, const QSizeF& corner,
                               const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  recorder_.DrawRect(corner1, corner2, corner, outline, fill);
}

void PipelinedDevice::DrawEllipse(const QPointF& centre, double radiusX, double radiusY,
                                  const std::optional<Pen>& outline, const std::optional<QColor>& fill) {
  recorder_.DrawEllipse(centre, radiusX, radiusY, outline, fill);
}

void PipelinedDevice::DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                               const QColor& colour) {
  recorder_.DrawText(at, anchor, font, text, colour);
}

QSizeF PipelinedDevice::TextExtent(const FontStyle& font, const QString& text) {
  return measure_->TextExtent(font, text);
}

void PipelinedDevice::DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) {
  recorder_.DrawImage(image, corner1, corner2);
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
