// The check that each 提 and 承 stands beside the name it is recorded for.
#include "MarkPlaces.h"

#include <QRectF>
#include <algorithm>
#include <cmath>

namespace {

struct Glyph {
  char32_t c = 0;
  QRectF box;
};

std::vector<Glyph> GlyphsOf(const LaidPage& page) {
  std::vector<Glyph> out;
  for (const LaidText& t : page.texts)
    for (const char32_t c : t.text.toUcs4()) out.push_back({c, t.box});
  return out;
}

bool IsHan(char32_t c) { return QChar::script(c) == QChar::Script_Han; }

std::u32string HanOf(const QString& text) {
  std::u32string out;
  for (const char32_t c : text.toUcs4())
    if (IsHan(c)) out += c;
  return out;
}

// The drawn glyphs that spell `name` one after the other (other than Han
// characters, such as brackets, may stand between): first and last glyph.
std::vector<std::pair<size_t, size_t>> NamesDrawn(const std::vector<Glyph>& glyphs, const std::u32string& name) {
  std::vector<std::pair<size_t, size_t>> out;
  if (name.empty()) return out;
  for (size_t a = 0; a < glyphs.size(); ++a) {
    if (glyphs[a].c != name[0]) continue;
    size_t k = 1, at = a;
    for (size_t q = a + 1; q < glyphs.size() && k < name.size(); ++q) {
      if (!IsHan(glyphs[q].c)) continue;
      if (glyphs[q].c != name[k]) break;
      ++k;
      at = q;
    }
    if (k == name.size()) out.push_back({a, at});
  }
  return out;
}

// A rule from near the page's top to near its foot between the two x: the
// fold, or a frame's side, parts two book pages.
bool PagesParted(const LaidPage& page, double x1, double x2) {
  const double from = std::min(x1, x2), to = std::max(x1, x2);
  return std::any_of(page.rules.begin(), page.rules.end(), [&](const LaidRule& r) {
    const QLineF& l = r.line;
    return std::abs(l.x1() - l.x2()) < 1 && std::abs(l.y1() - l.y2()) > 0.5 * page.paper.height() && l.x1() > from &&
           l.x1() < to;
  });
}

}  // namespace

QStringList MarkPlaceFaults(const std::vector<LaidPage>& pages, const QList<ReportedMark>& marks) {
  QStringList faults;
  for (const ReportedMark& m : marks) {
    if (m.word != u"提" && m.word != u"承") continue;
    const char32_t word = m.word.toUcs4().value(0);
    if (m.sheet < 1 || size_t(m.sheet) > pages.size()) {
      faults << QStringLiteral("page %1: %2 mark of %3 recorded on a sheet the book does not have (%4 sheets)")
                    .arg(m.sheet)
                    .arg(m.word, m.name)
                    .arg(pages.size());
      continue;
    }
    const LaidPage& page = pages[size_t(m.sheet - 1)];
    const std::vector<Glyph> glyphs = GlyphsOf(page);
    const std::vector<std::pair<size_t, size_t>> names = NamesDrawn(glyphs, HanOf(m.name));
    bool beside = false, near = false;
    QString away;
    for (const auto& [first, last] : names) {
      for (size_t i = 0; i < glyphs.size() && !beside; ++i) {
        if (glyphs[i].c != word) continue;
        // With his own text: a few glyphs (its page number, a mark set
        // beside his column) before or after his name.
        const bool inText = (i > last && i - last <= 8) || (i < first && first - i <= 8);
        if (!inText) continue;
        near = true;
        const QRectF& name = glyphs[first].box;
        const QRectF& mark = glyphs[i].box;
        const double em = std::max(name.width(), name.height());
        // His band: from a little above his name down a fifth of the sheet
        // (a book sets five bands down its frame).
        const double down = mark.top() - name.top();
        // Beside his name: in the column next to it, or a few glyphs off.
        const double across = mark.center().x() - name.center().x();
        if (down < -2 * em || down > page.paper.height() / 5)
          away = QStringLiteral("%1 points down the sheet from his name").arg(down, 0, 'f', 1);
        else if (std::abs(across) > std::max(3 * em, 80.0))
          away = QStringLiteral("%1 points across the sheet from his name").arg(across, 0, 'f', 1);
        else if (PagesParted(page, mark.center().x(), name.center().x()))
          away = QStringLiteral("across the fold from his name");
        else
          beside = true;
      }
    }
    if (beside) continue;
    if (near) {
      faults << QStringLiteral("page %1: %2 mark away from his name: %3 (%4)").arg(m.sheet).arg(m.word, m.name, away);
      continue;
    }
    faults << QStringLiteral("page %1: %2 mark not drawn beside %3 (%4)")
                  .arg(m.sheet)
                  .arg(m.word, m.name,
                       names.empty() ? QStringLiteral("his name is not on the sheet")
                                     : QStringLiteral("no %1 in his text there").arg(m.word));
  }
  return faults;
}
