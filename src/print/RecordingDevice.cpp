/*
 * Appends each call to a log that several devices may share, stamping it with the units in force.
 * Two flags, document open and page open, decide whether begin and end calls are accepted, and a
 * refused call leaves no entry. Drawing calls are logged whether or not a page is open. ReplayCall
 * goes the other way, choosing the device method by the entry's op string, so the strings written
 * by the device methods, tested in Describe and matched in ReplayCall must agree.
 */
#include "print/RecordingDevice.h"

namespace {

// Ten significant digits hide rounding noise: 0.1 + 0.2 prints as 0.3.
QString Number(double v) { return QString::number(v, 'g', 10); }

QString Points(const std::vector<QPointF>& points) {
  QStringList parts;
  for (const QPointF& p : points) parts << Number(p.x()) + u',' + Number(p.y());
  return parts.join(u' ');
}

QString PenText(const Pen& pen) {
  // The enum values index these arrays, so the order here must follow that of the enumerators.
  static const char* caps[] = {"flat", "square", "round"};
  static const char* joins[] = {"miter", "round", "bevel"};
  return QStringLiteral("pen(%1 %2 %3 %4)")
      .arg(Number(pen.width), pen.colour.name(), QLatin1String(caps[int(pen.cap)]),
           QLatin1String(joins[int(pen.join)]));
}

}  // namespace

QString RecordedCall::Describe() const {
  QString out = op;
  if (op == u"begin-page") return out + u' ' + Number(size.width()) + u'x' + Number(size.height());
  // Matches both begin-document and end-document; the title is added only where there is one.
  if (op.endsWith(u"document")) return text.isEmpty() ? out : out + u' ' + text;
  if (op == u"end-page") return out;
  // 72 units to the inch with y upwards gives " @72up"; with y downwards the suffix is left out.
  out += QStringLiteral(" @%1%2").arg(Number(units.perInch), units.yUp ? QStringLiteral("up") : QString());
  if (!points.empty()) out += u' ' + Points(points);
  if (op == u"rect" || op == u"ellipse")
    out += u' ' + Number(size.width()) + u'x' + Number(size.height());
  if (pen) out += u' ' + PenText(*pen);
  if (fill) out += QStringLiteral(" fill(%1)").arg(fill->name());
  if (op == u"text") {
    // Each arg call fills the lowest-numbered markers still left, so the three calls must stay in
    // the order of the numbering.
    out += QStringLiteral(" font(%1 em=%2 scale=%3 weight=%4 rot=%5) %6 %7 \"%8\"")
               .arg(font.face, Number(font.emSize), Number(font.horizontalScale))
               .arg(font.weight)
               .arg(Number(font.rotation),
                    anchor == TextAnchor::Baseline ? QStringLiteral("baseline")
                                                   : QStringLiteral("cell"),
                    colour.name(), text);
  }
  return out;
}

RecordingDevice::RecordingDevice(std::shared_ptr<CallLog> log) : log_(std::move(log)) {}

// The reference points into the shared vector, and the next entry may move its storage. Callers
// fill in the entry at once and do not keep the reference.
RecordedCall& RecordingDevice::Add(const QString& op) {
  RecordedCall call;
  call.op = op;
  call.units = units_;
  log_->push_back(std::move(call));
  return log_->back();
}

bool RecordingDevice::BeginDocument(const DocumentInfo& info) {
  if (failDocuments_) return false;
  RecordedCall& call = Add(QStringLiteral("begin-document"));
  call.text = info.title;
  call.creator = info.creator;
  documentOpen_ = true;
  pageOpen_ = false;
  return true;
}

bool RecordingDevice::EndDocument() {
  if (!documentOpen_) return false;
  // Closing the page first puts its end-page entry ahead of end-document.
  if (pageOpen_) EndPage();
  Add(QStringLiteral("end-document"));
  documentOpen_ = false;
  // A requested failure shows only in the result: the call is logged and the document closed all
  // the same.
  return !failEnd_;
}

bool RecordingDevice::BeginPage(const QSizeF& size) {
  // Pages do not nest and need an open document.
  if (!documentOpen_ || pageOpen_) return false;
  Add(QStringLiteral("begin-page")).size = size;
  pageOpen_ = true;
  return true;
}

bool RecordingDevice::EndPage() {
  if (!pageOpen_) return false;
  Add(QStringLiteral("end-page"));
  pageOpen_ = false;
  return true;
}

void RecordingDevice::DrawLine(const QPointF& from, const QPointF& to, const Pen& pen) {
  RecordedCall& call = Add(QStringLiteral("line"));
  call.points = {from, to};
  call.pen = pen;
}

