// The checks of a printed page over its layout record.
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <cmath>
#include <functional>
#include <optional>

#include "PageLayout.h"

namespace {

// Where a segment, thickened to its width, crosses a rectangle: the
// stretch of it (fractions of its length from its first end) inside; none
// when it misses.
std::optional<std::pair<double, double>> RuleStretchInBox(const LaidRule& rule, const QRectF& box) {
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
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return std::nullopt;
  }
  return std::make_pair(t0, t1);
}

bool IsWhiteInk(const QColor& c) { return c.lightness() > 240; }

// A frame erases a rule where it opens a column across it (the A3 books'
// branch column, a generation header) by drawing a white line along it,
// at least as wide, afterwards: the stretch [from, to] of the rule (as
// fractions of its length) is no ink when one such line covers it.
bool ErasedStretch(const LaidRule& rule, double from, double to, const std::vector<LaidRule>& rules) {
  const double length = rule.line.length();
  if (length <= 0) return false;
  const QPointF a = rule.line.p1();
  const QPointF along = (rule.line.p2() - a) / length;
  const auto offset = [&](QPointF p) { return std::abs(along.x() * (p.y() - a.y()) - along.y() * (p.x() - a.x())); };
  const auto at = [&](QPointF p) { return QPointF::dotProduct(p - a, along); };
  for (const LaidRule& white : rules) {
    if (!IsWhiteInk(white.colour) || white.order <= rule.order || white.width < rule.width) continue;
    const double slack = (white.width - rule.width) / 2 + 0.01;
    if (offset(white.line.p1()) > slack || offset(white.line.p2()) > slack) continue;
    const double s1 = at(white.line.p1()), s2 = at(white.line.p2());
    if (std::min(s1, s2) <= from * length + 0.01 && std::max(s1, s2) >= to * length - 0.01) return true;
  }
  return false;
}

// Whether a rule's ink (what no white line erased) meets a glyph's box.
bool RuleInkMeetsBox(const LaidRule& rule, const QRectF& box, const std::vector<LaidRule>& rules) {
  const auto stretch = RuleStretchInBox(rule, box);
  return stretch && !ErasedStretch(rule, stretch->first, stretch->second, rules);
}

// The small marks whose ink takes a quarter of the cell: the upright forms
// of 。，、；： (lower left) and their vertical forms (upper right).
bool IsUprightSmallMark(QChar c) { return QStringView(u"。，、；：").contains(c); }
bool IsVerticalSmallMark(QChar c) { return c.unicode() >= 0xFE10 && c.unicode() <= 0xFE14; }
// The marks that stand in the middle of their cell in a column.
bool IsWholeCellMark(QChar c) { return QStringView(u"！？!?︕︖").contains(c); }
// ：； in either form ink the middle of their cell's height: the upright
// forms at its left, the vertical forms (︓︔) about its centre.
bool IsMiddleMark(QChar c) { return QStringView(u"：；︓︔").contains(c); }
bool IsColumnMark(QChar c) { return IsUprightSmallMark(c) || IsVerticalSmallMark(c) || IsWholeCellMark(c); }

// A drawn piece of a number: digits, or the signs a number holds inside it
// (3.5, 0594-2681357, 10:30, 2024/3/5), drawn alone or with its digits.
bool IsDigitRun(const QString& text) {
  static const QRegularExpression piece(QStringLiteral("^[0-9０-９.\\-:/．－：／]+$"));
  return piece.match(text).hasMatch();
}
// Whether the pieces drawn one after another make one number: digits with
// the signs between them (a sign at either end belongs to the text beside).
bool IsWholeNumber(const QString& text) {
  static const QRegularExpression number(
      QStringLiteral("^[0-9０-９]+(?:[.\\-:/．－：／][0-9０-９]+)*$"));
  return number.match(text).hasMatch();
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
  // A bracket turned to lie along a column inks the middle half of its
  // length, a thin arc in its advance. A full-width one stands at the
  // inner side of its cell: turned a quarter clockwise down a column, an
  // opening bracket inks the lower half of its length, a closing one the
  // upper half (the other way round when turned counter-clockwise). Its
  // length is its advance, its width across the column its em: a face
  // drawn narrower than its em (a horizontal scale below one) leaves the
  // box wider than long, the ink still where the turn put it.
  if (t.rotation != 0 && t.text.size() == 1 && QStringView(u"（）《》【】「」『』〔〕()").contains(t.text.at(0))) {
    const QChar c = t.text.at(0);
    const bool down = std::abs(t.rotation - 270) < 1 || std::abs(t.rotation + 90) < 1;
    const bool up = std::abs(t.rotation - 90) < 1 || std::abs(t.rotation + 270) < 1;
    const double length = t.box.height() / std::min(1.0, std::max(t.scale, 0.01));
    // (The record keeps the scale to the hundredth: 0.895 reads 0.90.)
    if (length >= 0.97 * t.box.width() && (down || up) && c != u'(' && c != u')') {
      const bool opening = QStringView(u"（《【「『〔").contains(c);
      return opening == down ? box.adjusted(0, box.height() / 2, 0, 0) : box.adjusted(0, 0, 0, -box.height() / 2);
    }
    if (box.height() >= box.width()) return box.adjusted(0, box.height() / 4, 0, -box.height() / 4);
    return box.adjusted(box.width() / 4, 0, -box.width() / 4, 0);
  }
  if (t.rotation != 0 || t.text.size() != 1) return box;
  const QChar c = t.text.at(0);
  // An upright square bracket's stroke runs from the top of its cell to an
  // eighth of an em below its foot.
  if (QStringView(u"[]［］").contains(c)) return QRectF(box.left(), t.box.top(), box.width(), t.box.height() + t.em / 8);
  // The thin Latin signs ink a narrow stroke at the left of the half place
  // the record gives every single-byte glyph: a word set at its letters' own
  // widths ("John's") draws the next letter inside that place.
  if (QStringView(u"'`.,:;!|").contains(c)) return QRectF(t.box.left() + t.em / 20, box.top(), t.em / 5, box.height());
  const double half = t.em / 2;
  // A mark set narrower than its em (a face drawn at a horizontal scale
  // below one, as the page index's 黑体 is) inks that much less across.
  const double across = half * std::min(1.0, t.scale);
  if (IsMiddleMark(c))
    return QRectF(t.box.left() + (IsVerticalSmallMark(c) ? across / 2 : 0), t.box.top() + half / 2, across, half);
  if (IsUprightSmallMark(c)) return QRectF(t.box.left(), t.box.bottom() - half, across, half);
  if (IsVerticalSmallMark(c)) return QRectF(t.box.left() + across, t.box.top(), across, half);
  if (c.unicode() >= 0xFE15 && c.unicode() <= 0xFE19)
    return QRectF(t.box.left(), t.box.top(), t.em, t.em).adjusted(inset, inset, -inset, -inset);
  return box;
}

