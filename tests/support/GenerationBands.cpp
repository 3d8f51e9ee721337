// The check of generation labels against the members beside them.
#include "GenerationBands.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "PageContent.h"

namespace {

bool IsLabelNumeral(const QString& glyph) {
  static const QString kNumerals = QStringLiteral("〇零一二三四五六七八九十百廿卅0123456789");
  return glyph.size() == 1 && kNumerals.contains(glyph);
}

// The nearest cell next to `from` down its column (`down`) or along its
// line, after it (`forward`) or before it, at most `reach` ems away;
// nullptr when none.
const GlyphCell* CellBeside(const std::vector<GlyphCell>& cells, const GlyphCell& from, bool down, bool forward,
                            double reach) {
  const double em = std::max(from.em, 1.0);
  const GlyphCell* nearest = nullptr;
  double nearestGap = 0;
  for (const GlyphCell& c : cells) {
    if (&c == &from) continue;
    const double across = down ? std::abs(c.box.center().x() - from.box.center().x())
                               : std::abs(c.box.center().y() - from.box.center().y());
    const double gap = down ? (forward ? c.box.top() - from.box.bottom() : from.box.top() - c.box.bottom())
                            : (forward ? c.box.left() - from.box.right() : from.box.left() - c.box.right());
    if (across < 0.3 * em && gap > -0.3 * em && gap <= reach * em && (!nearest || gap < nearestGap)) {
      nearest = &c;
      nearestGap = gap;
    }
  }
  return nearest;
}

// The middle of a spread: halfway between the outermost rules that run at
// least half the sheet's height (the frame's sides), where the fold stands
// whatever the margin; the sheet's middle on a page without such rules.
double SpreadMiddle(const LaidPage& page) {
  double left = 0, right = 0;
  bool found = false;
  for (const LaidRule& r : page.rules) {
    if (r.colour.lightness() > 240 || std::abs(r.line.dx()) >= 0.5 || std::abs(r.line.dy()) < page.paper.height() / 2)
      continue;
    left = found ? std::min(left, r.line.x1()) : r.line.x1();
    right = found ? std::max(right, r.line.x1()) : r.line.x1();
    found = true;
  }
  return found && right > left ? (left + right) / 2 : page.paper.width() / 2;
}

// Whether a glyph of a text goes on from `run` down its column, before or
// after it: a name inside a member's text, its glyphs a step apart, a
// pause mark hanging half an em beside the column under the glyph it
// follows.
bool RunInsideAText(const std::vector<GlyphCell>& cells, const CellRun& run) {
  for (const GlyphCell& c : cells) {
    if (run.box.contains(c.box.center())) continue;
    const double em = std::min(run.em, c.em);
    if (em <= 0 || std::abs(c.box.center().x() - run.box.center().x()) >= 0.6 * run.em) continue;
    const double before = run.box.top() - c.box.bottom(), after = c.box.top() - run.box.bottom();
    for (const double gap : {before, after})
      if (gap > -0.6 * em && gap <= 0.55 * em) return true;
  }
  return false;
}

// Whether a run of cells goes on in a text: a glyph of a text's size (half
// to twice the run's) at most a glyph slot before or after it down its
// column (`down`) or along its line. A name so set is a name inside a text (a son's "王开基子",
// "林声远、"), not the member's own name, even where names are set as large
// as the texts or smaller.
bool RunInText(const std::vector<GlyphCell>& cells, const CellRun& run, bool down) {
  static const QString kPauseMarks = QStringLiteral("。，、︒︐︑");
  const double em = std::max(run.em, 1.0);
  const QPointF centre = run.box.center();
  for (const GlyphCell& c : cells) {
    if (c.em < 0.5 * run.em || c.em > 2 * run.em) continue;
    const double across = down ? std::abs(c.box.center().x() - centre.x()) : std::abs(c.box.center().y() - centre.y());
    if (across >= 0.6 * em) continue;
    // A mark set off the column's middle (a 、 in its corner) leaves its
    // glyph slot empty in the middle: a text goes on a slot further. A
    // pause mark after the run, set in the upper right of its cell, stands
    // half a cell up, over the run's last glyph's cell.
    const double overlap = c.glyph.size() == 1 && kPauseMarks.contains(c.glyph) ? 0.6 : 0.3;
    const double before = down ? run.box.top() - c.box.bottom() : run.box.left() - c.box.right();
    const double after = down ? c.box.top() - run.box.bottom() : c.box.left() - run.box.right();
    if ((before > -0.3 * em && before <= 1.2 * em) || (after > -overlap * em && after <= 1.2 * em)) return true;
  }
  return false;
}

// Whether `run` is the first column of a text whose columns hold about as
// many glyphs as it: a column of glyphs of its size begins level with it a
// step left, nothing of the text's size (half to twice the run's) above
// either, and ends at most a glyph slot below the run's foot. A text whose
// columns are as short as a name (a low band) sets a father's name opening
// his son's text as a column of its own, the text going on beside it from
// the same top (one glyph lower where a glyph too many for the column went
// on to the next); a member's own name heading his band stands beside
// columns of his text that run on below it, or beside smaller marks.
bool RunFillsATextsFirstColumn(const std::vector<GlyphCell>& cells, const CellRun& run) {
  const double em = std::max(run.em, 1.0);
  const auto ofTheText = [&](const GlyphCell& c) { return c.em >= 0.5 * run.em && c.em <= 2 * run.em; };
  // The glyph of the text's size next in the column of `box`, above it or
  // below it, at most a slot away; nullptr when none.
  const auto next = [&](const QRectF& box, bool below) -> const GlyphCell* {
    for (const GlyphCell& c : cells) {
      const double gap = below ? c.box.top() - box.bottom() : box.top() - c.box.bottom();
      if (ofTheText(c) && &c.box != &box && std::abs(c.box.center().x() - box.center().x()) < 0.6 * em &&
          gap > -0.6 * em && gap <= 1.2 * em && (below ? c.box.top() > box.top() : c.box.top() < box.top()))
        return &c;
    }
    return nullptr;
  };
  if (next(run.box, false)) return false;
  for (const GlyphCell& c : cells) {
    const double gap = run.box.left() - c.box.right();
    if (std::abs(c.em - run.em) > 0.05 * em || gap <= -0.3 * em || gap > 1.2 * em ||
        std::abs(c.box.top() - run.box.top()) >= 0.3 * em || next(c.box, false))
      continue;
    const GlyphCell* foot = &c;
    while (const GlyphCell* below = next(foot->box, true)) foot = below;
    if (foot->box.bottom() <= run.box.bottom() + 1.3 * em) return true;
  }
  return false;
}

// The glyphs down the column that begins level with `run`'s head next right
// of it (glyphs of the run's size, half to twice it), each at most a glyph
// slot after the one before; empty when none begins there. The column is
// the nearest one, with nothing of the text's size between them across the
// run's height: a name column may stand further from its text's first
// column than a text step (the names set apart from their texts).
QString ColumnRightOf(const std::vector<GlyphCell>& cells, const CellRun& run) {
  const double em = std::max(run.em, 1.0);
  const auto ofTheText = [&](const GlyphCell& c) { return c.em >= 0.5 * run.em && c.em <= 2 * run.em; };
  const GlyphCell* at = nullptr;
  for (const GlyphCell& c : cells) {
    const double gap = c.box.left() - run.box.right();
    if (ofTheText(c) && gap > -0.3 * em && std::abs(c.box.top() - run.box.top()) < 0.3 * em &&
        (!at || c.box.left() < at->box.left()))
      at = &c;
  }
  if (at && at->box.left() - run.box.right() > 1.2 * em) {
    const double from = run.box.right(), to = at->box.left();
    for (const GlyphCell& c : cells)
      if (ofTheText(c) && c.box.right() > from && c.box.left() < to && c.box.bottom() > run.box.top() &&
          c.box.top() < run.box.bottom())
        return {};
  }
  QString column;
  while (at) {
    column += at->glyph;
    const GlyphCell* next = nullptr;
    for (const GlyphCell& c : cells) {
      const double gap = c.box.top() - at->box.bottom();
      if (ofTheText(c) && &c != at && std::abs(c.box.center().x() - at->box.center().x()) < 0.3 * em &&
          gap > -0.3 * em && gap <= 0.6 * em && c.box.top() > at->box.top() && (!next || c.box.top() < next->box.top()))
        next = &c;
    }
    at = next;
  }
  return column;
}

// Whether `run` is the first column of a text carried on to the next page:
// it stands a step left of a member's name, level with its head (a column
// of larger glyphs, or, where names are set no larger than the texts, a
// column spelling the name, or its given name, of one of `children`, the
// members a generation below the run's), and nothing of its size or larger
// stands left of it within `halfBand` of its top, along the band on this
// page, up to the page's rule left of it (the fold strip's texts beyond are
// the frame's). A low band's last member on a page has his father's name
// opening his text there, the rest of it ("子，母…") carried over the
// page's turn; a member's own name never stands at a page's end without his
// text (he starts the next page).
bool RunOpensACarriedText(const LaidPage& page, const std::vector<GlyphCell>& cells, const CellRun& run,
                          double halfBand, const QStringList& children) {
  const double em = std::max(run.em, 1.0);
  double leftRule = 0;
  for (const LaidRule& r : page.rules)
    if (std::abs(r.line.dx()) < 0.5 && std::abs(r.line.dy()) >= page.paper.height() / 4 && r.line.x1() < run.box.left())
      leftRule = std::max(leftRule, r.line.x1());
  bool besideName = false;
  for (const GlyphCell& c : cells) {
    if (c.em < 0.5 * run.em || c.em > 2 * run.em) continue;
    if (c.box.right() <= run.box.left() + 0.1 * em && c.box.left() > leftRule &&
        std::abs(c.box.top() - run.box.top()) < halfBand)
      return false;
    const double gap = c.box.left() - run.box.right();
    if (c.em >= 1.1 * run.em && gap > -0.3 * em && gap <= 1.2 * em && std::abs(c.box.top() - run.box.top()) < 0.3 * c.em)
      besideName = true;
  }
  if (besideName) return true;
  const QString column = ColumnRightOf(cells, run);
  return !column.isEmpty() &&
         std::any_of(children.begin(), children.end(), [&](const QString& child) { return child.endsWith(column); });
}

// Whether `run` is the first column of a caption over a member (his
// parent's name, the rank word in the column that touches it on the left,
// level with it): the parent's name, not the member's own.
bool RunHeadsACaption(const std::vector<GlyphCell>& cells, const CellRun& run) {
  for (const GlyphCell& c : cells)
    if (std::abs(c.box.top() - run.box.top()) < 0.3 * run.em && c.box.right() <= run.box.left() + 0.1 * run.em &&
        c.box.right() >= run.box.left() - 0.3 * run.em)
      return true;
  return false;
}

}  // namespace

