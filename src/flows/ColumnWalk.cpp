/*
 * Sets marked-up text in vertical columns, drawing glyph by glyph on the printer's device context.
 * Run prepares the text, takes the measures and feeds tokens to Step until one sets code. Step
 * turns marks into run state (font, steps, colour) and sends glyphs to Full or Half, which draw at
 * X, Y, advance Y and rows, and then ask whether the column is full. The subclass's ColumnChange
 * makes the actual break. On a stop, consumed marks where the remainder begins.
 */
#include "flows/ColumnWalk.h"

#include "flows/PrinterFlowFace.h"
#include "platform/MessageService.h"
#include "print/PrintRX.h"

namespace {

bool IsAscii(const MarkupToken& token) { return !token.text.isEmpty() && token.text[0] < u'\x80'; }

bool IsDash(const QString& g) { return g == u"…" || g == u"—"; }

}  // namespace

// rules and args are kept as references, so the caller's objects must outlive the walk; the fonts
// are its own, since current_ points into them.
ColumnWalk::ColumnWalk(CPrintRX& rx, const ColumnRules& rules, const FlowArgs& args,
                       ColumnFonts fonts)
    : rx(rx),
      dc(*rx.GetDC()),
      rules(rules),
      args(args),
      fonts(std::move(fonts)),
      dpi(dc.unitsPerInch()) {}

bool ColumnWalk::AllConsumed() const { return consumed >= text.size(); }

void ColumnWalk::Start() {
  X = Device(args.x);
  Y0 = Y = Device(args.y);
}

void ColumnWalk::StopAtLine() {
  if (ToPoints(X) <= stopLine) code = 2;
}

// With left 100, low 200 and high 250, an X of 250 points gives 1, 200 leaves code alone and 100
// gives 2.
void ColumnWalk::StopAtFold(int left, int low, int high) {
  const int xp = ToPoints(X);
  if (xp <= left)
    code = 2;
  else if (low < xp && xp <= high)
    code = 1;
}

void ColumnWalk::Line(int x, int top, int bottom) { rx.DrawThickLine(x, top, x, bottom, 10); }

FlowOutcome ColumnWalk::Run() {
  FlowOutcome out;
  text = ApplyPrePass(args.text, rules.prePass);
  // Refusal comes before the device context is touched, so there is no font or colour to put back.
  if (rules.lengthLimit && ExceedsMarkupLimit(text)) {
    ShowMessage(MarkupTooLongMessage(text), AppTitle());
    out.refused = true;
    return out;
  }
  const LOGFONT before = dc.font();
  dc.SetBkMode(CDC::kTransparent);
  Select(fonts.body);
  W = dc.GetTextExtent(QStringLiteral("孙")).width();
  // A device that cannot measure (no page yet) still gives every flow a
  // glyph width to divide by: a full-width glyph is twice the font's width.
  if (W <= 0) W = 2 * fonts.body.lfWidth;
  // The font's own width may be 0 too; W must end above 0.
  if (W <= 0) W = 1;
  // W is in device units and limitX in points: W 50 at 300 dpi is 12 points, so limitX 40 gives
  // 57.
  stopLine = args.limitX + W * 72 / dpi + 5;
  h = args.glyphStep;
  w = args.glyphWidth;
  s = rx.bodySpacing;
  perColumn = args.perColumn;
  Start();
  // Squeezes one more character into the same length: perColumn 10 and glyphStep 22 give 22 * 10 /
  // 11 = 20, and eleven steps of 20 fill ten of 22. The index counts marks as well as glyphs.
  if (rules.squeeze && perColumn >= 0 && perColumn < text.size() &&
      QStringView(u"。，、；：").contains(text[perColumn]))
    h = args.glyphStep * perColumn / (perColumn + 1);
  tokens_ = ReadMarkup(text, rules.marks);
  // code is tested between tokens, so the token that causes a stop is still handled to its end and
  // counts as consumed.
  for (i_ = 0; i_ < tokens_.size() && code == 0; ++i_) Step(tokens_[i_]);
  if (code == 0) Finish();
  dc.SelectFont(before);
  if (reverse) dc.SetTextColor(QColor(0, 0, 0));
  out.code = code;
  out.result = Result();
  if (code != 0) {
    out.remainder = text.mid(consumed);
    if (rules.dropLeadingLineEnd && out.remainder.startsWith(QStringLiteral("\r\n")))
      out.remainder.remove(0, 2);
    // Reopens the runs the cut fell in, so the remainder can be read on its own. Each prepend goes
    // before the last, which leaves "@" outermost.
    if (rules.nameRunPrefix && inName) out.remainder.prepend(u'[');
    if (rules.smallRuns && inSmall) out.remainder.prepend(u'<');
    if (rules.reversePrefix && reverse) out.remainder.prepend(u'@');
  }
  return out;
}