QString Describe(const LaidText& t) { return u'"' + t.text + QStringLiteral("\" ") + LaidPoint(t.box.topLeft()); }

bool IsMarkGlyph(const LaidText& t) { return t.rotation == 0 && t.text.size() == 1 && IsColumnMark(t.text.at(0)); }

// The cell a glyph stands in: its box, a full em wide for a mark, a full em
// high about its middle for a glyph turned into the column (a digit or a
// dash takes half an em of the column's length).
QRectF CellOf(const LaidText& t) {
  if (IsMarkGlyph(t)) return QRectF(t.box.left(), t.box.top(), t.em, t.em);
  if (t.rotation != 0 && t.box.height() < 0.9 * t.em)
    return QRectF(t.box.left(), t.box.center().y() - t.em / 2, t.box.width(), t.em);
  return t.box;
}

// The page's texts in the order they were drawn, blanks left out: a
// column's glyphs are drawn one after another from its head to its foot,
// a line's from left to right, so the glyph drawn before another tells
// whether it stands in a column or on a line.
std::vector<const LaidText*> DrawnGlyphs(const LaidPage& page) {
  std::vector<const LaidText*> drawn;
  for (const LaidText& t : page.texts)
    if (t.em > 0 && !t.text.trimmed().isEmpty()) drawn.push_back(&t);
  std::stable_sort(drawn.begin(), drawn.end(), [](const LaidText* a, const LaidText* b) { return a->order < b->order; });
  return drawn;
}

// Whether two glyphs are set alike, as glyphs of one text are: one face,
// weight and size (a name set in its own weight above a text, however near
// its size, is another text).
bool SetAlike(const LaidText& a, const LaidText& b) {
  return a.face == b.face && a.weight == b.weight && std::abs(a.em - b.em) <= 0.05 * b.em;
}

// The widest gap between two glyphs of one column, in ems of the lower.
constexpr double kColumnGapEms = 1.2;

// Whether `upper` stands right above `lower` in one column: half the width
// shared, and no more than an em and a fifth between them. A mark is moved
// right within its column, never left: its column starts at its left or
// before.
bool StandsAbove(const LaidText& upper, const LaidText& lower) {
  const QRectF a = CellOf(upper), b = CellOf(lower);
  const double em = lower.em;
  if (std::abs(upper.em - em) > 0.3 * std::max(upper.em, em)) return false;
  const double shared = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
  if (shared < 0.4 * em) return false;
  if (IsMarkGlyph(lower) && a.left() > b.left() + 0.1 * em) return false;
  return a.bottom() <= b.top() + 0.5 * em && a.bottom() >= b.top() - kColumnGapEms * em;
}

// Whether `gap`, from one glyph cell's top to the next one's, is a glyph
// step of a column of glyphs `em` high: about a glyph at the least, at the
// most a glyph and the widest gap read as one column's (a small body under
// a wide 字间距 steps its glyphs more than two of their ems apart).
bool IsColumnStep(double gap, double em) { return gap >= 0.9 * em && gap <= (1 + kColumnGapEms) * em; }

// A mark of a vertical column out of its place: the small marks in the
// upper right of their cell, ！？ in the middle of it. The cell is the
// column's width under the glyph drawn before it, a glyph step below that
// (the step read from the glyphs above or, at a column's head, below).
bool BeginsNextLine(const std::vector<const LaidText*>& drawn, size_t lastAt, const LaidText& next);

// Whether two glyphs of a column are of one text of glyphs `em` high, a
// glyph step apart: set alike at that size, or an upright glyph of it and
// a digit turned into the column in a smaller face, which takes one of its
// cells (a column of a date, 年1月9, shows its step no other way).
bool OfOneColumnText(const LaidText& upper, const LaidText& lower, double em) {
  const auto atEm = [em](const LaidText& t) { return std::abs(t.em - em) <= 0.05 * em; };
  const auto upright = [&](const LaidText& t) { return atEm(t) && t.rotation == 0; };
  const auto turned = [em](const LaidText& t) { return t.rotation != 0 && t.em < 0.95 * em; };
  if (atEm(upper) && atEm(lower)) return SetAlike(upper, lower);
  return (upright(upper) && turned(lower)) || (turned(upper) && upright(lower));
}

// Whether a rule's ink runs between two glyph cells, one above the other,
// across the width they share: a cell's rule parts a name from the text
// under it, set alike as they may be.
bool RuleParts(const QRectF& upper, const QRectF& lower, const std::vector<LaidRule>& rules) {
  const QRectF gap = QRectF(QPointF(std::max(upper.left(), lower.left()), upper.bottom()),
                            QPointF(std::min(upper.right(), lower.right()), lower.top()))
                         .normalized();
  return std::any_of(rules.begin(), rules.end(), [&](const LaidRule& r) {
    return !IsWhiteInk(r.colour) && RuleInkMeetsBox(r, gap, rules);
  });
}

