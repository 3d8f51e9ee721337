#pragma once
#include <QStringList>
#include <memory>

#include "print/PageDevice.h"

// One call that reached a recording device, with its numbers as the caller
// gave them (in the units in force, also recorded).
struct RecordedCall {
  QString op;  // begin-document, end-document, begin-page, end-page, line, polyline,
               // polygon, rect, ellipse, text, image
  DeviceUnits units;
  std::vector<QPointF> points;  // the ends, vertices, corners, centre or text anchor
  QSizeF size;                  // page size, rect corner size, ellipse radii
  std::optional<Pen> pen;
  std::optional<QColor> fill;
  FontStyle font;
  TextAnchor anchor = TextAnchor::Baseline;
  QString text;  // the text drawn, or the document title
  QString creator;  // begin-document: the document's creator
  QColor colour;
  QImage image;  // an image's pixels, when the recording keeps them
  // A one-line description, for failure output and quick comparisons.
  QString Describe() const;
};

using CallLog = std::vector<RecordedCall>;

// Makes one logged call again on `device`; false when the device refused a
// document or page it began or ended.
bool ReplayCall(const RecordedCall& call, PageDevice& device);

// A device for tests: draws nothing and logs every call. Text is measured by
// the layout rule: a full-width character (CJK, full-width forms) is one em
// wide times the horizontal scale, any other character half that.
class RecordingDevice : public PageDevice {
 public:
  // Several devices (one per document) can log into one shared log.
  explicit RecordingDevice(std::shared_ptr<CallLog> log = std::make_shared<CallLog>());

  const CallLog& log() const { return *log_; }
  std::shared_ptr<CallLog> shared_log() const { return log_; }
  // Makes BeginDocument fail, as a file that cannot be created does.
  void FailDocuments(bool fail) { failDocuments_ = fail; }
  // Makes EndDocument fail, as an output that cannot be written does.
  void FailEndDocument(bool fail) { failEnd_ = fail; }
  // Keeps the pixels of the images drawn, so that a replay draws them too.
  void KeepImages(bool keep) { keepImages_ = keep; }

  bool BeginDocument(const DocumentInfo& info) override;
  bool EndDocument() override;
  bool IsDocumentOpen() const override { return documentOpen_; }
  bool BeginPage(const QSizeF& sizeInPoints) override;
  bool EndPage() override;
  bool IsPageOpen() const override { return pageOpen_; }
  void SetUnits(const DeviceUnits& units) override { units_ = units; }
  DeviceUnits Units() const override { return units_; }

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
  void DrawImage(const QImage& image, const QPointF& corner1, const QPointF& corner2) override;

  // True for the characters the layout rule counts one em wide.
  static bool IsFullWidth(char32_t c);
  // The extent of `text` by the layout rule, as TextExtent measures it.
  static QSizeF MeasureText(const FontStyle& font, const QString& text);

 private:
  RecordedCall& Add(const QString& op);

  std::shared_ptr<CallLog> log_;
  DeviceUnits units_;
  bool documentOpen_ = false;
  bool pageOpen_ = false;
  bool failDocuments_ = false;
  bool failEnd_ = false;
  bool keepImages_ = false;
};