void ColumnWalk::Select(const LOGFONT& font) {
  current_ = &font;
  dc.SelectFont(font);
}

// Draws one glyph in a passing font. Normally current_ is untouched and comes back; with
// rotatedBackToBody, Select replaces it, so the body font stays until the next Select.
void ColumnWalk::Once(const LOGFONT& font, int x, int y, const QString& g) {
  dc.SelectFont(font);
  dc.TextOut(x, y, g);
  if (rules.rotatedBackToBody)
    Select(fonts.body);
  else
    dc.SelectFont(*current_);
}

void ColumnWalk::Step(const MarkupToken& t) {
  // Set before the token is handled, so that a ColumnChange it triggers sees it as already read.
  consumed = t.index + t.length;
  switch (t.kind) {
    case MarkupKind::NameRunStart:
      Touched();
      inName = firstOfName = true;
      if (rules.nameSpacing) s = rx.nameSpacing;
      h = w = static_cast<int>(rules.nameStep * args.glyphWidth);
      return Select(fonts.name);
    case MarkupKind::NameRunEnd:
      Touched();
      inName = firstOfName = false;
      s = rx.bodySpacing;
      // The walk starts with h at glyphStep, perhaps squeezed; from the first closed run on it is
      // glyphWidth.
      h = w = args.glyphWidth;
      return Select(fonts.body);
    case MarkupKind::EmphasisRunStart:
    case MarkupKind::EmphasisRunEnd:
      narrow = t.kind == MarkupKind::EmphasisRunStart;
      h = w = args.glyphWidth;
      return Select(narrow ? fonts.narrow : fonts.body);
    case MarkupKind::ReverseRunStart:
    case MarkupKind::ReverseRunEnd:
      reverse = t.kind == MarkupKind::ReverseRunStart;
      dc.SetTextColor(reverse ? QColor(255, 255, 255) : QColor(0, 0, 0));
      return;
    case MarkupKind::SmallRunStart:
      inSmall = true;
      h = w = static_cast<int>(0.8 * args.glyphWidth);
      smallX = X;
      return;
    case MarkupKind::SmallRunEnd:
      // The run took one row, however many glyphs stood across it. A ">"
      // with no run open has no column to go back to and keeps its own.
      if (inSmall) X = smallX;
      inSmall = false;
      h = w = args.glyphWidth;
      // h must be back at full size before AdvanceOf reads it, or the row would be only 0.8 as
      // deep.
      Y += AdvanceOf(false);
      rows += 1;
      return Select(fonts.body);
    case MarkupKind::BreakLetter:
      return ColumnChange(ColumnCause::Letter);
    case MarkupKind::LineEnd:
      return ColumnChange(ColumnCause::LineEnd);
    case MarkupKind::BlockEnd:
      return StopMark();
    default:
      break;
  }
  Touched();
  if (t.fullWidth)
    Full(t.text);
  else
    Half(t.text);
}

// Only Spaced has a half step: h 20 and s 1.25 give 25, or 12 when halved.
int ColumnWalk::AdvanceOf(bool half) const {
  switch (rules.advance) {
    case GlyphAdvance::Spaced:
      if (half && rules.halfStepMode && rx.halfStepMode == 1) return static_cast<int>(h * s / 2);
      return static_cast<int>(h * s);
    case GlyphAdvance::Double:
      return 2 * h;
    case GlyphAdvance::Fixed:
      return rules.fixedPitch;
  }
  return 0;
}

// Must come before the glyph is drawn, or the box would cover it.
void ColumnWalk::Box() {
  if (rules.reverseBoxes && reverse) rx.FillRectNoOutline(X - 10, Y, X + W + 10, Y + AdvanceOf(false));
}

