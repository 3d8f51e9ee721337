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
// line, after it (`forward`) or before it; nullptr when none.
const GlyphCell* CellBeside(const std::vector<GlyphCell>& cells, const GlyphCell& from, bool down, bool forward) {
  const double em = std::max(from.em, 1.0);
  const GlyphCell* nearest = nullptr;
  double nearestGap = 0;
  for (const GlyphCell& c : cells) {
    if (&c == &from) continue;
    const double across = down ? std::abs(c.box.center().x() - from.box.center().x())
                               : std::abs(c.box.center().y() - from.box.center().y());
    const double gap = down ? (forward ? c.box.top() - from.box.bottom() : from.box.top() - c.box.bottom())
                            : (forward ? c.box.left() - from.box.right() : from.box.left() - c.box.right());
    if (across < 0.3 * em && gap > -0.3 * em && gap <= 3.0 * em && (!nearest || gap < nearestGap)) {
      nearest = &c;
      nearestGap = gap;
    }
  }
  return nearest;
}

}  // namespace

std::vector<BandLabel> BandLabelsOf(const std::vector<GlyphCell>& cells, bool down) {
  std::vector<BandLabel> labels;
  for (const GlyphCell& last : cells) {
    if (last.glyph != u"世" || CellBeside(cells, last, down, true)) continue;  // the text goes on: no label
    QString numerals;
    QRectF box = last.box;
    const GlyphCell* at = CellBeside(cells, last, down, false);
    while (at && IsLabelNumeral(at->glyph)) {
      numerals.prepend(at->glyph);
      box |= at->box;
      at = CellBeside(cells, *at, down, false);
    }
    if (numerals.isEmpty()) continue;
    if (at && at->glyph == u"第") {
      box |= at->box;
      at = CellBeside(cells, *at, down, false);
    }
    if (!at) labels.push_back({PrintedNumber(numerals), box.center()});  // else words before the numerals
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
  for (const LaidPage& page : pages) {
    const std::vector<GlyphCell> cells = GlyphCellsOf(page);
    labelsOf.push_back(BandLabelsOf(cells, down));
    namesOf.push_back(labelsOf.back().empty() ? std::vector<NamePlace>{} : NamePlacesOf(cells, members, down));
    for (const NamePlace& n : namesOf.back()) largest = std::max(largest, n.run.em);
  }
  const auto along = [down](const QPointF& p) { return down ? p.y() : p.x(); };
  for (size_t k = 0; k < pages.size(); ++k) {
    const std::vector<BandLabel>& labels = labelsOf[k];
    // Labels level with each other (beside each member's column, as the Ou
    // data pages set them) mark columns, not bands: a page holding any is
    // not read as bands.
    bool level = labels.size() < 2;
    for (size_t a = 0; a < labels.size() && !level; ++a)
      for (size_t b = a + 1; b < labels.size() && !level; ++b)
        level = std::abs(along(labels[a].centre) - along(labels[b].centre)) < 10;
    if (level) continue;
    for (const NamePlace& place : namesOf[k]) {
      if (place.run.em < 0.9 * largest) continue;
      const QString& name = place.name;
      const QPointF at = place.run.box.center();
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