// The glyph step of the page's columns of glyphs of `em`: the step met
// most often between two glyphs of one text in one column (neither a
// mark, no rule between them), within the steps a column's glyphs are
// read at; 0 where no column shows one.
double PageColumnStep(const std::vector<const LaidText*>& drawn, const std::vector<LaidRule>& rules, double em) {
  std::map<long, int> seen;
  for (size_t k = 1; k < drawn.size(); ++k) {
    const LaidText &upper = *drawn[k - 1], &lower = *drawn[k];
    if (IsMarkGlyph(upper) || IsMarkGlyph(lower) || !OfOneColumnText(upper, lower, em) || !StandsAbove(upper, lower) ||
        RuleParts(CellOf(upper), CellOf(lower), rules))
      continue;
    const double gap = CellOf(lower).top() - CellOf(upper).top();
    if (IsColumnStep(gap, em)) ++seen[std::lround(gap * 100)];
  }
  const auto most = std::max_element(seen.begin(), seen.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  return most == seen.end() ? 0 : most->first / 100.0;
}

// The glyph step of a document's columns of glyphs of an em, where a page
// shows none of its own; 0 where no page of it shows one.
using DocumentStep = std::function<double(double em)>;

void CheckColumnMarks(const std::vector<const LaidText*>& drawn, const std::vector<LaidRule>& rules,
                      QStringList& faults, const DocumentStep& documentStep = {}) {
  for (size_t k = 1; k < drawn.size(); ++k) {
    const LaidText& t = *drawn[k];
    // A mark that begins a line of text is no column's (LineHeadFaults
    // names it).
    if (!IsMarkGlyph(t) || !StandsAbove(*drawn[k - 1], t) || BeginsNextLine(drawn, k - 1, t)) continue;
    const QRectF over = CellOf(*drawn[k - 1]);
    // A digit turned into the column takes a cell of the column's glyphs,
    // not of its own smaller face.
    double step = std::max(over.height(), drawn[k - 1]->rotation != 0 ? t.em : 0.0);
    // The step between the two glyphs above it, when they are of one text
    // (a name above a text, set larger, in its own weight or in a cell of
    // its own, is not) and the upper one upright (a digit turned into the
    // column takes half a step).
    bool stepped = false;
    if (k >= 2 && drawn[k - 2]->rotation == 0 && StandsAbove(*drawn[k - 2], *drawn[k - 1]) &&
        SetAlike(*drawn[k - 2], *drawn[k - 1]) && !RuleParts(CellOf(*drawn[k - 2]), over, rules)) {
      const double gap = over.top() - CellOf(*drawn[k - 2]).top();
      if (IsColumnStep(gap, t.em)) step = gap, stepped = true;
    }
    // At a column's head no glyph above tells the step (a wide 字间距 sets
    // the glyphs further apart than their em): the glyph of the text below
    // the mark, two steps under the one above it, tells it.
    // A digit turned into the text below, of a smaller face, still takes
    // one of its cells.
    const auto ofOneText = [](const LaidText& below, const LaidText& mark) {
      return std::abs(below.em - mark.em) <= 0.05 * mark.em || (below.rotation != 0 && below.em < mark.em);
    };
    if (!stepped && k + 1 < drawn.size() && !IsMarkGlyph(*drawn[k + 1]) && StandsAbove(t, *drawn[k + 1]) &&
        ofOneText(*drawn[k + 1], t)) {
      const double gap = (CellOf(*drawn[k + 1]).top() - over.top()) / 2;
      if (IsColumnStep(gap, t.em)) step = gap, stepped = true;
    }
    const QPointF ink = InkBox(t).center();
    const double slack = 0.05 * t.em;
    const QChar c = t.text.at(0);
    const auto placedBelow = [&](double by) {
      const QRectF cell(over.left(), over.top() + by, over.width(), t.em);
      return IsWholeCellMark(c) ? std::abs(ink.y() - cell.center().y()) <= t.em / 4 &&
                                      std::abs(ink.x() - cell.center().x()) <= t.em / 4
             : IsMiddleMark(c) ? std::abs(ink.y() - cell.center().y()) <= t.em / 4 + slack &&
                                     ink.x() >= cell.center().x() - slack && ink.x() <= cell.right() + slack
                               : ink.x() >= cell.center().x() - slack && ink.x() <= cell.right() + slack &&
                                     ink.y() <= cell.center().y() + slack;
    };
    // A text of one glyph and its mark (a column's "三。") shows no step of
    // its own: the step the page's columns of its glyphs take tells it, or
    // on a page holding nothing else (the last glyph of a text carried
    // over) the step the book's other pages take.
    double pageStep = stepped ? 0 : PageColumnStep(drawn, rules, t.em);
    if (!stepped && pageStep == 0 && documentStep) pageStep = documentStep(t.em);
    const bool placed = placedBelow(step) || (pageStep > 0 && placedBelow(pageStep));
    const QRectF cell(over.left(), over.top() + step, over.width(), t.em);
    if (!placed)
      faults << QStringLiteral("punctuation out of its cell %1-%2: ")
                    .arg(LaidPoint(cell.topLeft()), LaidPoint(cell.bottomRight())) +
                    Describe(t);
  }
}

// The opening brackets and quotation marks, in every form a column sets
// them (full-width, ASCII, the vertical presentation forms).
bool IsOpeningMark(const QString& text) {
  return text.size() == 1 && QStringView(u"（《【『「“‘〔〈〖(︵︷︹︻︽︿﹁﹃").contains(text.at(0));
}

// Whether `next` follows `t` on its line: upright glyphs, level, `next`
// right after `t`.
bool BesideOnItsLine(const LaidText& t, const LaidText& next) {
  return t.rotation == 0 && next.rotation == 0 && std::abs(next.box.top() - t.box.top()) < 0.2 * t.em &&
         next.box.left() >= t.box.left() + 0.5 * t.em && next.box.left() - t.box.right() < 0.5 * t.em;
}

// Whether a mark stands in the cell between two glyphs of one column: the
// glyphs set alike, the lower two glyph steps under the upper, the mark's
// middle between them. A small body under a wide 字间距 steps its glyphs
// far apart, and a turned bracket in a smaller face leaves more than a
// column's gap to the glyph it opens, yet stands in its own cell of the
// column all the same.
// `cells`: the glyph steps from the upper glyph to the lower, two for one
// mark between them, three where a closing bracket stands in a cell of its
// own before the opening one ("河】《林").
bool InCellBetween(const LaidText& upper, const LaidText& mark, const LaidText& lower, int cells = 2) {
  if (!SetAlike(upper, lower)) return false;
  const QRectF a = CellOf(upper), b = CellOf(lower);
  if (std::min(a.right(), b.right()) - std::max(a.left(), b.left()) < 0.4 * lower.em) return false;
  if (!IsColumnStep((b.top() - a.top()) / cells, lower.em)) return false;
  const double middle = mark.box.center().y();
  return middle > a.bottom() && middle < b.top();
}

bool IsClosingBracketGlyph(const LaidText& t);

// A column that ends with an opening bracket: the bracket stands under a
// glyph of its column and the glyph drawn next does not stand under it, so
// the bracket is parted from what it opens (the next column, or the next
// page, begins with that).
void CheckColumnEnds(const std::vector<const LaidText*>& drawn, QStringList& faults) {
  for (size_t k = 1; k < drawn.size(); ++k) {
    const LaidText& t = *drawn[k];
    if (!IsOpeningMark(t.text)) continue;
    // A bracket turned along the column may be drawn longer than an em and
    // reach into the cells beside it: its row is an em about its middle.
    LaidText row = t;
    if (t.rotation != 0) row.box = QRectF(t.box.left(), t.box.center().y() - t.em / 2, t.box.width(), t.em);
    if (!StandsAbove(*drawn[k - 1], row)) continue;
    const bool last = k + 1 == drawn.size();
    if (!last && StandsAbove(row, *drawn[k + 1])) continue;
    // A bracket that begins a line, what it opens drawn next beside it on
    // that line (a table cell's lines of a glyph or two, "（文）" under a
    // name), stands under the line above, not at a column's foot.
    if (!last && BesideOnItsLine(t, *drawn[k + 1])) continue;
    if (!last && InCellBetween(*drawn[k - 1], t, *drawn[k + 1])) continue;
    if (!last && k >= 2 && IsClosingBracketGlyph(*drawn[k - 1]) && InCellBetween(*drawn[k - 2], t, *drawn[k + 1], 3))
      continue;
    faults << QStringLiteral("column ends with an opening bracket: ") + Describe(t) +
                  (last ? QString() : QStringLiteral(" | ") + Describe(*drawn[k + 1]));
  }
}

// A number cut at the foot of a column: the digits drawn next stand at the
// head of a column to its left, and the whole number would have fitted in
// the column with room to spare, or in a column of its own (a number longer
// than a column cannot help being cut). A text's next column starts level
// with the head of the one it leaves (or a little higher); digits that begin
// a column far above or below it are another text's, set after a text cut
// at a fold.
void CheckDigitRuns(const std::vector<const LaidText*>& drawn, QStringList& faults) {
  for (size_t k = 1; k + 1 < drawn.size(); ++k) {
    const LaidText& t = *drawn[k];
    const LaidText& next = *drawn[k + 1];
    if (!IsDigitRun(t.text) || !IsDigitRun(next.text) || !StandsAbove(*drawn[k - 1], t)) continue;
    const QRectF here = CellOf(t), there = CellOf(next);
    if (there.right() > here.left() + 0.1 * t.em || there.top() > here.top() - 0.5 * t.em) continue;
    size_t head = k;
    while (head > 0 && StandsAbove(*drawn[head - 1], *drawn[head])) --head;
    const double headTop = CellOf(*drawn[head]).top();
    if (there.top() > headTop + 0.5 * t.em || there.top() < headTop - 3 * t.em) continue;
    qsizetype digits = 0, column = 1;
    QString number;
    for (size_t b = k + 1; b-- > 0 && IsDigitRun(drawn[b]->text);) number.prepend(drawn[b]->text);
    for (size_t f = k + 1; f < drawn.size() && IsDigitRun(drawn[f]->text); ++f) number += drawn[f]->text;
    // The pieces on either side of the cut make a number only with a digit
    // on each side of every sign ("2024-" ends a text, ".5" may follow a word).
    if (!IsWholeNumber(number)) continue;
    digits = number.size();
    for (size_t b = k; b > 0 && StandsAbove(*drawn[b - 1], *drawn[b]); --b) ++column;
    // The column the number goes on in tells how many the columns hold as
    // well (one the number begins says no more than the number's part):
    // its glyphs, less a mark at its foot that may hang below it. A number
    // no longer than that would have stood whole in a column of its own
    // (where the mark after it could hang below it).
    qsizetype after = 1;
    size_t last = k + 1;
    for (; last + 1 < drawn.size() && StandsAbove(*drawn[last], *drawn[last + 1]); ++last) ++after;
    if (last > k + 1 && IsMarkGlyph(*drawn[last])) --after;
    if (digits < column)
      faults << QStringLiteral("digit run split: ") + Describe(t) + QStringLiteral(" | ") + Describe(next);
    else if (digits <= after)
      faults << QStringLiteral("number as long as a column split: ") + Describe(t) + QStringLiteral(" | ") +
                    Describe(next);
  }
}

// The closing brackets and quotation marks, turned down a column or in
// their vertical forms, full-width or typed as ASCII.
bool IsClosingBracketGlyph(const LaidText& t) {
  return t.text.size() == 1 && QStringView(u"》』）」】〕〉］〗”’﹄︾︶﹂︼︺﹀︸﹈︘)]").contains(t.text.at(0));
}

// A pause mark (，、。：；) or a closing bracket that heads a column of a
// text set on from the column before: the glyph drawn before it ends a
// column to its right, and the glyph drawn after it stands under it, or
// nothing does (the mark or bracket alone in its column, level with the
// head of the column before). Its place was below the glyph it follows.
void CheckColumnHeads(const std::vector<const LaidText*>& drawn, QStringList& faults) {
  for (size_t k = 2; k < drawn.size(); ++k) {
    const LaidText& t = *drawn[k];
    const bool mark = IsMarkGlyph(t) && !IsWholeCellMark(t.text.at(0));
    // A hyphen is a sign of the number or word it stands in: alone in a
    // column it was cut off from both sides. (Heading a column above the
    // rest of a number too long for one column, it reads on.)
    const bool sign = (t.text == u"-" || t.text == u"－") && (k + 1 == drawn.size() || !StandsAbove(t, *drawn[k + 1]));
    if (!mark && !sign && !IsClosingBracketGlyph(t)) continue;
    const LaidText& before = *drawn[k - 1];
    if (StandsAbove(before, t) || !StandsAbove(*drawn[k - 2], before)) continue;
    const QRectF here = CellOf(t), there = CellOf(before);
    if (std::abs(before.em - t.em) > 0.3 * std::max(before.em, t.em) || there.left() < here.right() - 0.1 * t.em ||
        there.left() > here.right() + 2 * t.em || there.top() <= here.top())
      continue;
    if (k + 1 == drawn.size() || !StandsAbove(t, *drawn[k + 1])) {
      size_t head = k - 1;
      while (head > 0 && StandsAbove(*drawn[head - 1], *drawn[head])) --head;
      const double headTop = CellOf(*drawn[head]).top();
      if (here.top() > headTop + 0.5 * t.em || here.top() < headTop - 3 * t.em) continue;
    }
    faults << (mark   ? QStringLiteral("column begins with a pause mark: ")
               : sign ? QStringLiteral("column begins with a sign: ")
                      : QStringLiteral("column begins with a closing bracket: ")) +
                  Describe(before) + QStringLiteral(" | ") + Describe(t);
  }
}

// Whether `next` begins the line after the one `last` ends: upright glyphs
// of one size, `next` at or left of the line's first glyph and a line step
// (no more than three ems) below.
bool BeginsNextLine(const std::vector<const LaidText*>& drawn, size_t lastAt, const LaidText& next) {
  const LaidText& last = *drawn[lastAt];
  if (last.rotation != 0 || next.rotation != 0 || std::abs(last.em - next.em) > 0.05 * last.em) return false;
  size_t first = lastAt;
  while (first > 0 && drawn[first - 1]->rotation == 0 && std::abs(drawn[first - 1]->box.top() - last.box.top()) < 0.1 &&
         drawn[first - 1]->box.right() <= drawn[first]->box.left() + 0.1 * last.em &&
         drawn[first]->box.left() - drawn[first - 1]->box.right() < last.em)
    --first;
  if (first == lastAt) return false;  // a glyph alone: not a line
  const double down = next.box.top() - last.box.top();
  // Where the line before ends just before this one is drawn, the text's
  // own line step: a line further down than one and a half of those
  // belongs to another text (the next band's, past its rule).
  if (first > 0) {
    const LaidText& before = *drawn[first - 1];
    const double step = drawn[first]->box.top() - before.box.top();
    if (before.rotation == 0 && std::abs(before.em - last.em) <= 0.05 * last.em && step > 0.9 * last.em &&
        step < 3 * last.em && down > 1.5 * step)
      return false;
  }
  return down > 0.9 * last.em && down < 3 * last.em && std::abs(next.box.left() - drawn[first]->box.left()) < 0.2 * last.em;
}

// A number cut at the end of a line: the line ends with a digit and the
// line after it begins with one, when the whole number would have fitted
// on a line (it is shorter than the line it ends).
void CheckLineDigitRuns(const std::vector<const LaidText*>& drawn, QStringList& faults) {
  for (size_t k = 1; k + 1 < drawn.size(); ++k) {
    const LaidText& t = *drawn[k];
    const LaidText& next = *drawn[k + 1];
    if (!IsDigitRun(t.text) || !IsDigitRun(next.text) || !BeginsNextLine(drawn, k, next)) continue;
    qsizetype digits = 0, line = 1;
    QString number;
    for (size_t b = k + 1; b-- > 0 && IsDigitRun(drawn[b]->text);) number.prepend(drawn[b]->text);
    for (size_t f = k + 1; f < drawn.size() && IsDigitRun(drawn[f]->text); ++f) number += drawn[f]->text;
    if (!IsWholeNumber(number)) continue;
    digits = number.size();
    for (size_t b = k; b > 0 && std::abs(drawn[b - 1]->box.top() - t.box.top()) < 0.1 &&
                       drawn[b - 1]->box.right() <= drawn[b]->box.left() + 0.1 * t.em;
         --b)
      ++line;
    if (digits < line)
      faults << QStringLiteral("number split between lines: ") + Describe(t) + QStringLiteral(" | ") + Describe(next);
  }
}

// A pause mark (，、。：；) that begins a line of a text set on from the line
// above: its place was at the end of that line.
void CheckLineHeads(const std::vector<const LaidText*>& drawn, QStringList& faults) {
  for (size_t k = 1; k < drawn.size(); ++k) {
    const LaidText& t = *drawn[k];
    if (IsMarkGlyph(t) && !IsWholeCellMark(t.text.at(0)) && BeginsNextLine(drawn, k - 1, t))
      faults << QStringLiteral("line begins with a pause mark: ") + Describe(*drawn[k - 1]) + QStringLiteral(" | ") +
                    Describe(t);
  }
}

// The page's frame: the rectangle whose four sides are long rules; none
// when the long rules close no rectangle. The bounds of every long rule
// when they close one; otherwise (long rules drawn outside the frame, a
// chart's bars above a frame on a larger sheet) the largest rectangle they
// close, reaching as far as its sides run on (a fold band left open on its
// outer side), marked as found among other rules.
struct FoundFrame {
  QRectF box;
  bool amongOtherRules = false;
};
std::optional<FoundFrame> Frame(const LaidPage& page) {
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
      // Only the part of the rule along the side counts: a box's edge
      // beside the frame (the fold strip's hall-name box) reaching a band
      // rule's level closes no rectangle with it.
      const double a = std::max(from, horizontal ? std::min(l.x1(), l.x2()) : std::min(l.y1(), l.y2()));
      const double b = std::min(to, horizontal ? std::max(l.x1(), l.x2()) : std::max(l.y1(), l.y2()));
      if (std::abs(where - at) <= 1.5 && b - a >= 0.5 * (to - from)) return true;
    }
    return false;
  };
  const auto closes = [&](const QRectF& r) {
    return side(across, true, r.top(), r.left(), r.right()) && side(across, true, r.bottom(), r.left(), r.right()) &&
           side(upright, false, r.left(), r.top(), r.bottom()) && side(upright, false, r.right(), r.top(), r.bottom());
  };
  if (closes(bounds)) return FoundFrame{bounds};
  std::optional<QRectF> largest;
  for (const QLineF& top : across)
    for (const QLineF& bottom : across)
      for (const QLineF& left : upright)
        for (const QLineF& right : upright) {
          if (bottom.y1() <= top.y1() || right.x1() <= left.x1()) continue;
          const QRectF r(QPointF(left.x1(), top.y1()), QPointF(right.x1(), bottom.y1()));
          if (r.width() < kLong || r.height() < kLong || !closes(r)) continue;
          if (!largest || r.width() * r.height() > largest->width() * largest->height()) largest = r;
        }
  if (!largest) return std::nullopt;
  QRectF frame = *largest;
  for (const QLineF& l : across)
    if (std::abs(l.y1() - largest->top()) <= 1.5 || std::abs(l.y1() - largest->bottom()) <= 1.5)
      if (std::min(l.x1(), l.x2()) <= largest->left() + 1.5 && std::max(l.x1(), l.x2()) >= largest->right() - 1.5)
        frame |= QRectF(l.p1(), l.p2()).normalized();
  for (const QLineF& l : upright)
    if (std::abs(l.x1() - largest->left()) <= 1.5 || std::abs(l.x1() - largest->right()) <= 1.5)
      if (std::min(l.y1(), l.y2()) <= largest->top() + 1.5 && std::max(l.y1(), l.y2()) >= largest->bottom() - 1.5)
        frame |= QRectF(l.p1(), l.p2()).normalized();
  return FoundFrame{frame.adjusted(-0.01, -0.01, 0.01, 0.01), true};
}

