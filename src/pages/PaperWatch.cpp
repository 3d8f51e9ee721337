#include "pages/PaperWatch.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "print/DrawnBounds.h"
#include "print/PrintRX.h"

namespace {

// Glyph cells may touch the paper's edge by a rounding's width.
constexpr double kPaperSlack = 0.5;
// A glyph's ink keeps a tenth of an em inside its cell; it may meet the
// frame's rule (half its width) but not cross it.
constexpr double kInkInset = 0.1;
constexpr double kFrameSlack = 1.5;

}  // namespace

namespace {

// The watch each surface draws through: one at a time, so that a run begun
// while an earlier one's watch still lives takes the surface over from it.
std::map<const CPrintRX*, PaperWatch*>& WatchOfSurface() {
  static std::map<const CPrintRX*, PaperWatch*> watches;
  return watches;
}

}  // namespace

PaperWatch::FrameTexts::FrameTexts(const CPrintRX& rx) {
  const auto& watches = WatchOfSurface();
  if (const auto watch = watches.find(&rx); watch != watches.end()) watch_ = watch->second;
  if (!watch_) return;
  page_ = watch_->page_;
  member_ = watch_->member_;
  watch_->member_.clear();
}

PaperWatch::FrameTexts::~FrameTexts() {
  // The watch may have ended with the run, or a new page begun meanwhile.
  const auto& watches = WatchOfSurface();
  if (!watch_ || std::none_of(watches.begin(), watches.end(), [&](const auto& w) { return w.second == watch_; })) return;
  if (watch_->page_ == page_ && watch_->member_.isEmpty()) watch_->member_ = member_;
}

PaperWatch::PaperWatch(CPrintRX& rx) : rx_(rx), inner_(rx.device()) {
  auto& watches = WatchOfSurface();
  if (const auto earlier = watches.find(&rx); earlier != watches.end()) {
    PaperWatch& before = *earlier->second;
    // Drawing on the earlier watch, the surface draws on its device.
    if (before.device_ && inner_ == &*before.device_) inner_ = before.inner_;
    before.device_.reset();
    watches.erase(earlier);
  }
  if (!inner_) return;
  device_.emplace(*this, *inner_);
  rx_.AttachDC(&*device_);
  watches[&rx] = this;
}

PaperWatch::~PaperWatch() {
  auto& watches = WatchOfSurface();
  if (const auto mine = watches.find(&rx_); mine != watches.end() && mine->second == this) watches.erase(mine);
  // A surface that has since moved to a device of its own keeps it.
  if (device_ && rx_.device() == &*device_) rx_.AttachDC(inner_);
}

bool PaperWatch::Device::BeginPage(const QSizeF& sizeInPoints) {
  watch_.PageEnded();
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
  if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); }) || !(font.emSize > 0) ||
      !(units.perInch > 0) || paper_.isEmpty())
    return;
  // The text as it lies on the page: points, y down.
  FontStyle onPage = font;
  onPage.emSize = font.emSize * 72.0 / units.perInch;
  const QRectF cells = TextCellsAt(OnPage(at, units), anchor, onPage, text);
  if (cells.isNull()) return;
  const QRectF paper = QRectF(QPointF(0, 0), paper_).adjusted(-kPaperSlack, -kPaperSlack, kPaperSlack, kPaperSlack);
  if (!paper.contains(cells)) {
    faults_.push_back({page_, member_, text, cells});
    return;
  }
  const double inset = kInkInset * onPage.emSize;
  if (!member_.isEmpty()) memberTexts_.push_back({page_, member_, text, cells.adjusted(inset, inset, -inset, -inset)});
}

QPointF PaperWatch::OnPage(const QPointF& p, const DeviceUnits& units) const {
  const double scale = 72.0 / units.perInch;
  return {p.x() * scale, units.yUp ? paper_.height() - p.y() * scale : p.y() * scale};
}

void PaperWatch::RuleDrawn(const QPointF& from, const QPointF& to, const DeviceUnits& units) {
  if (units.perInch > 0 && !paper_.isEmpty()) rules_.emplace_back(OnPage(from, units), OnPage(to, units));
}

void PaperWatch::PageEnded() {
  // The frame: the rectangle the page's long rules reach, upright ones
  // over half the page's height and level ones over two fifths of its width
  // (a spread's frame spans both its halves). The uprights' ends count as
  // well as the level rules: a frame whose head and foot are rows of signs
  // (the simple frame's waves) has only band rules across it, and its
  // uprights run on past them to its head and foot.
  QRectF reach;
  int uprights = 0, levels = 0;
  for (const QLineF& rule : rules_) {
    const bool upright = std::abs(rule.dx()) < 0.5 && std::abs(rule.dy()) > paper_.height() / 2;
    const bool level = std::abs(rule.dy()) < 0.5 && std::abs(rule.dx()) > paper_.width() * 2 / 5;
    if (!upright && !level) continue;
    uprights += upright ? 1 : 0;
    levels += level ? 1 : 0;
    // A rule's box is a line: widened a little so that the union keeps it.
    reach |= QRectF(rule.p1(), rule.p2()).normalized().adjusted(-0.01, -0.01, 0.01, 0.01);
  }
  if (uprights >= 2 && levels >= 2) {
    const QRectF frame = reach.adjusted(-kFrameSlack, -kFrameSlack, kFrameSlack, kFrameSlack);
    for (const PaperFault& text : memberTexts_)
      if (!frame.contains(text.cells)) faults_.push_back(text);
  }
  rules_.clear();
  memberTexts_.clear();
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
  return list + QStringLiteral("超出纸张或外框，内容无法排入页面，请修改打印设置！");
}
