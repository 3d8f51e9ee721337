#include "print/BlockFlow.h"

#include <algorithm>
#include <utility>

#include "print/ColumnGlyphs.h"
#include "print/MarkupReader.h"
#include "print/MarkupRules.h"
#include "print/WholeRuns.h"

namespace {

using TokenGlyphs = TokenRunGlyphs<QList<MarkupToken>>;

// The end of the run (a number or a Latin word) that begins at token k; k
// when none begins there.
qsizetype RunEndAt(const QList<MarkupToken>& tokens, qsizetype k) { return RunEnd(TokenGlyphs{tokens}, k); }
bool ContinuesRunAt(const QList<MarkupToken>& tokens, qsizetype k) { return ContinuesRun(TokenGlyphs{tokens}, k); }

// The character after the glyph just placed, as the full-line rules see it.
struct NextCharacter {
  const MarkupToken& token;
  bool lastOfText;  // a single-byte character that ends the text

  bool isBreakLetter() const { return token.kind == MarkupKind::BreakLetter; }
  bool isGlyph() const { return token.kind == MarkupKind::Glyph; }
};

NextCharacter Next(const QString& text, const MarkupToken& token) {
  const bool singleByte = token.length == 1 && token.text.size() == 1 && token.text[0].unicode() < 0x80;
  return {token, singleByte && token.index + token.length == text.size()};
}

// A full line after a double-byte glyph, under the hanging rules: the set
// names the marks that may hang.
bool BreaksAfterDoubleByte(double count, const BlockFrame& frame, const NextCharacter& next,
                           bool (*mayHang)(const QString&)) {
  if (next.isBreakLetter()) return false;  // the "T" breaks the line itself
  if (!frame.punctuationHangs) return true;
  if (next.lastOfText) return false;
  if (next.isGlyph() && mayHang(next.token.text)) return count >= frame.perLine + 1;
  return true;
}

bool BreaksAtLimit(FullLineRule rule, bool afterDoubleByte, double count,
                   const BlockFrame& frame, const NextCharacter& next) {
  switch (rule) {
    case FullLineRule::None: return false;
    case FullLineRule::Plain: return count >= frame.perLine && !next.isBreakLetter();
    case FullLineRule::PlainHalf: return count + 0.5 >= frame.perLine && !next.isBreakLetter();
    case FullLineRule::Block:
      if (count == frame.perLine - 1 && next.isGlyph() && IsNoLineEnd(next.token.text)) return true;
      if (count < frame.perLine) return false;
      if (afterDoubleByte) return BreaksAfterDoubleByte(count, frame, next, IsNoLineStartOfBlock);
      return !next.isBreakLetter() && !(next.isGlyph() && IsNoLineStartOfBlock(next.token.text));
    case FullLineRule::Hang:
    case FullLineRule::HangWide:
      if (count < frame.perLine) return false;
      if (afterDoubleByte) return BreaksAfterDoubleByte(count, frame, next, IsNoLineStart);
      if (next.isGlyph() && IsNoLineStart(next.token.text)) return false;
      return rule == FullLineRule::HangWide || !next.isBreakLetter();
  }
  return false;
}

// The wide flow's double-byte glyph that would end half a place past a
// full line (after an odd run of single-byte characters); a mark that may
// hang keeps its place.
bool OverrunsByHalfAPlace(FullLineRule rule, const MarkupToken& glyph, double count, const BlockFrame& frame) {
  if (rule != FullLineRule::HangWide || !glyph.fullWidth || count <= 0) return false;
  if (count + 1 <= frame.perLine || count >= frame.perLine) return false;
  return !(frame.punctuationHangs && IsNoLineStart(glyph.text));
}

// Whether the number that begins at token `at` (with the closing mark
// right after it) would be broken across lines when its first digit is set
// on a line that holds `count` places already.
bool SplitsNumber(const QString& text, const QList<MarkupToken>& tokens, qsizetype at, double count,
                  const BlockRules& rules, const BlockFrame& frame) {
  qsizetype end = std::max(RunEndAt(tokens, at), at);
  if (end < tokens.size() && tokens[end].isGlyph() && IsNoLineStart(tokens[end].text)) ++end;
  for (qsizetype k = at; k + 1 < end; ++k) {
    count += tokens[k].fullWidth ? 1.0 : rules.halfCount;
    if (BreaksAtLimit(rules.rule, tokens[k].fullWidth, count, frame, Next(text, tokens[k + 1]))) return true;
  }
  return false;
}

// A number begins here on a begun line and would be split there, but not
// on a line of its own.
bool NumberGoesToNextLine(const QString& text, const QList<MarkupToken>& tokens, qsizetype at, double count,
                          const BlockRules& rules, const BlockFrame& frame) {
  if (!rules.numbersWhole || count <= 0 || rules.rule == FullLineRule::None) return false;
  if (RunEndAt(tokens, at) == at) return false;
  return SplitsNumber(text, tokens, at, count, rules, frame) && !SplitsNumber(text, tokens, at, 0, rules, frame);
}

bool IsNameRunMark(const MarkupToken& token) {
  return token.kind == MarkupKind::NameRunStart || token.kind == MarkupKind::NameRunEnd;
}

// The next glyph at or after token `k` past the name-run marks; tokens.size()
// when something else (or nothing) comes first.
qsizetype GlyphAtOrAfter(const QList<MarkupToken>& tokens, qsizetype k) {
  while (k < tokens.size() && IsNameRunMark(tokens[k])) ++k;
  return k < tokens.size() && tokens[k].isGlyph() ? k : tokens.size();
}

// The glyphs that go on to the next line together when a mark would
// otherwise begin it, from token `at`: the opening brackets there, the glyph
// they open (a number whole), and the closing marks after it (a closing
// bracket and the pause mark after it take the glyph the bracket closes).
struct MarkedGlyph {
  qsizetype marks = 0;  // the first closing mark
  qsizetype end = 0;    // past the last
};
std::optional<MarkedGlyph> MarkedGlyphAt(const QList<MarkupToken>& tokens, qsizetype at) {
  qsizetype base = at;
  while (base < tokens.size() && tokens[base].isGlyph() && IsNoColumnEnd(tokens[base].text))
    base = GlyphAtOrAfter(tokens, base + 1);
  if (base >= tokens.size() || IsNoColumnHead(tokens[base].text)) return std::nullopt;
  // A number or a Latin word is weighed whole at its first glyph.
  if (ContinuesRunAt(tokens, base)) return std::nullopt;
  qsizetype marks = GlyphAtOrAfter(tokens, std::max(RunEndAt(tokens, base), base + 1));
  qsizetype end = marks;  // past the last closing mark
  for (qsizetype k = marks; k < tokens.size() && IsNoColumnHead(tokens[k].text); k = GlyphAtOrAfter(tokens, k + 1))
    end = k + 1;
  if (end == marks) return std::nullopt;
  return MarkedGlyph{marks, end};
}

// The first of the closing marks of the glyph at token `at` before which
// the line rules would break the line, the glyphs from `at` set on a line
// that holds `count` places; none when every mark stays on its line.
std::optional<qsizetype> MarkBeginningLine(const QString& text, const QList<MarkupToken>& tokens, qsizetype at,
                                           double count, const BlockRules& rules, const BlockFrame& frame) {
  const std::optional<MarkedGlyph> unit = MarkedGlyphAt(tokens, at);
  if (!unit) return std::nullopt;
  for (qsizetype k = at; k < unit->end; ++k) {
    const MarkupToken& t = tokens[k];
    if (!t.isGlyph()) continue;
    if (k > at && OverrunsByHalfAPlace(rules.rule, t, count, frame)) {
      if (k >= unit->marks) return k;
      return std::nullopt;
    }
    count += t.fullWidth ? 1.0 : rules.halfCount;
    const qsizetype next = GlyphAtOrAfter(tokens, k + 1);
    if (next >= unit->end || k + 1 == tokens.size()) continue;
    if (BreaksAtLimit(rules.rule, t.fullWidth, count, frame, Next(text, tokens[k + 1]))) {
      if (next >= unit->marks) return next;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// A glyph whose closing mark could not stay on this begun line (it may not
// hang past the full line: hanging is off, the rule lets none hang, or it
// is a second mark) begins the next line with it, where the two fit on a
// line of their own: no line begins with a pause mark. Where they do not
// (a cell a glyph or two wide), the glyph still goes on when that keeps
// more of its marks on its line: only the last then hangs past the line's
// end (the block flow's hanging fallback).
bool GlyphGoesOnWithItsMark(const QString& text, const QList<MarkupToken>& tokens, qsizetype at, double count,
                            const BlockRules& rules, const BlockFrame& frame) {
  if (count <= 0 || rules.rule == FullLineRule::None) return false;
  const std::optional<qsizetype> here = MarkBeginningLine(text, tokens, at, count, rules, frame);
  if (!here) return false;
  const std::optional<qsizetype> alone = MarkBeginningLine(text, tokens, at, 0, rules, frame);
  return !alone || *alone > *here;
}

}  // namespace

BlockResult FlowBlock(const QString& text, const BlockRules& rules, const BlockFrame& frame,
                      BlockPainter& painter) {
  Marks honoured = Marks(Mark::BreakLetter) | Mark::NameRun;
  if (rules.lineEndStep) honoured |= Mark::LineEnd;
  const QList<MarkupToken> tokens = ReadMarkup(text, honoured);

  BlockResult result;
  result.y = frame.y;
  result.widestX = frame.x;
  int x = frame.x;
  double count = 0;
  bool inName = false;
  bool justBrokeAtLimit = false;  // no glyph since a break at the line limit
  bool limitBreakAfterSingleByte = false;
  auto stepIn = [&](bool name) { return name ? frame.nameStep : frame.bodyStep; };
  auto step = [&] { return stepIn(inName); };

  // Starts the next line; true when the block is full.
  auto lineBreak = [&](StepRatio lineStep) {
    result.widestX = std::max(result.widestX, x);
    result.y += lineStep.Of(step());
    x = frame.x;
    count = 0;
    ++result.lines;
    if (frame.maxLines) return result.lines >= *frame.maxLines;
    return result.YPoints(frame.resolution) >= frame.bottom;
  };
  auto advanceIn = [&](const MarkupToken& glyph, bool name) {
    if (glyph.fullWidth) return frame.fullAdvance ? *frame.fullAdvance : rules.fullAdvance.Of(stepIn(name));
    if (frame.halfAdvance) return *frame.halfAdvance;
    if (rules.singleByteOwnAdvance)
      if (const int own = painter.Advance(glyph.text, name); own > 0) return own;
    if (rules.spaceAdvance && glyph.text == u" ") return rules.spaceAdvance->Of(stepIn(name));
    return rules.halfAdvance.Of(stepIn(name));
  };
  auto advance = [&](const MarkupToken& glyph) { return advanceIn(glyph, inName); };

  // Whether the glyph at token `i` (with the digits after it, when it
  // begins a number) and the pause mark right after them (or a closing
  // bracket and its pause mark) would stay on this begun line and the mark
  // end past the frame's right: they begin the next line together instead.
  auto marksPastRight = [&](qsizetype i) {
    if (frame.right <= 0 || frame.direction < 0 || count <= 0) return false;
    const MarkupToken& first = tokens[i];
    // A mark stays where it falls; an opening bracket the hanging rules
    // would let past a full line never hangs: past the rule it begins the
    // next line, with the glyph it opens.
    if (IsNoLineStart(first.text)) return IsNoColumnEnd(first.text) && x + advance(first) > frame.right;
    // A number or a Latin word is weighed whole at its first glyph.
    if (ContinuesRunAt(tokens, i)) return false;
    qsizetype end = std::max(RunEndAt(tokens, i), i + 1);
    int at = x;
    double places = count;
    for (qsizetype k = i; k < end; ++k) {
      at += frame.direction * advance(tokens[k]);
      places += tokens[k].fullWidth ? 1.0 : rules.halfCount;
      // The line breaks before the mark: it hangs nowhere here.
      if (k + 1 == tokens.size() || BreaksAtLimit(rules.rule, tokens[k].fullWidth, places, frame,
                                                   Next(text, tokens[k + 1])))
        return false;
    }
    if (!tokens[end].isGlyph() || !IsNoLineStart(tokens[end].text)) return false;
    // A closing bracket and the pause mark after it (》、 』。) hang
    // together: the mark's end counts, unless the line breaks between them.
    for (qsizetype k = end; k + 1 < tokens.size() && IsClosingBracket(tokens[k].text) && tokens[k + 1].isGlyph() &&
                            IsCornerMark(tokens[k + 1].text);
         ++k) {
      at += frame.direction * advance(tokens[k]);
      places += tokens[k].fullWidth ? 1.0 : rules.halfCount;
      if (BreaksAtLimit(rules.rule, tokens[k].fullWidth, places, frame, Next(text, tokens[k + 1]))) return at > frame.right;
      end = k + 1;
    }
    return at + advanceIn(tokens[end], inName) > frame.right;
  };

  // Whether the glyph at token `i` would end past the frame's right on this
  // begun line: a line of the count's glyphs is wider than a narrow cell, so
  // the line breaks before the glyph that would cross its rule. A number is
  // weighed whole at its first digit (it begins the next line together when
  // a line holds it), else where a digit would cross.
  auto glyphPastRight = [&](qsizetype i) {
    if (frame.right <= 0 || frame.direction < 0 || count <= 0) return false;
    const MarkupToken& first = tokens[i];
    if (IsNoLineStart(first.text)) return false;  // the carrying rules place marks
    if (const qsizetype end = RunEndAt(tokens, i); end > i) {
      int width = 0;
      for (qsizetype k = i; k < end; ++k) width += advance(tokens[k]);
      if (x + width > frame.right && frame.x + width <= frame.right) return true;
    }
    return x + advance(first) > frame.right;
  };

  // Whether the pause mark or closing bracket after the glyph at token `i`,
  // which fills its line, stands past the line's end instead of beginning
  // the next: the carrying rules (GlyphGoesOnWithItsMark, marksPastRight)
  // found no line that holds the glyph with its marks, a cell too narrow
  // for them, so the mark hangs, as long as it stays inside the cell's rule.
  auto hangsForWantOfRoom = [&](qsizetype i) {
    if (rules.rule == FullLineRule::None) return false;
    const qsizetype k = GlyphAtOrAfter(tokens, i + 1);
    if (k >= tokens.size() || !IsNoColumnHead(tokens[k].text)) return false;
    return frame.right <= 0 || frame.direction < 0 || x + advance(tokens[k]) <= frame.right;
  };
  bool hanging = false;  // the next glyph hangs past the full line

  // Whether the pause mark right after the glyph at token `i`, that glyph
  // set at `at` on a line holding `places`, would begin the next line (the
  // line breaks before it and it may not hang past the cell's rule, or it
  // would end half a place past a full line) or stay on the line ending
  // past the rule.
  auto markHeadsLine = [&](qsizetype i, int at, double places) {
    const qsizetype k = GlyphAtOrAfter(tokens, i + 1);
    if (rules.rule == FullLineRule::None || k >= tokens.size() || !IsNoColumnHead(tokens[k].text)) return false;
    const int after = at + frame.direction * advance(tokens[i]);
    places += tokens[i].fullWidth ? 1.0 : rules.halfCount;
    const bool pastRight =
        frame.right > 0 && frame.direction > 0 && after + advanceIn(tokens[k], inName) > frame.right;
    if (BreaksAtLimit(rules.rule, tokens[i].fullWidth, places, frame, Next(text, tokens[i + 1]))) return pastRight;
    return pastRight || OverrunsByHalfAPlace(rules.rule, tokens[k], places, frame);
  };
  // The wide flow's opening bracket or quotation mark that would take the
  // last place of its begun line begins the next one instead, with the
  // glyph it opens, as the block rule's look-ahead has it: no line of a
  // table cell ends with one where a line holds it and that glyph. (One
  // that the hanging rules let past a full line keeps that place.)
  auto openingMarkEndsLine = [&](qsizetype i) {
    const MarkupToken& t = tokens[i];
    if (count <= 0 || rules.rule != FullLineRule::HangWide || !IsNoColumnEnd(t.text) || i + 1 == tokens.size())
      return false;
    const double place = t.fullWidth ? 1.0 : rules.halfCount;
    const NextCharacter next = Next(text, tokens[i + 1]);
    return count + place <= frame.perLine && BreaksAtLimit(rules.rule, t.fullWidth, count + place, frame, next) &&
           !BreaksAtLimit(rules.rule, t.fullWidth, place, frame, next);
  };
  // A number that fills its line with no room after it for its pause mark
  // (a telephone number in a narrow cell) is weighed whole at its first
  // digit and set where it falls: its last digit begins the next line with
  // the mark, so that no line begins with one, where the two fit there.
  auto lastDigitGoesOnWithItsMark = [&](qsizetype i) {
    if (count <= 0 || !ContinuesRunAt(tokens, i) || !IsRunGlyph(tokens[i].text)) return false;
    return markHeadsLine(i, x, count) && !markHeadsLine(i, frame.x, 0);
  };

  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const MarkupToken& token = tokens[i];
    bool full = false;
    switch (token.kind) {
      case MarkupKind::BreakLetter:
        if (limitBreakAfterSingleByte) {
          // The wide flow's line was already broken: the "T" only returns the pen.
          x = frame.x;
          count = 0;
          limitBreakAfterSingleByte = justBrokeAtLimit = false;
          continue;
        }
        full = lineBreak(rules.breakStep);
        justBrokeAtLimit = false;
        break;
      case MarkupKind::LineEnd:
        limitBreakAfterSingleByte = false;
        if (rules.lineEndAfterLimitOnlyReturns && justBrokeAtLimit) {
          x = frame.x;
          justBrokeAtLimit = false;
          continue;
        }
        full = lineBreak(*rules.lineEndStep);
        break;
      case MarkupKind::NameRunStart:
      case MarkupKind::NameRunEnd:
        inName = token.kind == MarkupKind::NameRunStart;
        limitBreakAfterSingleByte = false;
        painter.NameRun(inName);
        continue;
      case MarkupKind::Glyph: {
        if (!std::exchange(hanging, false) &&
            (OverrunsByHalfAPlace(rules.rule, token, count, frame) ||
             NumberGoesToNextLine(text, tokens, i, count, rules, frame) || glyphPastRight(i) || marksPastRight(i) ||
             GlyphGoesOnWithItsMark(text, tokens, i, count, rules, frame) || lastDigitGoesOnWithItsMark(i) ||
             openingMarkEndsLine(i))) {
          if (lineBreak(rules.limitStep)) {
            result.stopped = true;
            result.remainder = MarkupRemainder(text, tokens, i);
            return result;
          }
          limitBreakAfterSingleByte = false;
        }
        painter.Draw({token.text, x, result.y, token.fullWidth});
        x += frame.direction * advance(token);
        count += token.fullWidth ? 1.0 : rules.halfCount;
        justBrokeAtLimit = limitBreakAfterSingleByte = false;
        if (i + 1 == tokens.size()) break;  // no text remains: no break
        if (BreaksAtLimit(rules.rule, token.fullWidth, count, frame, Next(text, tokens[i + 1]))) {
          if (hangsForWantOfRoom(i)) {
            hanging = true;
            break;
          }
          full = lineBreak(rules.limitStep);
          justBrokeAtLimit = true;
          limitBreakAfterSingleByte = rules.rule == FullLineRule::HangWide && !token.fullWidth;
        }
        break;
      }
      default:
        continue;  // no other mark is read
    }
    if (full) {
      result.stopped = true;
      result.remainder = MarkupRemainder(text, tokens, i + 1);
      return result;
    }
  }
  result.widestX = std::max(result.widestX, x);
  return result;
}