// The first matching branch wins: glyph class goes before the dash, narrow and name rules, so a
// bracket in a narrow run is still placed as a bracket.
void ColumnWalk::Full(const QString& g) {
  const GlyphClass kind = ClassOfGlyph(g);
  const bool closing = kind == GlyphClass::Closing;
  const BracketPlacement b = rules.brackets;
  if (kind == GlyphClass::Opening || closing) {
    const bool indexName = b == BracketPlacement::Index && inName;
    if (!indexName) Box();
    int x = X + 2 * h - 2, y = Y;
    switch (b) {
      case BracketPlacement::SixthStep:
        y = closing ? Y + h / 6 : Y - h / 6;
        break;
      case BracketPlacement::HalfUp:
        y = closing ? Y : Y - h / 2;
        break;
      case BracketPlacement::Index:
        if (inName) {
          x = X + h;
          y = closing ? Y : Y + h / 2;
        } else {
          y = closing ? Y + h / 2 : Y - h / 2;
        }
        break;
      case BracketPlacement::FullUp:
        y = closing ? Y : Y - h;
        break;
    }
    Once(fonts.rotated, x, y, g);
  } else if (kind == GlyphClass::Pause) {
    Box();
    dc.TextOut(X + h, Y - h, g);
  } else if (kind == GlyphClass::End) {
    Box();
    dc.TextOut(X + h, Y, g);
  } else if (rules.dashes && IsDash(g)) {
    if (!inName) Box();
    Once(fonts.dash, X + 2 * h, Y, g);
  } else if (narrow) {
    dc.TextOut(X + h / 2, Y, g);
  } else if (inName && rules.firstNameGlyphSmall && firstOfName) {
    Once(fonts.small, X - h / 3, Y, g);
    // Cleared only here, so a bracket or pause mark that opens the name leaves the small font for
    // the first plain glyph.
    firstOfName = false;
  } else if (inName) {
    dc.TextOut(X - (nameShift >= 0 ? nameShift : h / 2), Y, g);
  } else {
    Box();
    dc.TextOut(rules.everyOtherHalfLeft ? X - h / 2 : X, Y, g);
  }
  pending = false;
  Y += AdvanceOf(false);
  // rows can be fractional: with nameFill 1.5 and perColumn 8, five glyphs fill 7.5 and the sixth
  // passes the count at 9.
  rows += inName ? rules.nameFill : 1;
  FullColumnAfterFull();
}

void ColumnWalk::Half(const QString& g) {
  Box();
  if (g == u".")
    Once(fonts.body, static_cast<int>(X + 0.6 * h), Y - h / 2 - 5, g);
  else if (rules.smallRuns && inSmall)
    Once(fonts.upright, X, Y + h / 2, g);
  else if (rules.smallRuns)
    Once(fonts.upright, X + rx.wordPos * dpi / 72, Y, g);
  else
    Once(fonts.rotated, static_cast<int>(X + rules.halfAcross * h) + rx.wordPos * dpi / 72, Y, g);
  pending = false;
  // Glyphs across the column add no row and skip the full-column check; the closing mark adds
  // their one row. A space falls through and moves down.
  if (inSmall && g != u" ") {
    // Across the column: the next glyph of the run stands beside this one.
    X += h;
    return;
  }
  const bool halfStep = rules.halfStepMode && rx.halfStepMode == 1;
  Y += AdvanceOf(true);
  rows += halfStep ? 0.5 : 1;
  FullColumnAfterHalf();
}

void ColumnWalk::FullColumnAfterFull() {
  const MarkupToken* next = Next();
  // A break letter makes its own break; breaking here too would give two.
  if (rows < perColumn || (next && next->kind == MarkupKind::BreakLetter)) return;
  const qsizetype left = text.size() - consumed;
  // A single ASCII character left at the end does not cause a break by itself.
  const bool twoBytes = left >= 2 || (left == 1 && text[consumed] >= u'\x80');
  bool breaks = false;
  if (next && twoBytes) {
    const bool hangs = IsNoLineStart(next->text) ||
                       (rules.openingParenthesisHangs && next->text == u"（");
    // With perColumn 10, a "。" after row 10 may hang; at row 11 the column breaks even if another
    // such mark follows.
    breaks = IsAscii(*next) || !hangs || rows == perColumn + 1;
  }
  if (rules.hangReadsSwitch && rx.printWord2 == u"0") breaks = true;
  // In a reverse run "&T" makes the break itself.
  if (reverse && next && next->kind == MarkupKind::ReverseRunEnd && i_ + 2 < tokens_.size() &&
      tokens_[i_ + 2].kind == MarkupKind::BreakLetter)
    breaks = false;
  if (breaks && next) ColumnChange(ColumnCause::AfterFull);
}

// Unlike the full-width case, this neither reads the hanging switch nor limits how far over the
// count a hanging mark may go.
void ColumnWalk::FullColumnAfterHalf() {
  if (rows < perColumn) return;
  const MarkupToken* next = Next();
  if (!next && rules.halfBreakWaitsForEnd) return;
  if (next && next->kind == MarkupKind::BreakLetter && rules.halfBreakWaitsForLetter) return;
  if (next && IsNoLineStart(next->text)) return;
  ColumnChange(ColumnCause::AfterHalf);
}