// The parts of the frame between its upright rules, left to right. Only
// rules that run the frame's height from head to foot part it (the fold's
// rules, a table's columns); a rule hanging from a band rule below the head
// parts the columns of one page (the rules between an A3 spread's members).
std::vector<QRectF> FrameParts(const LaidPage& page, const QRectF& frame) {
  std::vector<double> xs{frame.left(), frame.right()};
  const double reach = 0.05 * frame.height();
  // A rule whose head stands on a band rule across it, below the frame's
  // double head rules, hangs from that band however near the head the band
  // is set (a top band's rule moved up): it parts members, not the frame.
  constexpr double kHeadRules = 8;
  const auto hangsFromABand = [&](const QLineF& upright) {
    const double head = std::min(upright.y1(), upright.y2());
    if (head <= frame.top() + kHeadRules) return false;
    for (const LaidRule& b : page.rules)
      if (!IsWhiteInk(b.colour) && std::abs(b.line.dy()) < 0.5 && std::abs(b.line.y1() - head) <= 1.5 &&
          std::min(b.line.x1(), b.line.x2()) <= upright.x1() + 0.5 && std::max(b.line.x1(), b.line.x2()) >= upright.x1() - 0.5)
        return true;
    return false;
  };
  for (const LaidRule& r : page.rules)
    if (!IsWhiteInk(r.colour) && std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) >= 0.5 * frame.height() &&
        std::min(r.line.y1(), r.line.y2()) <= frame.top() + reach &&
        std::max(r.line.y1(), r.line.y2()) >= frame.bottom() - reach && !hangsFromABand(r.line))
      xs.push_back(r.line.x1());
  std::sort(xs.begin(), xs.end());
  std::vector<QRectF> parts;
  for (size_t k = 0; k + 1 < xs.size(); ++k)
    if (xs[k + 1] - xs[k] > 0.5) parts.emplace_back(QPointF(xs[k], frame.top()), QPointF(xs[k + 1], frame.bottom()));
  return parts;
}

