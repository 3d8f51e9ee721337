#include "print/BlockFlow.h"

#include <algorithm>

#include "print/ColumnGlyphs.h"
#include "print/MarkupReader.h"
#include "print/MarkupRules.h"

namespace {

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
  qsizetype end = at;
  while (end < tokens.size() && tokens[end].isGlyph() && IsDigitGlyph(tokens[end].text)) ++end;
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
  if (!IsDigitGlyph(tokens[at].text) || (at > 0 && tokens[at - 1].isGlyph() && IsDigitGlyph(tokens[at - 1].text)))
    return false;
  return SplitsNumber(text, tokens, at, count, rules, frame) && !SplitsNumber(text, tokens, at, 0, rules, frame);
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
    if (rules.spaceAdvance && glyph.text == u" ") return rules.spaceAdvance->Of(stepIn(name));
    return rules.halfAdvance.Of(stepIn(name));
  };
  auto advance = [&](const MarkupToken& glyph) { return advanceIn(glyph, inName); };

  // Whether the glyph at token `i` (with the digits after it, when it
  // begins a number) and the pause mark right after them would stay on
  // this begun line and the mark end past the frame's right: they begin
  // the next line together instead.
  auto marksPastRight = [&](qsizetype i) {
    if (frame.right <= 0 || frame.direction < 0 || count <= 0) return false;
    const MarkupToken& first = tokens[i];
    if (IsNoLineStart(first.text)) return false;  // a mark stays where it falls
    qsizetype end = i + 1;
    if (IsDigitGlyph(first.text)) {
      // A number is weighed whole at its first digit.
      if (i > 0 && tokens[i - 1].isGlyph() && IsDigitGlyph(tokens[i - 1].text)) return false;
      while (end < tokens.size() && tokens[end].isGlyph() && IsDigitGlyph(tokens[end].text)) ++end;
    }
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
    return at + advanceIn(tokens[end], inName) > frame.right;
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
        if (OverrunsByHalfAPlace(rules.rule, token, count, frame) ||
            NumberGoesToNextLine(text, tokens, i, count, rules, frame) || marksPastRight(i)) {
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