std::vector<BandLabel> BandLabelsOf(const std::vector<GlyphCell>& cells, bool down) {
  // A label's glyphs may stand spread over its box; a text's follow each
  // other closely.
  constexpr double kSpread = 3.0, kSpacing = 0.6;
  std::vector<BandLabel> labels;
  for (const GlyphCell& last : cells) {
    // The text goes on: no label. A row of far smaller signs after it (the
    // simple frame's waves under its last band) is the frame's, not the
    // label's text going on.
    if (last.glyph != u"世") continue;
    if (const GlyphCell* next = CellBeside(cells, last, down, true, kSpacing); next && next->em >= last.em / 2) continue;
    QString numerals;
    QRectF box = last.box;
    const GlyphCell* first = &last;
    // A label's numerals are of its 世's size: a far smaller digit above a
    // large 世 (a date of one digit over the fold's generation word) is
    // another text's.
    const auto numeral = [&](const GlyphCell* at) { return at && IsLabelNumeral(at->glyph) && at->em >= last.em / 2; };
    for (const GlyphCell* at = CellBeside(cells, last, down, false, kSpread); numeral(at);
         at = CellBeside(cells, *at, down, false, kSpread)) {
      numerals.prepend(at->glyph);
      box |= at->box;
      first = at;
    }
    if (numerals.isEmpty()) continue;
    if (const GlyphCell* at = CellBeside(cells, *first, down, false, kSpread); at && at->glyph == u"第") {
      box |= at->box;
      first = at;
    }
    // Words before the numerals.
    if (!CellBeside(cells, *first, down, false, kSpacing)) labels.push_back({PrintedNumber(numerals), box.center()});
  }
  return labels;
}