// A part wide enough to hold a page's text (a fold strip is narrower).
bool IsFrameBody(const QRectF& part, const QRectF& frame) { return part.width() >= 0.25 * frame.width(); }

// The rows of a table: the frame cut by rules across its whole width, the
// rows between them (and its head and foot) no taller than half the frame.
// A row runs across the body, so the name and kinship in its narrow cells
// are the page's text even where its text cell is empty (a member without
// a biography, alone on the last page). A fold strip is crossed by no such
// rule: its text is no row's.
std::vector<std::pair<double, double>> TableRows(const LaidPage& page, const QRectF& frame) {
  std::vector<double> ys;
  for (const LaidRule& r : page.rules)
    if (!IsWhiteInk(r.colour) && std::abs(r.line.dy()) < 0.5 && r.line.y1() > frame.top() + 0.5 &&
        r.line.y1() < frame.bottom() - 0.5 && std::min(r.line.x1(), r.line.x2()) <= frame.left() + 1.5 &&
        std::max(r.line.x1(), r.line.x2()) >= frame.right() - 1.5)
      ys.push_back(r.line.y1());
  if (ys.empty()) return {};
  ys.push_back(frame.top());
  ys.push_back(frame.bottom());
  std::sort(ys.begin(), ys.end());
  std::vector<std::pair<double, double>> rows;
  for (size_t k = 0; k + 1 < ys.size(); ++k)
    if (ys[k + 1] - ys[k] > 0.5 && ys[k + 1] - ys[k] <= 0.5 * frame.height()) rows.emplace_back(ys[k], ys[k + 1]);
  return rows;
}