void RecordingDevice::DrawPolyline(const std::vector<QPointF>& points, const Pen& pen) {
  RecordedCall& call = Add(QStringLiteral("polyline"));
  call.points = points;
  call.pen = pen;
}

void RecordingDevice::DrawPolygon(const std::vector<QPointF>& points,
                                  const std::optional<Pen>& outline,
                                  const std::optional<QColor>& fill) {
  RecordedCall& call = Add(QStringLiteral("polygon"));
  call.points = points;
  call.pen = outline;
  call.fill = fill;
}

void RecordingDevice::DrawRect(const QPointF& corner1, const QPointF& corner2,
                               const QSizeF& corner, const std::optional<Pen>& outline,
                               const std::optional<QColor>& fill) {
  RecordedCall& call = Add(QStringLiteral("rect"));
  call.points = {corner1, corner2};
  // Holds the size of the corners, not of the rectangle, which its two points give.
  call.size = corner;
  call.pen = outline;
  call.fill = fill;
}

void RecordingDevice::DrawEllipse(const QPointF& centre, double radiusX, double radiusY,
                                  const std::optional<Pen>& outline,
                                  const std::optional<QColor>& fill) {
  RecordedCall& call = Add(QStringLiteral("ellipse"));
  call.points = {centre};
  // These are radii, not diameters, and ReplayCall hands them back as such.
  call.size = QSizeF(radiusX, radiusY);
  call.pen = outline;
  call.fill = fill;
}

void RecordingDevice::DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font,
                               const QString& text, const QColor& colour) {
  RecordedCall& call = Add(QStringLiteral("text"));
  call.points = {at};
  call.anchor = anchor;
  call.font = font;
  call.text = text;
  call.colour = colour;
}

// The range ending at U+FF60 leaves out the half-width katakana that follow it, which therefore
// count half an em. The last range takes in the supplementary ideographic planes, which is why the
// parameter is a whole code point and not a UTF-16 unit.
bool RecordingDevice::IsFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

QSizeF RecordingDevice::TextExtent(const FontStyle& font, const QString& text) { return MeasureText(font, text); }

QSizeF RecordingDevice::MeasureText(const FontStyle& font, const QString& text) {
  // Written as a negation so that a NaN size also gives an empty extent.
  if (!(font.emSize > 0)) return {0, 0};
  double ems = 0;
  // Character by character, a surrogate pair one character; a lone
  // surrogate counts as the half-width character it stands in for.
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t c = text[i].unicode();
    // The bound is tested before the next unit is read, so a high surrogate at the very end is
    // counted alone.
    if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    ems += IsFullWidth(c) ? 1.0 : 0.5;
  }
  // "A中" at em size 10 and scale 1 is 0.5 + 1 = 1.5 ems, so 15 wide and 10 high. The scale changes
  // the width only.
  return {ems * font.emSize * font.horizontalScale, font.emSize};
}

void RecordingDevice::DrawImage(const QImage& image, const QPointF& corner1,
                                const QPointF& corner2) {
  RecordedCall& call = Add(QStringLiteral("image"));
  call.points = {corner1, corner2};
  // The pixel size is logged even when the pixels are not kept.
  call.size = image.size();
  if (keepImages_) call.image = image;
}

// Document and page calls return the device's own answer before units are touched. The drawing
// branches rely on the points and pen that the matching Draw method stored: line and polyline
// dereference the pen without a test, so a hand-built entry must set it.
bool ReplayCall(const RecordedCall& call, PageDevice& device) {
  const QString& op = call.op;
  if (op == u"begin-document") return device.BeginDocument(DocumentInfo{call.text, call.creator});
  if (op == u"end-document") return device.EndDocument();
  if (op == u"begin-page") return device.BeginPage(call.size);
  if (op == u"end-page") return device.EndPage();
  // Entries carry their own units, so each is drawn rightly whatever came before; the comparison
  // spares the device repeated settings.
  if (device.Units() != call.units) device.SetUnits(call.units);
  if (op == u"text") device.DrawText(call.points.front(), call.anchor, call.font, call.text, call.colour);
  else if (op == u"line") device.DrawLine(call.points[0], call.points[1], *call.pen);
  else if (op == u"polyline") device.DrawPolyline(call.points, *call.pen);
  else if (op == u"polygon") device.DrawPolygon(call.points, call.pen, call.fill);
  else if (op == u"rect") device.DrawRect(call.points[0], call.points[1], call.size, call.pen, call.fill);
  else if (op == u"ellipse")
    device.DrawEllipse(call.points.front(), call.size.width(), call.size.height(), call.pen, call.fill);
  else if (op == u"image" && !call.image.isNull()) device.DrawImage(call.image, call.points[0], call.points[1]);
  // Drawing calls report no result, so they count as done, as does an image whose pixels were not
  // kept.
  return true;
}