std::vector<NamePlace> NamePlacesOf(const std::vector<GlyphCell>& cells, const QStringList& members, bool down) {
  QStringList names = members;
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
  std::vector<NamePlace> found;
  const GlyphIndex index = IndexOf(cells);
  std::set<std::pair<double, double>> taken;  // the first cells of names found
  for (const QString& name : names)
    for (const CellRun& run : RunsSpelling(index, GlyphsOf(name), down))
      if (taken.insert({run.box.left(), run.box.top()}).second) found.push_back({name, run});
  return found;
}

QStringList GenerationBandFaults(const std::vector<LaidPage>& pages, const QMap<QString, int>& generationOf, bool down) {
  QStringList faults;
  const QStringList members = generationOf.keys();
  std::vector<std::vector<BandLabel>> labelsOf;
  std::vector<std::vector<NamePlace>> namesOf;
  double largest = 0;  // the glyphs the book sets names in
  // The members a generation below `name`'s.
  const auto childrenOf = [&](const QString& name) {
    QStringList children;
    for (auto m = generationOf.begin(); m != generationOf.end(); ++m)
      if (m.value() == generationOf.value(name) + 1) children << m.key();
    return children;
  };
  for (const LaidPage& page : pages) {
    const std::vector<GlyphCell> cells = GlyphCellsOf(page);
    labelsOf.push_back(BandLabelsOf(cells, down));
    std::vector<NamePlace> names = labelsOf.back().empty() ? std::vector<NamePlace>{} : NamePlacesOf(cells, members, down);
    // The bands' step down the page, as far as the labels tell it.
    double halfBand = 0;
    if (const std::vector<BandLabel>& l = labelsOf.back(); l.size() >= 2) {
      const auto [low, high] = std::minmax_element(l.begin(), l.end(), [](const BandLabel& a, const BandLabel& b) {
        return a.centre.y() < b.centre.y();
      });
      halfBand = (high->centre.y() - low->centre.y()) / double(l.size() - 1) / 2;
    }
    // A Su page's own names stand alone in their columns; the lines of
    // names side by side are left as they read.
    if (down)
      std::erase_if(names, [&](const NamePlace& n) {
        return RunInText(cells, n.run, down) || RunFillsATextsFirstColumn(cells, n.run) ||
               (halfBand > 0 && RunOpensACarriedText(page, cells, n.run, halfBand, childrenOf(n.name)));
      });
    namesOf.push_back(std::move(names));
    for (const NamePlace& n : namesOf.back()) largest = std::max(largest, n.run.em);
  }
  const auto along = [down](const QPointF& p) { return down ? p.y() : p.x(); };
  const auto across = [down](const QPointF& p) { return down ? p.x() : p.y(); };
  for (size_t k = 0; k < pages.size(); ++k) {
    // The bands' labels stand in one row across them (one column down the
    // page's side). A page with labels elsewhere as well (over the Ou data
    // columns that follow the bands on the same page) is not read: which
    // labels a name goes by is not to be told from the page alone.
    std::vector<BandLabel> labels;
    for (const BandLabel& l : labelsOf[k]) {
      std::vector<BandLabel> group;
      for (const BandLabel& m : labelsOf[k])
        if (std::abs(across(m.centre) - across(l.centre)) < 5) group.push_back(m);
      if (group.size() > labels.size()) labels = group;
    }
    if (labels.size() != labelsOf[k].size()) continue;
    // Labels level with each other (beside each member's column, as the Ou
    // data pages set them) mark columns, not bands: a page holding any is
    // not read as bands.
    bool level = labels.size() < 2;
    for (size_t a = 0; a < labels.size() && !level; ++a)
      for (size_t b = a + 1; b < labels.size() && !level; ++b)
        level = std::abs(along(labels[a].centre) - along(labels[b].centre)) < 10;
    if (level) continue;
    // A label stands at its band's head: a name more than a quarter band
    // before the first label (a caption naming the first band's parent over
    // the frame) or a band past the last stands in none.
    std::vector<double> places;
    for (const BandLabel& l : labels) places.push_back(along(l.centre));
    std::sort(places.begin(), places.end());
    const double band = (places.back() - places.front()) / double(places.size() - 1);
    for (const NamePlace& place : namesOf[k]) {
      if (place.run.em < 0.9 * largest) continue;
      const QString& name = place.name;
      const QPointF at = place.run.box.center();
      if (along(at) < places.front() - band / 4 || along(at) > places.back() + band) continue;
      const auto nearest = std::min_element(labels.begin(), labels.end(), [&](const BandLabel& a, const BandLabel& b) {
        return std::abs(along(a.centre) - along(at)) < std::abs(along(b.centre) - along(at));
      });
      const int generation = generationOf.value(name);
      if (nearest->generation != generation)
        faults << QStringLiteral("page %1: label beside another generation: %2 of generation %3 beside the label of %4")
                      .arg(k + 1)
                      .arg(name)
                      .arg(generation)
                      .arg(nearest->generation);
    }
  }
  return faults;
}