// A page number set under the frame's foot or over its head: digits or
// Chinese numerals clear of the frame above or below it.
bool IsPageNumberOutside(const LaidText& t, const QRectF& ink, const QRectF& frame) {
  static const QRegularExpression number(QStringLiteral("^[0-9０-９一二三四五六七八九十百千〇零]+$"));
  return number.match(t.text.trimmed()).hasMatch() && (ink.top() >= frame.bottom() || ink.bottom() <= frame.top());
}

// The texts a book sets beside its frame on purpose (the address outside
// the frame), glyph by glyph.
bool IsBesideFrame(const LaidText& t, const QStringList& besideFrame) {
  for (const QString& text : besideFrame)
    if (!text.isEmpty() && text.contains(t.text.trimmed())) return true;
  return false;
}

// The running head a book sets over its frame on purpose (the table's hall
// name, the register's date line): its glyphs wholly above the frame's top
// rule and within the frame's width. Anywhere else it is out of place.
bool IsHeadOverFrame(const LaidText& t, const QRectF& ink, const QRectF& frame, const QStringList& headOverFrame) {
  return ink.bottom() <= frame.top() + 0.5 && ink.left() >= frame.left() - 0.5 && ink.right() <= frame.right() + 0.5 &&
         IsBesideFrame(t, headOverFrame);
}

