#include "pages/PaperWatch.h"

#include <algorithm>

#include "print/DrawnBounds.h"
#include "print/PrintRX.h"

namespace {

// Glyph cells may touch the paper's edge by a rounding's width.
constexpr double kPaperSlack = 0.5;

}  // namespace

PaperWatch::PaperWatch(CPrintRX& rx) : rx_(rx), inner_(rx.device()) {
  if (!inner_) return;
  device_.emplace(*this, *inner_);
  rx_.AttachDC(&*device_);
}

PaperWatch::~PaperWatch() {
  // A surface that has since moved to a device of its own keeps it.
  if (device_ && rx_.device() == &*device_) rx_.AttachDC(inner_);
}

bool PaperWatch::Device::BeginPage(const QSizeF& sizeInPoints) {
  ++watch_.page_;
  watch_.paper_ = sizeInPoints;
  watch_.member_.clear();
  return inner_.BeginPage(sizeInPoints);
}

void PaperWatch::Device::DrawText(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                                  const QColor& colour) {
  inner_.DrawText(at, anchor, font, text, colour);
  if (inner_.IsPageOpen()) watch_.TextDrawn(at, anchor, font, text, inner_.Units());
}

void PaperWatch::TextDrawn(const QPointF& at, TextAnchor anchor, const FontStyle& font, const QString& text,
                           const DeviceUnits& units) {
  if (text.trimmed().isEmpty() || !(font.emSize > 0) || !(units.perInch > 0) || paper_.isEmpty()) return;
  // The call as it lies on the page: points, y down.
  const double scale = 72.0 / units.perInch;
  RecordedCall call;
  call.op = QStringLiteral("text");
  call.anchor = anchor;
  call.text = text;
  call.font = font;
  call.font.emSize = font.emSize * scale;
  double x = at.x() * scale, y = at.y() * scale;
  if (units.yUp) y = paper_.height() - y;
  call.points = {QPointF(x, y)};
  const QRectF cells = DrawnBounds(call);
  if (cells.isNull()) return;
  const QRectF paper = QRectF(QPointF(0, 0), paper_).adjusted(-kPaperSlack, -kPaperSlack, kPaperSlack, kPaperSlack);
  if (paper.contains(cells)) return;
  faults_.push_back({page_, member_, text, cells});
}

QStringList PaperWatch::Unplaced() const {
  QStringList names;
  for (const PaperFault& fault : faults_) {
    // A member is named with the first page he leaves; a text drawn before
    // any member of its page (the frame's, a column carried over) by its page.
    const QString one = fault.member.isEmpty() ? QStringLiteral("第%1页").arg(fault.page)
                                               : fault.member + QStringLiteral("（第%1页）").arg(fault.page);
    const QString who = fault.member.isEmpty() ? one : fault.member + QStringLiteral("（");
    if (std::none_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(who); })) names << one;
  }
  return names;
}

QString PaperWatch::Message() const {
  const QStringList names = Unplaced();
  if (names.isEmpty()) return {};
  // A long list is cut: the first few say where to look.
  constexpr int kNamed = 5;
  QString list = names.mid(0, kNamed).join(QStringLiteral("、"));
  if (names.size() > kNamed) list += QStringLiteral("等%1处").arg(names.size());
  return list + QStringLiteral("超出纸张，内容无法排入页面，请修改打印设置！");
}