QStringList RunningLabelFaults(const std::vector<LaidPage>& pages, const QMap<QString, int>& generationOf) {
  QStringList faults;
  const QStringList members = generationOf.keys();
  std::vector<std::vector<BandLabel>> labelsOf;
  std::vector<std::vector<NamePlace>> namesOf;
  double largest = 0;  // the glyphs the book sets names in
  for (const LaidPage& page : pages) {
    const std::vector<GlyphCell> cells = GlyphCellsOf(page);
    labelsOf.push_back(BandLabelsOf(cells, true));
    // A member's own name stands in a column of its own: a name inside a
    // text (a son named in his father's), or heading a caption (a parent
    // named over his son), is not his place, whatever its size (a name
    // size below the body's sets the names smaller than the texts).
    std::vector<NamePlace> own;
    for (NamePlace& n : NamePlacesOf(cells, members, true))
      if (!RunInsideAText(cells, n.run) && !RunHeadsACaption(cells, n.run)) own.push_back(std::move(n));
    namesOf.push_back(std::move(own));
    for (const NamePlace& n : namesOf.back()) largest = std::max(largest, n.run.em);
  }
  int current = 0;  // the generation of the last label read
  for (size_t k = 0; k < pages.size(); ++k) {
    const double middle = SpreadMiddle(pages[k]);
    // A label on the fold (the band between its rules, 30 either side of
    // the middle) names the whole sheet.
    bool wholeSheet = false;
    for (const BandLabel& l : labelsOf[k])
      if (std::abs(l.centre.x() - middle) < 30) {
        current = l.generation;
        wholeSheet = true;
      }
    // Right to left: each label, then the names after it.
    std::vector<std::pair<double, const BandLabel*>> labels;
    if (!wholeSheet)
      for (const BandLabel& l : labelsOf[k]) labels.push_back({l.centre.x(), &l});
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const NamePlace*> names;
    for (const NamePlace& n : namesOf[k])
      if (n.run.em >= 0.9 * largest) names.push_back(&n);
    std::sort(names.begin(), names.end(),
              [](const NamePlace* a, const NamePlace* b) { return a->run.box.center().x() > b->run.box.center().x(); });
    size_t next = 0;
    for (const NamePlace* n : names) {
      while (next < labels.size() && labels[next].first > n->run.box.center().x()) current = labels[next++].second->generation;
      const int generation = generationOf.value(n->name);
      if (!current || generation == current) continue;
      faults << QStringLiteral("page %1: label of another generation: %2 of generation %3 after the label of %4")
                    .arg(k + 1)
                    .arg(n->name)
                    .arg(generation)
                    .arg(current);
    }
    while (next < labels.size()) current = labels[next++].second->generation;
  }
  return faults;
}
