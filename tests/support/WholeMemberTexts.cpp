// The check that each member's text reads on whole across its breaks.
#include "WholeMemberTexts.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// A sign of the reading: a letter, or '#' for a number.
constexpr char32_t kNumber = U'#';

bool IsNumeralChar(char32_t c) {
  return (c >= U'0' && c <= U'9') ||
         std::u32string_view(U"〇零一二三四五六七八九十百千廿卅").find(c) != std::u32string_view::npos;
}

bool IsLetterChar(char32_t c) {
  return QChar::script(c) == QChar::Script_Han || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// The signs of a text as typed: letters, a number (numerals side by side)
// one sign.
std::u32string SignsOf(const QString& text) {
  std::u32string out;
  bool inNumber = false;
  for (const char32_t c : AsTypedText(text).toUcs4()) {
    if (IsNumeralChar(c)) {
      if (!inNumber) out += kNumber;
      inNumber = true;
      continue;
    }
    inNumber = false;
    if (IsLetterChar(c)) out += c;
  }
  return out;
}

// A sign drawn: the boxes of its first and last glyphs, the text it was
// drawn in.
struct DrawnSign {
  char32_t sign = 0;
  int page = 0;
  int text = 0;  // the drawn text on its page
  QRectF head, tail;
};

// Whether a glyph in `to` reads on from one in `from`: below it in the same
// column or right of it in the same line, a few cells at most apart (the
// marks left out between).
bool BoxFollows(const QRectF& from, const QRectF& to) {
  const double em = std::max({from.width(), from.height(), to.width(), to.height(), 1.0});
  const bool column = std::abs(from.center().x() - to.center().x()) <= 0.5 * std::max(from.width(), to.width()) &&
                      to.top() >= from.top() && to.top() - from.bottom() <= 3 * em;
  const bool line = std::abs(from.center().y() - to.center().y()) <= 0.5 * std::max(from.height(), to.height()) &&
                    to.left() >= from.left() && to.left() - from.right() <= 3 * em;
  return column || line;
}

std::vector<DrawnSign> SignsDrawn(const std::vector<LaidPage>& pages) {
  std::vector<DrawnSign> out;
  for (size_t p = 0; p < pages.size(); ++p) {
    bool inNumber = false;
    const std::vector<LaidText>& texts = pages[p].texts;
    for (size_t t = 0; t < texts.size(); ++t) {
      for (const char32_t c : AsTypedText(texts[t].text).toUcs4()) {
        if (IsNumeralChar(c)) {
          // A number's glyphs one after the other in a column or a line (not
          // a page number drawn just before a text that begins with digits).
          if (inNumber && !out.empty() && out.back().page == int(p) &&
              (out.back().text == int(t) || BoxFollows(out.back().tail, texts[t].box))) {
            out.back().tail = texts[t].box;
            out.back().text = int(t);
            continue;
          }
          out.push_back({kNumber, int(p), int(t), texts[t].box, texts[t].box});
          inNumber = true;
          continue;
        }
        inNumber = false;
        if (IsLetterChar(c)) out.push_back({c, int(p), int(t), texts[t].box, texts[t].box});
      }
    }
  }
  return out;
}

// Whether `b` reads on from `a` in the same column (below it) or line
// (right of it), a few cells at most apart (the marks left out between).
bool ReadsOn(const DrawnSign& a, const DrawnSign& b) {
  if (a.page != b.page) return false;
  return a.text == b.text || BoxFollows(a.tail, b.head);
}

class Reading {
 public:
  Reading(const std::vector<DrawnSign>& drawn, const std::u32string& text) : s_(drawn), m_(text) {}

  // Whether the text reads on whole from its piece at `at`.
  bool From(size_t at) { return Piece(0, at); }
  size_t furthest = 0;  // the most letters read
  size_t stoppedAt = 0; // the drawn sign after the last read

 private:
  bool BeginsColumn(size_t q) const { return q == 0 || !ReadsOn(s_[q - 1], s_[q]); }

  // The piece of the text from `m` that stands at `q`, then the rest.
  bool Piece(size_t m, size_t q) {
    // Each piece reads a letter or more: as deep as the text is long. The
    // pieces tried are bounded all the same.
    if (++pieces_ > 20000) return false;
    size_t i = 0;
    while (m + i < m_.size() && q + i < s_.size() && s_[q + i].sign == m_[m + i] &&
           (i == 0 || ReadsOn(s_[q + i - 1], s_[q + i])))
      ++i;
    if (m + i > furthest || (m + i == furthest && q + i > stoppedAt)) {
      furthest = m + i;
      stoppedAt = q + i;
    }
    if (m + i == m_.size()) return true;
    if (i == 0) return false;
    const size_t end = q + i;
    // The piece ends inside a column: another text goes on where the
    // member's should.
    if (end < s_.size() && ReadsOn(s_[end - 1], s_[end])) return false;
    return Rest(m + i, end);
  }

  // The rest from letter `m` at the head of a column drawn from `from` on,
  // on the same page or a few after it.
  bool Rest(size_t m, size_t from) {
    const size_t want = std::min<size_t>(3, m_.size() - m);
    int tried = 0;
    for (size_t q = from; q < s_.size() && tried < 12; ++q) {
      if (s_[q].page > s_[from - 1].page + 3) break;
      if (!BeginsColumn(q)) continue;
      // A number broken at the column's foot reads on at the next head.
      const bool numberGoesOn = m_[m - 1] == kNumber && s_[q].sign == kNumber;
      for (size_t skip = 0; skip <= (numberGoesOn ? 1u : 0u); ++skip) {
        const size_t at = q + skip;
        if (at >= s_.size() || (skip && !ReadsOn(s_[q], s_[at]))) continue;
        // Its first letters, up to a number (which may break again).
        size_t k = 0;
        while (k < want && at + k < s_.size() && s_[at + k].sign == m_[m + k]) k = m_[m + k] == kNumber ? want : k + 1;
        if (k < want) continue;
        ++tried;
        if (Piece(m, at)) return true;
      }
    }
    return false;
  }

  const std::vector<DrawnSign>& s_;
  const std::u32string& m_;
  int pieces_ = 0;
};

QString SignText(const std::u32string& signs) { return QString::fromStdU32String(signs); }

QString DrawnAfter(const std::vector<DrawnSign>& drawn, size_t at) {
  std::u32string out;
  for (size_t k = at; k < drawn.size() && out.size() < 8; ++k) out += drawn[k].sign;
  return out.empty() ? QStringLiteral("the end of the book") : u'"' + SignText(out) + u'"';
}

}  // namespace