// A heading a book sets over its frame in a bracket of its own, open at the
// foot and standing on the frame's head (the simple frame's family heading
// over a block's first son): its glyph wholly above the frame's top rule,
// within the frame's width, under a rule across the bracket and between two
// upright rules running from it down to within the frame's head rules.
bool IsBracketedOverFrame(const LaidPage& page, const QRectF& ink, const QRectF& frame) {
  constexpr double kHeadRules = 8;
  if (ink.bottom() > frame.top() + 0.5 || ink.left() < frame.left() - 0.5 || ink.right() > frame.right() + 0.5)
    return false;
  for (const LaidRule& head : page.rules) {
    if (IsWhiteInk(head.colour) || std::abs(head.line.dy()) >= 0.5) continue;
    const double y = head.line.y1(), from = std::min(head.line.x1(), head.line.x2()),
                 to = std::max(head.line.x1(), head.line.x2());
    if (y > ink.top() + 0.5 || from > ink.left() + 0.5 || to < ink.right() - 0.5) continue;
    const auto leg = [&](double x) {
      for (const LaidRule& r : page.rules)
        if (!IsWhiteInk(r.colour) && std::abs(r.line.dx()) < 0.5 && std::abs(r.line.x1() - x) <= 1.5 &&
            std::min(r.line.y1(), r.line.y2()) <= y + 1.5 &&
            std::max(r.line.y1(), r.line.y2()) >= std::max(ink.bottom(), frame.top() - kHeadRules) - 0.5 &&
            std::max(r.line.y1(), r.line.y2()) <= frame.top() + kHeadRules)
          return true;
      return false;
    };
    if (leg(from) && leg(to)) return true;
  }
  return false;
}

void CheckFrame(const LaidPage& page, const std::vector<QRectF>& ink, const QStringList& besideFrame,
                const QStringList& headOverFrame, QStringList& faults) {
  const std::optional<FoundFrame> found = Frame(page);
  if (!found) return;
  const QRectF* frame = &found->box;
  const QRectF within = frame->adjusted(-0.5, -0.5, 0.5, 0.5);
  // A frame found among other long rules may leave out strips beside it
  // that carry text of their own (a fold band, a side label): only what
  // stands above or below it, in its width, is known to be off the frame.
  const auto beside = [&](const QRectF& r) {
    return found->amongOtherRules && (r.right() <= within.left() || r.left() >= within.right());
  };
  for (size_t i = 0; i < page.texts.size(); ++i)
    if (!ink[i].isNull() && !IsFrameWave(page.texts[i]) && !within.contains(ink[i]) && !beside(ink[i]) &&
        !IsPageNumberOutside(page.texts[i], ink[i], *frame) && !IsBesideFrame(page.texts[i], besideFrame) &&
        !IsHeadOverFrame(page.texts[i], ink[i], *frame, headOverFrame) && !IsBracketedOverFrame(page, ink[i], *frame))
      faults << QStringLiteral("outside the frame %1-%2: ").arg(LaidPoint(frame->topLeft()), LaidPoint(frame->bottomRight())) +
                    Describe(page.texts[i]);
  // Among other long rules (a table's columns that run the frame's height)
  // the parts of a frame tell nothing of where its text belongs.
  if (found->amongOtherRules) return;
  const std::vector<QRectF> parts = FrameParts(page, *frame);
  if (std::none_of(parts.begin(), parts.end(), [&](const QRectF& p) { return IsFrameBody(p, *frame); })) return;
  const std::vector<std::pair<double, double>> rows = TableRows(page, *frame);
  const auto inRow = [&](const QPointF& at) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return at.y() > r.first && at.y() < r.second; });
  };
  for (size_t i = 0; i < page.texts.size(); ++i)
    if (!ink[i].isNull() && !IsFrameWave(page.texts[i]))
      for (const QRectF& part : parts)
        if (part.contains(ink[i].center()) && (IsFrameBody(part, *frame) || inRow(ink[i].center()))) return;
  faults << QStringLiteral("frame without text %1-%2").arg(LaidPoint(frame->topLeft()), LaidPoint(frame->bottomRight()));
}

// A rule painted over where the glyph stands: a shape filled after the
// rule and before the glyph that holds the glyph's whole ink hides the rule
// there (a generation block's label over the band rule the block covers).
bool IsRuleHiddenUnderGlyph(const LaidPage& page, const LaidRule& r, const LaidText& t, const QRectF& ink) {
  for (const LaidFill& f : page.fills)
    if (f.order > r.order && f.order < t.order && f.shape.containsPoint(ink.topLeft(), Qt::OddEvenFill) &&
        f.shape.containsPoint(ink.topRight(), Qt::OddEvenFill) &&
        f.shape.containsPoint(ink.bottomLeft(), Qt::OddEvenFill) &&
        f.shape.containsPoint(ink.bottomRight(), Qt::OddEvenFill))
      return true;
  return false;
}

// Whether two glyphs' ink meets: over each other or touching, edge on
// edge (to the hundredth of a point the layout record keeps).
bool InkMeets(const QRectF& a, const QRectF& b) {
  constexpr double kTouch = 0.005;
  return a.left() <= b.right() + kTouch && b.left() <= a.right() + kTouch && a.top() <= b.bottom() + kTouch &&
         b.top() <= a.bottom() + kTouch;
}

