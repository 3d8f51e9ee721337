#pragma once
#include <QString>
#include <QStringView>

// The one break rule every flow (vertical columns, horizontal lines, every
// style) shares for runs of single-byte letters and digits: a number, with
// the signs inside it (3.5, 0594-2681357, 10:30, 1,000, 2024/3/5), or a
// Latin word, with the signs inside it (John's, chen@example.com), is one
// run. A flow sets a run whole in its column or line where it fits one,
// and breaks before it where it would be cut; a run longer than a column
// is set where it falls. The signs inside a run never stand alone at a
// column's or a line's head, as they would if the run were cut there.
//
// The rule reads glyphs through an accessor `at(k)`: the glyph of token k,
// or an empty view for a token that is no glyph (a mark) or past the text.

// The accessor over a list of markup tokens (MarkupReader.h).
template <class Tokens>
struct TokenRunGlyphs {
  const Tokens& tokens;
  QStringView operator()(qsizetype k) const {
    if (k < 0 || k >= tokens.size() || !tokens[k].isGlyph()) return {};
    return tokens[k].text;
  }
};

// A single-byte letter or digit: what a run is made of.
inline bool IsRunGlyph(QStringView glyph) {
  if (glyph.size() != 1) return false;
  const char16_t c = glyph[0].unicode();
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

inline bool IsRunDigit(QStringView glyph) { return glyph.size() == 1 && glyph[0] >= u'0' && glyph[0] <= u'9'; }

// Whether the sign at token j joins the glyphs on both sides of it into
// one run: between digits . - : / (and the full-width ：that the flows'
// pre-pass makes of ":"), and , ，as a thousands separator (three digits
// after it); between a letter and a letter or digit ' ’ . @ - _.
template <class At>
bool JoinsRun(const At& at, qsizetype j) {
  if (j < 1) return false;
  const QStringView left = at(j - 1), sign = at(j), right = at(j + 1);
  if (sign.size() != 1 || !IsRunGlyph(left) || !IsRunGlyph(right)) return false;
  const char16_t c = sign[0].unicode();
  if (IsRunDigit(left) && IsRunDigit(right)) {
    if (c == u',' || c == u'，')
      return IsRunDigit(at(j + 2)) && IsRunDigit(at(j + 3)) && !IsRunDigit(at(j + 4));
    return QStringView(u".-:：/").contains(QChar(c));
  }
  return QStringView(u"'’.@-_").contains(QChar(c));
}

// Whether a run begins at token k (its first glyph, not one inside a run).
template <class At>
bool StartsRun(const At& at, qsizetype k) {
  if (!IsRunGlyph(at(k))) return false;
  if (k < 1) return true;
  return !IsRunGlyph(at(k - 1)) && !JoinsRun(at, k - 1);
}

// Whether the glyph at token k goes on a run that a glyph before it began.
template <class At>
bool ContinuesRun(const At& at, qsizetype k) {
  if (k < 1) return false;
  if (IsRunGlyph(at(k))) return IsRunGlyph(at(k - 1)) || JoinsRun(at, k - 1);
  return JoinsRun(at, k);
}

// The end (past the last token) of the run that begins at token k; k when
// none begins there.
template <class At>
qsizetype RunEnd(const At& at, qsizetype k) {
  if (!StartsRun(at, k)) return k;
  qsizetype e = k + 1;
  for (;;) {
    if (IsRunGlyph(at(e)))
      ++e;
    else if (JoinsRun(at, e))
      e += 2;
    else
      return e;
  }
}

// A run longer than a column is cut after a sign inside it where it can
// be: its pieces are the parts up to and with each sign (0594- 2681357,
// chen@ example. com), so that a sign ends a column and never heads one.
// Whether a piece begins at token k: a run's first glyph, or the glyph
// after a sign inside a run.
template <class At>
bool StartsPiece(const At& at, qsizetype k) {
  return StartsRun(at, k) || (k >= 1 && IsRunGlyph(at(k)) && JoinsRun(at, k - 1));
}

// The end of the piece that begins at token k; k when none begins there.
template <class At>
qsizetype PieceEnd(const At& at, qsizetype k) {
  if (!StartsPiece(at, k)) return k;
  qsizetype e = k + 1;
  for (;;) {
    if (IsRunGlyph(at(e)))
      ++e;
    else
      return JoinsRun(at, e) ? e + 1 : e;
  }
}

// The end of what a flow keeps together from token k: the run that begins
// there where `fitsAColumn(k, end)` says a column holds it whole, else the
// piece that begins there; k when neither begins there.
template <class At, class Fits>
qsizetype KeptTogetherEnd(const At& at, qsizetype k, const Fits& fitsAColumn) {
  const qsizetype run = RunEnd(at, k);
  if (run > k && fitsAColumn(k, run)) return run;
  return PieceEnd(at, k);
}

// The same over a text, a UTF-16 unit a glyph (a run is single-byte);
// `markup`: a "T" is the column-break mark, no letter.
qsizetype RunEndInText(const QString& text, qsizetype k, bool markup = true);
bool ContinuesRunInText(const QString& text, qsizetype k, bool markup = true);

// Whether a column (or line) that has used `used` of its `room` breaks
// before a run of `glyphs` glyphs taking `length` places: the run fits a
// column of its own but not what is left of this one, or, longer than a
// column (and with no sign inside to be cut after), it would spread over
// more columns than it fills begun in a column of its own (an eleven-digit
// mobile over three columns of seven). A single glyph is set where it falls.
inline bool BreaksBeforeRun(double used, qsizetype glyphs, double length, double room) {
  if (used <= 0 || glyphs <= 1 || room <= 0) return false;
  if (length <= room) return used + length > room;
  // The columns the run reaches into, begun here or at a column's head.
  const auto columns = [room](double places) { return qsizetype((places - 1e-9) / room) + 1; };
  return columns(used + length) > columns(length);
}
