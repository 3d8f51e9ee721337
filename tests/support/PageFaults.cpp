// The checks of a printed page over its layout record.
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

#include "PageLayout.h"

namespace {

// Whether a segment, thickened to its width, meets a rectangle.
bool RuleMeetsBox(const LaidRule& rule, const QRectF& box) {
  const double half = std::max(rule.width, 0.1) / 2;
  const QRectF area = box.adjusted(-half, -half, half, half);
  const QPointF a = rule.line.p1(), b = rule.line.p2();
  // Clip the segment against the rectangle (Liang-Barsky).
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool IsWhiteInk(const QColor& c) { return c.lightness() > 240; }

// The small marks whose ink takes a quarter of the cell: the upright forms
// of 。，、；： (lower left) and their vertical forms (upper right).
bool IsUprightSmallMark(QChar c) { return QStringView(u"。，、；：").contains(c); }
bool IsVerticalSmallMark(QChar c) { return c.unicode() >= 0xFE10 && c.unicode() <= 0xFE14; }
// The marks that stand in the middle of their cell in a column.
bool IsWholeCellMark(QChar c) { return QStringView(u"！？!?︕︖").contains(c); }
bool IsColumnMark(QChar c) { return IsUprightSmallMark(c) || IsVerticalSmallMark(c) || IsWholeCellMark(c); }

bool IsDigitRun(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[0-9０-９]+$"));
  return digits.match(text).hasMatch();
}

// The wave signs of the simple frame's border belong to the frame.
bool IsFrameWave(const LaidText& t) { return t.text == QStringLiteral("≈"); }

// Where a glyph's ink lies in its cell: a tenth of an em inside it, and for
// the small marks only the quarter they take. A vertical form is set a full
// em wide from the left of its box whatever advance the record gave it.
QRectF InkBox(const LaidText& t) {
  if (t.text.trimmed().isEmpty()) return {};
  const double inset = t.em / 10;
  QRectF box = t.box.adjusted(inset, inset, -inset, -inset);
  if (t.rotation != 0 || t.text.size() != 1) return box;
  const QChar c = t.text.at(0);
  const double half = t.em / 2;
  if (IsUprightSmallMark(c)) return QRectF(t.box.left(), t.box.bottom() - half, half, half);
  if (IsVerticalSmallMark(c)) return QRectF(t.box.left() + half, t.box.top(), half, half);
  if (c.unicode() >= 0xFE15 && c.unicode() <= 0xFE19)
    return QRectF(t.box.left(), t.box.top(), t.em, t.em).adjusted(inset, inset, -inset, -inset);
  return box;
}

QString Describe(const LaidText& t) { return u'"' + t.text + QStringLiteral("\" ") + LaidPoint(t.box.topLeft()); }

// The glyphs of a page as vertical columns see them: each single glyph or
// run of digits with the cell it stands in, and its neighbours above, below
// and beside it on a line.
class Columns {
 public:
  explicit Columns(const LaidPage& page) : texts_(page.texts) {
    for (size_t i = 0; i < texts_.size(); ++i) {
      const LaidText& t = texts_[i];
      const bool single = t.text.toUcs4().size() == 1 && !t.text.trimmed().isEmpty();
      if (t.em > 0 && ((single && t.rotation == 0) || IsDigitRun(t.text))) in_.push_back(i);
    }
    above_.resize(texts_.size());
    below_.resize(texts_.size());
    for (size_t i : in_) {
      above_[i] = Neighbour(i, true);
      below_[i] = Neighbour(i, false);
    }
  }
  const std::vector<size_t>& Glyphs() const { return in_; }

  // The cell of a glyph: its box, a full em wide for a mark of one em.
  QRectF Cell(size_t i) const {
    const LaidText& t = texts_[i];
    if (t.rotation == 0 && t.text.size() == 1 && IsColumnMark(t.text.at(0)))
      return QRectF(t.box.left(), t.box.top(), t.em, t.em);
    return t.box;
  }
  // The glyph above in the same column, no more than an em and a fifth
  // away: the last one whose cell shares half the width of this one's.
  std::optional<size_t> Above(size_t i) const { return above_[i]; }
  std::optional<size_t> Below(size_t i) const { return below_[i]; }
  // A glyph touching this one on its line, left or right.
  bool Beside(size_t i) const {
    const QRectF a = texts_[i].box;
    const double em = texts_[i].em;
    for (size_t j : in_) {
      if (j == i) continue;
      const QRectF b = texts_[j].box;
      if (std::abs(b.top() - a.top()) > 0.15 * em) continue;
      if (std::abs(b.right() - a.left()) <= 0.1 * em || std::abs(b.left() - a.right()) <= 0.1 * em) return true;
    }
    return false;
  }
  // The first glyph of the column a glyph stands in.
  size_t Head(size_t i) const {
    for (int guard = 0; guard < 1000; ++guard) {
      const std::optional<size_t> up = Above(i);
      if (!up) break;
      i = *up;
    }
    return i;
  }
  // The first glyph of the column to the left of the one headed by `head`,
  // starting at about its height.
  std::optional<size_t> NextColumnHead(size_t head) const {
    const QRectF h = Cell(head);
    const double em = texts_[head].em;
    std::optional<size_t> best;
    for (size_t j : in_) {
      const QRectF c = Cell(j);
      if (c.right() > h.left() + 0.1 * em || c.right() < h.left() - 2.5 * em) continue;
      if (std::abs(c.top() - h.top()) > 0.6 * em || Above(j)) continue;
      if (!best || c.right() > Cell(*best).right()) best = j;
    }
    return best;
  }

 private:
  std::optional<size_t> Neighbour(size_t i, bool above) const {
    const LaidText& t = texts_[i];
    const QRectF cell = Cell(i);
    const double em = t.em;
    std::optional<size_t> best;
    double bestEdge = 0;
    for (size_t j : in_) {
      if (j == i) continue;
      const LaidText& o = texts_[j];
      if (std::abs(o.em - em) > 0.3 * std::max(o.em, em)) continue;
      const QRectF other = Cell(j);
      const double shared = std::min(cell.right(), other.right()) - std::max(cell.left(), other.left());
      if (shared < 0.4 * em) continue;
      if (above) {
        if (other.bottom() > cell.top() + 0.5 * em || other.bottom() < cell.top() - 1.2 * em) continue;
        if (!best || other.bottom() > bestEdge) best = j, bestEdge = other.bottom();
      } else {
        if (other.top() < cell.bottom() - 0.5 * em || other.top() > cell.bottom() + 1.2 * em) continue;
        if (!best || other.top() < bestEdge) best = j, bestEdge = other.top();
      }
    }
    return best;
  }

  const std::vector<LaidText>& texts_;
  std::vector<size_t> in_;
  std::vector<std::optional<size_t>> above_, below_;
};

// A mark of a vertical column out of its place: the small marks in the
// upper right of their cell, ！？ in the middle of it. The cell is the
// column's width under the glyph above, a glyph step below it.
void CheckColumnMarks(const LaidPage& page, const Columns& columns, QStringList& faults) {
  for (size_t i : columns.Glyphs()) {
    const LaidText& t = page.texts[i];
    if (t.rotation != 0 || t.text.size() != 1 || !IsColumnMark(t.text.at(0))) continue;
    const std::optional<size_t> above = columns.Above(i);
    if (!above || columns.Beside(i)) continue;
    const QRectF over = columns.Cell(*above);
    double step = over.height();
    if (const std::optional<size_t> second = columns.Above(*above)) {
      const double gap = over.top() - columns.Cell(*second).top();
      if (gap >= 0.9 * t.em && gap <= 2 * t.em) step = gap;
    }
    const QRectF cell(over.left(), over.top() + step, over.width(), t.em);
    const QPointF ink = InkBox(t).center();
    const double slack = 0.05 * t.em;
    const bool placed = IsWholeCellMark(t.text.at(0))
                            ? std::abs(ink.y() - cell.center().y()) <= t.em / 4 &&
                                  std::abs(ink.x() - cell.center().x()) <= t.em / 4
                            : ink.x() >= cell.center().x() - slack && ink.x() <= cell.right() + slack &&
                                  ink.y() <= cell.center().y() + slack && ink.y() >= cell.top() - slack;
    if (!placed)
      faults << QStringLiteral("punctuation out of its cell %1-%2: ")
                    .arg(LaidPoint(cell.topLeft()), LaidPoint(cell.bottomRight())) +
                    Describe(t);
  }
}

// A number cut at the foot of a column and going on at the head of the next.
void CheckDigitRuns(const LaidPage& page, const Columns& columns, QStringList& faults) {
  for (size_t i : columns.Glyphs()) {
    const LaidText& t = page.texts[i];
    if (!IsDigitRun(t.text) || !columns.Above(i) || columns.Below(i)) continue;
    const std::optional<size_t> next = columns.NextColumnHead(columns.Head(i));
    if (next && IsDigitRun(page.texts[*next].text))
      faults << QStringLiteral("digit run split: ") + Describe(t) + QStringLiteral(" | ") + Describe(page.texts[*next]);
  }
}

// The page's frame: the rectangle whose four sides are long rules; none
// when the long rules close no rectangle.
std::optional<QRectF> Frame(const LaidPage& page) {
  constexpr double kLong = 150;
  std::vector<QLineF> across, upright;
  for (const LaidRule& r : page.rules) {
    if (IsWhiteInk(r.colour) || r.line.length() < kLong) continue;
    if (std::abs(r.line.dy()) < 0.5) across.push_back(r.line);
    else if (std::abs(r.line.dx()) < 0.5) upright.push_back(r.line);
  }
  if (across.empty() || upright.empty()) return std::nullopt;
  QRectF bounds;
  for (const auto* lines : {&across, &upright})
    for (const QLineF& l : *lines) bounds |= QRectF(l.p1(), l.p2()).normalized().adjusted(-0.01, -0.01, 0.01, 0.01);
  auto side = [](const std::vector<QLineF>& lines, bool horizontal, double at, double from, double to) {
    for (const QLineF& l : lines) {
      const double where = horizontal ? l.y1() : l.x1();
      const double a = horizontal ? std::min(l.x1(), l.x2()) : std::min(l.y1(), l.y2());
      const double b = horizontal ? std::max(l.x1(), l.x2()) : std::max(l.y1(), l.y2());
      if (std::abs(where - at) <= 1.5 && b - a >= 0.5 * (to - from)) return true;
    }
    return false;
  };
  if (!side(across, true, bounds.top(), bounds.left(), bounds.right()) ||
      !side(across, true, bounds.bottom(), bounds.left(), bounds.right()) ||
      !side(upright, false, bounds.left(), bounds.top(), bounds.bottom()) ||
      !side(upright, false, bounds.right(), bounds.top(), bounds.bottom()))
    return std::nullopt;
  return bounds;
}

// The parts of the frame between its upright rules wide enough to hold a
// page's text (a fold strip is narrower).
std::vector<QRectF> FrameBodies(const LaidPage& page, const QRectF& frame) {
  std::vector<double> xs{frame.left(), frame.right()};
  for (const LaidRule& r : page.rules)
    if (!IsWhiteInk(r.colour) && std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) >= 0.5 * frame.height())
      xs.push_back(r.line.x1());
  std::sort(xs.begin(), xs.end());
  std::vector<QRectF> bodies;
  for (size_t k = 0; k + 1 < xs.size(); ++k)
    if (xs[k + 1] - xs[k] >= 0.25 * frame.width())
      bodies.emplace_back(QPointF(xs[k], frame.top()), QPointF(xs[k + 1], frame.bottom()));
  return bodies;
}

void CheckFrame(const LaidPage& page, const std::vector<QRectF>& ink, QStringList& faults) {
  const std::optional<QRectF> frame = Frame(page);
  if (!frame) return;
  const QRectF within = frame->adjusted(-0.5, -0.5, 0.5, 0.5);
  for (size_t i = 0; i < page.texts.size(); ++i)
    if (!ink[i].isNull() && !IsFrameWave(page.texts[i]) && !within.contains(ink[i]))
      faults << QStringLiteral("outside the frame %1-%2: ").arg(LaidPoint(frame->topLeft()), LaidPoint(frame->bottomRight())) +
                    Describe(page.texts[i]);
  const std::vector<QRectF> bodies = FrameBodies(page, *frame);
  if (bodies.empty()) return;
  for (size_t i = 0; i < page.texts.size(); ++i)
    if (!ink[i].isNull() && !IsFrameWave(page.texts[i]))
      for (const QRectF& body : bodies)
        if (body.contains(ink[i].center())) return;
  faults << QStringLiteral("frame without text %1-%2").arg(LaidPoint(frame->topLeft()), LaidPoint(frame->bottomRight()));
}

QStringList BasicFaults(const LaidPage& page, const std::vector<QRectF>& ink, double shortestRule) {
  QStringList faults;
  const QRectF paper(QPointF(0, 0), page.paper);
  for (size_t i = 0; i < page.texts.size(); ++i) {
    const LaidText& t = page.texts[i];
    if (ink[i].isNull()) continue;
    if (!paper.contains(ink[i])) faults << QStringLiteral("outside the paper: ") + Describe(t);
    for (const LaidRule& r : page.rules)
      if (!IsFrameWave(t) && !IsWhiteInk(r.colour) && r.line.length() >= shortestRule && RuleMeetsBox(r, ink[i]))
        faults << QStringLiteral("on a rule %1-%2: ").arg(LaidPoint(r.line.p1()), LaidPoint(r.line.p2())) + Describe(t);
    for (size_t j = i + 1; j < page.texts.size(); ++j)
      if (!ink[j].isNull() && ink[i].intersects(ink[j]))
        faults << QStringLiteral("overlapping: ") + Describe(t) + QStringLiteral(" and ") + Describe(page.texts[j]);
    // Text on a shape filled in its own colour does not show; the last
    // shape drawn under it before it decides.
    const LaidFill* under = nullptr;
    for (const LaidFill& f : page.fills)
      if (f.order < t.order && f.shape.containsPoint(ink[i].center(), Qt::OddEvenFill)) under = &f;
    if (under && under->colour.rgb() == t.colour.rgb())
      faults << QStringLiteral("invisible on its %1 ground: ").arg(t.colour.name()) + Describe(t);
  }
  for (const LaidRule& r : page.rules) {
    const QRectF reach = paper.adjusted(-0.5, -0.5, 0.5, 0.5);
    if (!reach.contains(r.line.p1()) || !reach.contains(r.line.p2()))
      faults << QStringLiteral("rule outside the paper: %1-%2").arg(LaidPoint(r.line.p1()), LaidPoint(r.line.p2()));
  }
  return faults;
}

std::vector<QRectF> Inks(const LaidPage& page) {
  std::vector<QRectF> ink;
  for (const LaidText& t : page.texts) ink.push_back(InkBox(t));
  return ink;
}

}  // namespace

QStringList LayoutFaults(const LaidPage& page, double shortestRule) {
  return BasicFaults(page, Inks(page), shortestRule);
}

QStringList PageFaults(const LaidPage& page, double shortestRule) {
  const std::vector<QRectF> ink = Inks(page);
  QStringList faults = BasicFaults(page, ink, shortestRule);
  const Columns columns(page);
  CheckColumnMarks(page, columns, faults);
  CheckDigitRuns(page, columns, faults);
  CheckFrame(page, ink, faults);
  return faults;
}

QStringList DocumentFaults(const std::vector<LaidPage>& pages, double shortestRule) {
  QStringList faults;
  for (size_t n = 0; n < pages.size(); ++n)
    for (const QString& fault : PageFaults(pages[n], shortestRule))
      faults << QStringLiteral("page %1: ").arg(n + 1) + fault;
  return faults;
}