QStringList BasicFaults(const LaidPage& page, const std::vector<QRectF>& ink, double shortestRule) {
  QStringList faults;
  const QRectF paper(QPointF(0, 0), page.paper);
  for (size_t i = 0; i < page.texts.size(); ++i) {
    const LaidText& t = page.texts[i];
    if (ink[i].isNull()) continue;
    if (!paper.contains(ink[i])) faults << QStringLiteral("outside the paper: ") + Describe(t);
    for (const LaidRule& r : page.rules)
      if (!IsFrameWave(t) && !IsWhiteInk(r.colour) && r.line.length() >= shortestRule &&
          RuleInkMeetsBox(r, ink[i], page.rules) && !IsRuleHiddenUnderGlyph(page, r, t, ink[i]))
        faults << QStringLiteral("on a rule %1-%2: ").arg(LaidPoint(r.line.p1()), LaidPoint(r.line.p2())) + Describe(t);
    for (size_t j = i + 1; j < page.texts.size(); ++j)
      if (!ink[j].isNull() && InkMeets(ink[i], ink[j]))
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
    // White strokes cut gaps in black shapes; past the sheet they mark nothing.
    if (IsWhiteInk(r.colour)) continue;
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

namespace {

QStringList PageFaultsIn(const LaidPage& page, double shortestRule, const QStringList& besideFrame,
                         const QStringList& headOverFrame, const DocumentStep& documentStep) {
  const std::vector<QRectF> ink = Inks(page);
  QStringList faults = BasicFaults(page, ink, shortestRule);
  const std::vector<const LaidText*> drawn = DrawnGlyphs(page);
  CheckColumnMarks(drawn, page.rules, faults, documentStep);
  CheckDigitRuns(drawn, faults);
  CheckColumnHeads(drawn, faults);
  CheckLineDigitRuns(drawn, faults);
  CheckColumnEnds(drawn, faults);
  CheckFrame(page, ink, besideFrame, headOverFrame, faults);
  return faults;
}

}  // namespace

QStringList PageFaults(const LaidPage& page, double shortestRule, const QStringList& besideFrame,
                       const QStringList& headOverFrame) {
  return PageFaultsIn(page, shortestRule, besideFrame, headOverFrame, {});
}

QStringList DocumentFaults(const std::vector<LaidPage>& pages, double shortestRule, const QStringList& besideFrame,
                           const QStringList& headOverFrame) {
  // The step met on most pages, asked only where a page shows none.
  std::map<long, double> steps;
  const DocumentStep documentStep = [&](double em) {
    const long key = std::lround(em * 100);
    if (const auto known = steps.find(key); known != steps.end()) return known->second;
    std::map<long, int> seen;
    for (const LaidPage& page : pages)
      if (const double step = PageColumnStep(DrawnGlyphs(page), page.rules, em); step > 0)
        ++seen[std::lround(step * 100)];
    const auto most = std::max_element(seen.begin(), seen.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return steps[key] = most == seen.end() ? 0 : most->first / 100.0;
  };
  QStringList faults;
  for (size_t n = 0; n < pages.size(); ++n)
    for (const QString& fault : PageFaultsIn(pages[n], shortestRule, besideFrame, headOverFrame, documentStep))
      faults << QStringLiteral("page %1: ").arg(n + 1) + fault;
  return faults;
}

QStringList LineHeadFaults(const std::vector<LaidPage>& pages) {
  QStringList faults;
  for (size_t n = 0; n < pages.size(); ++n) {
    QStringList page;
    CheckLineHeads(DrawnGlyphs(pages[n]), page);
    for (const QString& fault : page) faults << QStringLiteral("page %1: ").arg(n + 1) + fault;
  }
  return faults;
}

QStringList FoldStripFaults(const LaidPage& page) {
  std::vector<double> uprights;
  const double w = page.paper.width(), h = page.paper.height();
  for (const LaidRule& r : page.rules)
    if (!IsWhiteInk(r.colour) && std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) > h / 2 &&
        r.line.x1() > 0.35 * w && r.line.x1() < 0.65 * w)
      uprights.push_back(r.line.x1());
  if (uprights.size() < 2) return {};
  const auto [left, right] = std::minmax_element(uprights.begin(), uprights.end());
  // A glyph named by its box's top left: a strip glyph's box may reach a
  // little past the left rule, a glyph of the page right of it starts at
  // the right rule.
  static const QRegularExpression glyph(QStringLiteral("\"[^\"]*\" (-?[0-9.]+),"));
  QStringList kept;
  for (const QString& fault : LayoutFaults(page)) {
    auto it = glyph.globalMatch(fault);
    while (it.hasNext()) {
      const double x = it.next().captured(1).toDouble();
      if (x >= *left - 5 && x <= *right - 2) {
        kept << fault;
        break;
      }
    }
  }
  return kept;
}

namespace {

// Where the text drawn before `k` (from its column's or line's head) and
// from `k + 1` on cut one of `texts` that the column or line would have
// held whole: the text, or an empty string.
QString CutWholeText(const std::vector<const LaidText*>& drawn, size_t k, size_t head, const QStringList& texts) {
  QString before, after;
  for (size_t b = head; b <= k; ++b) before += AsTypedText(drawn[b]->text);
  for (size_t f = k + 1; f < drawn.size() && after.size() < 40; ++f) after += AsTypedText(drawn[f]->text);
  for (const QString& text : texts) {
    if (text.size() > before.size()) continue;  // longer than the column: cut where it falls
    for (qsizetype p = 1; p < text.size(); ++p)
      if (before.endsWith(QStringView(text).left(p)) && after.startsWith(QStringView(text).mid(p))) return text;
  }
  return {};
}

}  // namespace

QStringList WholeTextFaults(const std::vector<LaidPage>& pages, const QStringList& texts) {
  QStringList faults;
  for (size_t n = 0; n < pages.size(); ++n) {
    const std::vector<const LaidText*> drawn = DrawnGlyphs(pages[n]);
    for (size_t k = 1; k + 1 < drawn.size(); ++k) {
      const LaidText& t = *drawn[k];
      const LaidText& next = *drawn[k + 1];
      // A column's foot, its text going on at the head of a column to its left.
      if (StandsAbove(*drawn[k - 1], t) && !StandsAbove(t, next)) {
        const QRectF here = CellOf(t), there = CellOf(next);
        if (there.right() > here.left() + 0.1 * t.em || there.top() > here.top() - 0.5 * t.em) continue;
        size_t head = k;
        while (head > 0 && StandsAbove(*drawn[head - 1], *drawn[head])) --head;
        const double headTop = CellOf(*drawn[head]).top();
        if (there.top() > headTop + 0.5 * t.em || there.top() < headTop - 3 * t.em) continue;
        if (const QString cut = CutWholeText(drawn, k, head, texts); !cut.isEmpty())
          faults << QStringLiteral("page %1: \"%2\" split between columns: ").arg(n + 1).arg(cut) + Describe(t) +
                        QStringLiteral(" | ") + Describe(next);
        continue;
      }
      // A line's end, its text going on at the head of the next line.
      if (!BeginsNextLine(drawn, k, next)) continue;
      size_t head = k;
      while (head > 0 && std::abs(drawn[head - 1]->box.top() - t.box.top()) < 0.1 &&
             drawn[head - 1]->box.right() <= drawn[head]->box.left() + 0.1 * t.em)
        --head;
      if (const QString cut = CutWholeText(drawn, k, head, texts); !cut.isEmpty())
        faults << QStringLiteral("page %1: \"%2\" split between lines: ").arg(n + 1).arg(cut) + Describe(t) +
                      QStringLiteral(" | ") + Describe(next);
    }
  }
  return faults;
}