QStringList MemberTextFaults(const std::vector<LaidPage>& pages, const QStringList& texts) {
  const std::vector<DrawnSign> drawn = SignsDrawn(pages);
  std::u32string all;
  for (const DrawnSign& d : drawn) all += d.sign;
  QStringList faults;
  for (const QString& text : texts) {
    const std::u32string signs = SignsOf(text);
    if (signs.size() < 6) continue;
    const std::u32string opening = signs.substr(0, std::min<size_t>(16, signs.size()));
    bool whole = false, begun = false;
    size_t furthest = 0, stoppedAt = 0;
    for (size_t at = all.find(opening); at != std::u32string::npos && !whole; at = all.find(opening, at + 1)) {
      begun = true;
      Reading reading(drawn, signs);
      whole = reading.From(at);
      if (reading.furthest > furthest) furthest = reading.furthest, stoppedAt = reading.stoppedAt;
    }
    if (!begun || whole) continue;
    const size_t last = stoppedAt > 0 ? stoppedAt - 1 : 0;
    const size_t from = furthest > 8 ? furthest - 8 : 0;
    faults << QStringLiteral("page %1: member text not read whole: \"%2…\" read to \"%3\" (%4 of %5 letters), then %6")
                  .arg(drawn[last].page + 1)
                  .arg(text.left(12), SignText(signs.substr(from, furthest - from)))
                  .arg(furthest)
                  .arg(signs.size())
                  .arg(DrawnAfter(drawn, stoppedAt));
  }
  return faults;
}
