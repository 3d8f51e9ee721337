#include "flows/FlowEngine.h"

#include <algorithm>

#include "platform/MessageService.h"
#include "print/ColumnGlyphs.h"
#include "print/MarkupRules.h"
#include "print/PrintRX.h"

std::optional<QString> PrepareFlowText(const QString& text, PrePass pass) {
  QString prepared = ApplyPrePass(text, pass);
  if (ExceedsMarkupLimit(prepared)) {
    ShowMessage(MarkupTooLongMessage(prepared), AppTitle());
    return std::nullopt;
  }
  return prepared;
}

namespace {

enum class BreakKind { Letter, LineEnd, AfterFull, AfterHalf };

bool IsAsciiToken(const MarkupToken& token) { return !token.text.isEmpty() && token.text[0] < u'\x80'; }

// One walk over the tokens of a prepared text.
class Walk {
 public:
  Walk(CPrintRX& rx, const FlowDescription& d, const FlowArgs& args, const QString& text,
       FlowFace& face, FlowState& st)
      : rx_(rx),
        d_(d),
        args_(args),
        text_(text),
        face_(face),
        st_(st),
        tokens_(ReadMarkup(text, d.marks)),
        down_(face.Down()),
        ownHalfStep_(d.halfStep > 0) {}

  FlowOutcome Run() {
    if (d_.stop == FlowDescription::Stop::ColumnSlots) st_.slot = args_.counter;
    st_.s = Spacing(st_.s);
    for (i_ = 0; i_ < tokens_.size() && st_.code == 0; ++i_) Step(tokens_[i_]);
    FlowOutcome out;
    out.code = st_.code;
    out.result = face_.ToPoints(st_.X) - d_.resultLeft;
    if (st_.code != 0) {
      out.remainder = text_.mid(st_.consumed);
      if (d_.boxed && out.remainder.startsWith(u"\r\n")) out.remainder.remove(0, 2);
      if (st_.inName && d_.nameRemainderPrefix) out.remainder.prepend(u'[');
      FoldRemainder(out);
    }
    out.consumed = st_.consumed;
    out.counter = st_.slot;
    return out;
  }

 private:
  void Step(const MarkupToken& t) {
    st_.consumed = t.index + t.length;
    if (FoldMark(t.kind)) return;
    switch (t.kind) {
      case MarkupKind::NameRunStart:
        return OpenName();
      case MarkupKind::NameRunEnd:
        return CloseName();
      case MarkupKind::EmphasisRunStart:
      case MarkupKind::EmphasisRunEnd:
        return Brace(t.kind == MarkupKind::EmphasisRunStart);
      case MarkupKind::BreakLetter:
        return Explicit(BreakKind::Letter);
      case MarkupKind::LineEnd:
        return Explicit(BreakKind::LineEnd);
      case MarkupKind::SideRunStart:
        return SideStart();
      case MarkupKind::SideRunEnd:
        return SideEnd();
      case MarkupKind::ArrowUp:
      case MarkupKind::ArrowDown:
        st_.arrow = true;
        return Full(t.text);
      default:
        break;
    }
    if (t.fullWidth) return Full(t.text);
    if (BreaksBeforeNumber()) {
      NewColumn(BreakKind::AfterHalf);
      if (st_.code != 0) {
        st_.consumed = t.index;  // the number goes on with the remainder
        return;
      }
    }
    // Marks a flow does not read are glyphs; ReadMarkup already made them so.
    Half(t.text);
  }

  // A number is not split between two columns: when the digits that begin
  // at the current token do not fit in what is left of a begun column (and
  // would fit in a column of their own), the column breaks before them.
  bool BreaksBeforeNumber() const {
    if (st_.inBrace || st_.rows <= 0 || !IsDigitGlyph(tokens_[i_].text) || !d_.numbersWhole)
      return false;
    if (i_ > 0 && tokens_[i_ - 1].isGlyph() && IsDigitGlyph(tokens_[i_ - 1].text)) return false;
    int digits = 0;
    for (qsizetype k = i_; k < tokens_.size() && tokens_[k].isGlyph() && IsDigitGlyph(tokens_[k].text); ++k) ++digits;
    if (digits <= 1 || digits > RowsOfAColumn()) return false;
    return st_.rows + digits > args_.perColumn || Below(st_.Y + (digits - 1) * AdvanceOf(st_.h) + Cell());
  }

  // The glyphs a column begun at the top holds: its count, or fewer where
  // the floor comes first.
  int RowsOfAColumn() const {
    const int floor = Floor();
    const int advance = AdvanceOf(st_.h);
    if (floor == 0 || advance <= 0) return args_.perColumn;
    return std::min(args_.perColumn, (floor - st_.Y0 - Cell()) / advance + 1);
  }

  // The floor of the column in the face's units; 0 without one. A floor
  // that leaves no room for a single glyph below the column top is no floor.
  int Floor() const {
    if (args_.floor <= 0 || down_ != 1 || face_.CellHeight(st_) <= 0) return 0;
    const int floor = face_.FromPoints(args_.floor);
    return floor >= st_.Y0 + Cell() ? floor : 0;
  }
  int Cell() const { return face_.CellHeight(st_); }
  bool Below(int y) const {
    const int floor = Floor();
    return floor > 0 && y > floor;
  }
  // The column holds its count of glyphs, or the next one would reach below
  // the floor.
  bool ColumnFull() const {
    return st_.rows >= args_.perColumn || (args_.floor > 0 && Below(st_.Y + Cell()));
  }
  // Whether a mark that may not begin a column can hang below the glyph
  // whose row ends at `y`: a pause mark, set in the upper half of its cell,
  // where that half stays above the floor.
  bool HangsAtFloor(const MarkupToken& mark, int y) const {
    if (!Below(y + Cell())) return true;
    return IsCornerMark(mark.text) && !Below(y + Cell() - st_.h / 2);
  }
  bool HangsAtFloor(const MarkupToken& next) const { return HangsAtFloor(next, st_.Y); }
  // The floor ends the column after the next glyph, and the mark after that
  // could neither hang below it nor begin a column: the column breaks now, so
  // that the glyph and its mark begin the next one together.
  bool PushesMarkOn() const {
    if (Floor() == 0 || i_ + 2 >= tokens_.size()) return false;
    const MarkupToken& next = tokens_[i_ + 1];
    const MarkupToken& mark = tokens_[i_ + 2];
    if (!next.isGlyph() || !next.fullWidth || Hangs(next) || !mark.isGlyph() || !Hangs(mark)) return false;
    const int y = st_.Y + AdvanceOf(st_.h);
    return Below(y + Cell()) && !HangsAtFloor(mark, y);
  }

  int AdvanceOf(int h) const {
    switch (d_.advance) {
      case Advance::Spaced:
        return static_cast<int>(h * st_.s);
      case Advance::Double:
        return 2 * h;
      case Advance::Fifth:
        return h / 5;
      case Advance::TwoPointOne:
        return static_cast<int>(2.1 * h);
      case Advance::Pitch:
        return face_.FromPoints(d_.pitchTenths) / 10;
      case Advance::QuarterGlyphStep:
        return args_.glyphStep / 4;
    }
    return 0;
  }
  void Down(int amount) { st_.Y += down_ * amount; }
  // The advance of a glyph by the current step.
  void Forward(int h) {
    if (d_.advance == Advance::TwoPointOne)
      st_.Y = static_cast<int>(st_.Y + down_ * 2.1 * h);
    else if (d_.advance == Advance::Pitch)
      Down(face_.FromPoints(d_.pitchTenths) / 10);
    else
      Down(AdvanceOf(h));
  }
  void ClearPending() {
    if (!(d_.braceKeepsPending && st_.inBrace)) st_.pending = false;
  }

  void Full(const QString& glyph) {
    face_.DrawFull(st_, glyph);
    if (st_.pending && !KeepsColumnEndFlag(glyph)) ClearPending();
    AfterFullAdvance();
  }

  // The advance and count of a full-width glyph (and of the side-run marks).
  void AfterFullAdvance() {
    if (FoldFullAdvance()) return ColumnEndAfterFull();
    if (st_.crosswise)
      st_.X -= 2 * args_.glyphWidth;
    else
      Forward(st_.h);
    if (!st_.inBrace || d_.braceFullCounts) st_.rows += 1;
    ColumnEndAfterFull();
  }

  void Half(const QString& glyph) {
    face_.DrawHalf(st_, glyph);
    if (st_.pending && !KeepsColumnEndFlag(glyph)) ClearPending();
    const bool space = glyph.size() == 1 && glyph[0] == u' ';
    if (ownHalfStep_ && !space) {
      st_.Y = static_cast<int>(st_.Y + down_ * d_.halfStep * st_.h);
      st_.rows += d_.halfRows;
    } else if (space || !st_.inBrace) {
      HalfForward(space);
      st_.rows += 1;
    } else {
      switch (d_.braceHalfAdvance) {
        case FlowDescription::BraceHalfAdvance::Usual:
          Down(AdvanceOf(st_.h));
          break;
        case FlowDescription::BraceHalfAdvance::Step:
          Down(st_.h);
          break;
        case FlowDescription::BraceHalfAdvance::OnePointThree:
          Down(static_cast<int>(1.3 * st_.h));
          break;
        case FlowDescription::BraceHalfAdvance::Double:
          Down(2 * st_.h);
          break;
      }
      if (d_.braceHalfCounts) st_.rows += 1;
    }
    ColumnEndAfterHalf();
  }

  const MarkupToken* Next() const { return i_ + 1 < tokens_.size() ? &tokens_[i_ + 1] : nullptr; }
  bool NextIsBreakLetter() const {
    const MarkupToken* next = Next();
    return next && next->kind == MarkupKind::BreakLetter && !d_.breakBeforeLetter;
  }
  // At least two bytes of UTF-8 follow the current character.
  bool TwoBytesFollow() const {
    const qsizetype left = text_.size() - st_.consumed;
    return left >= 2 || (left == 1 && text_[st_.consumed] >= u'\x80');
  }
  bool Hangs(const MarkupToken& next) const { return IsNoLineStart(next.text); }

  void ColumnEndAfterFull() {
    const bool full = ColumnFull();
    if (!full && PushesMarkOn()) return NewColumn(BreakKind::AfterFull);
    if (!full || NextIsBreakLetter()) return;
    const MarkupToken* next = Next();
    if (d_.columnEnd == FlowDescription::ColumnEnd::NoHanging) {
      if (next) NewColumn(BreakKind::AfterFull);
      return;
    }
    bool breaks = d_.columnEnd == FlowDescription::ColumnEnd::StickyFlag && st_.pending;
    if (d_.alwaysHang) {
      if (!next) return;
      breaks = IsAsciiToken(*next) || !Hangs(*next) || st_.rows >= args_.perColumn + 1;
      if (d_.alwaysHangReadsFlag && rx_.printWord2 == u"0") breaks = true;
    } else {
      if (next && TwoBytesFollow())
        breaks = IsAsciiToken(*next) || !Hangs(*next) || SecondMarkBreaks();
      if (rx_.printWord2 == u"0") breaks = true;
    }
    if (next && !HangsAtFloor(*next)) breaks = true;
    if (WhiteRunEndsBeforeBreakLetter()) breaks = false;
    if (d_.columnEnd == FlowDescription::ColumnEnd::StickyFlag) st_.pending = breaks;
    if (breaks && next) NewColumn(BreakKind::AfterFull);
  }

  void ColumnEndAfterHalf() {
    if (d_.columnEnd != FlowDescription::ColumnEnd::Usual) return HalfColumnEndBeforeLetter();
    if (!ColumnFull() || NextIsBreakLetter()) return;
    const MarkupToken* next = Next();
    if (!next || (Hangs(*next) && HangsAtFloor(*next))) return;
    NewColumn(BreakKind::AfterHalf);
  }

  int Lift(const ColumnLift& lift) const {
    const int step = lift.glyphStep ? args_.glyphStep : st_.h;
    switch (lift.kind) {
      case ColumnLift::None:
        return 0;
      case ColumnLift::NameWordRows:
        return static_cast<int>(step * st_.s * rx_.printNameWord);
      case ColumnLift::FourSteps:
        return 4 * step;
      case ColumnLift::Fixed:
        return lift.fixed;
      case ColumnLift::Points:
        return face_.FromPoints(lift.fixed);
      case ColumnLift::SpacedRows:
        return static_cast<int>(lift.fixed * step * st_.s);
    }
    return 0;
  }

  void Move(const ColumnMove& move) {
    if (move.kind == ColumnMove::ColumnStep)
      st_.X -= face_.ColumnStep(args_.columnStep);
    else if (d_.wholeStepMoves)
      st_.X -= static_cast<int>(move.factor * st_.h);
    else
      st_.X = static_cast<int>(st_.X - move.factor * st_.h);
  }

  void Begin(const ColumnLift& lift) {
    st_.Y = st_.Y0 - down_ * Lift(lift);
    st_.rows = 0;
    StopTest();
  }

  void NewColumn(BreakKind kind) {
    Move(kind == BreakKind::AfterFull ? d_.autoAfterFull : d_.autoAfterHalf);
    st_.pending = true;
    Begin(kind == BreakKind::AfterFull ? d_.starts.afterFull : d_.starts.afterHalf);
  }

  void Explicit(BreakKind kind) {
    const bool letter = kind == BreakKind::Letter;
    const bool joins =
        st_.pending && (letter ? d_.breakLetterJoinsPending : d_.lineEndJoinsPending);
    if (letter) st_.breakSeen = true;
    if (joins)
      st_.pending = false;
    else if (!letter && d_.lineEndAlwaysFirst)
      Move(d_.explicitFirst);
    else
      Move(st_.explicitBreaks == 0 ? d_.explicitFirst : d_.explicitLater);
    ++st_.explicitBreaks;
    Begin(letter ? d_.starts.breakLetter : d_.starts.lineEnd);
  }

  void StopTest() {
    if (d_.stop != FlowDescription::Stop::StopLine) return NextSlot();
    const int x = face_.ToPoints(st_.X);
    const int limit = args_.limitX;
    if (x <= face_.StopLine()) {
      st_.code = 2;
    } else if (d_.bandTest) {
      const int f = (d_.foldWidth + d_.bandHalfExtra) / 2;
      const int w = face_.StopLine() - limit - d_.stopMargin;  // the width of 孙
      if (limit + f - d_.bandLower < x && x <= limit + f + w + d_.bandUpper) st_.code = 1;
    }
  }

  void OpenName() {
    if (d_.foldNameRuns && ++st_.nameRuns > 1)
      st_.Y = d_.nameTop == FlowDescription::NameTop::SecondBelowTop
                  ? static_cast<int>(st_.Y0 + down_ * 2 * st_.h * st_.s)
                  : st_.Y0;
    if (d_.nameTop == FlowDescription::NameTop::BothAtTop) st_.Y = st_.Y0;
    st_.inName = true;
    st_.s = Spacing(rx_.nameSpacing);
    const int h = st_.h, w = st_.w;
    st_.h = st_.w = face_.NameFontSize();
    if (d_.nameStepFactor != 1.0) st_.h = static_cast<int>(st_.w * d_.nameStepFactor);
    NameSteps(h, w);
    switch (d_.nameMove) {
      case NameMove::LaterColumns:
        if (st_.nameSeen) st_.X -= face_.ColumnStep(args_.columnStep);
        break;
      case NameMove::EveryColumn:
        st_.X -= face_.ColumnStep(args_.columnStep);
        break;
      case NameMove::LaterNameSize:
        if (st_.nameSeen) st_.X -= st_.h;
        break;
      case NameMove::Stays:
        break;
      case NameMove::EveryNameSize:
        st_.X -= st_.w;
        break;
    }
    st_.nameSeen = true;
    face_.NameRun(st_, true);
  }

  void CloseName() {
    if (d_.foldNameRuns && st_.nameRuns > 1) {
      using Top = FlowDescription::NameTop;
      const int lift = d_.nameTop == Top::SecondBelowTop   ? 0
                       : d_.nameTop == Top::LiftGlyphSteps ? 4 * args_.glyphStep
                                                           : 4 * st_.h;
      st_.Y = st_.Y0 - down_ * lift;
    }
    if (d_.nameTop == FlowDescription::NameTop::BothAtTop) st_.Y = st_.Y0;
    if (d_.boxed && st_.breakSeen) st_.X -= face_.ColumnStep(args_.columnStep);
    st_.inName = false;
    st_.s = Spacing(rx_.bodySpacing);
    st_.h = d_.nameStepOfWidth > 0 ? args_.glyphWidth : args_.glyphStep;
    st_.w = args_.glyphWidth;
    face_.NameRun(st_, false);
    if (d_.nameCloseThirdColumn) st_.X -= face_.ColumnStep(args_.columnStep) / 3;
  }

  void Brace(bool open) {
    st_.inBrace = open;
    if (d_.braceResetsSteps) {
      st_.h = args_.glyphStep;
      st_.w = args_.glyphWidth;
    }
    face_.BraceRun(st_, open);
    if (!open && d_.braceCloseDrops)
      st_.Y = static_cast<int>(st_.Y + 1.5 * st_.h + face_.FromPoints(5));
  }

  // The characters between the "≤" just read and the next "≥"; -1 without one.
  int SideRunLength() const {
    int d = 0;
    for (qsizetype k = i_ + 1; k < tokens_.size(); ++k) {
      if (tokens_[k].kind == MarkupKind::SideRunEnd) return d;
      d += tokens_[k].kind == MarkupKind::LineEnd ? 2 : 1;
    }
    return -1;
  }

  void SideStart() {
    st_.rememberedX = st_.X;
    st_.sideOpen = true;
    const double hs = st_.h * st_.s;
    const double gs = args_.glyphStep * st_.s;
    const int down = down_;
    switch (d_.sideRun) {
      case SideRun::Glyphs:
        break;
      case SideRun::CrosswiseAboveTop:
        st_.crosswise = true;
        st_.X = static_cast<int>(st_.X + face_.NameFontSize() + 1.5 * args_.glyphWidth);
        st_.Y = st_.Y0 - down * st_.H;
        break;
      case SideRun::PulledBack:
      case SideRun::PulledBackLow: {
        const double base = d_.sideRun == SideRun::PulledBack ? 2 * gs : 0;
        const int d = SideRunLength();
        if (d == 1) st_.Y = static_cast<int>(st_.Y0 - down * base);
        if (d == 2) st_.Y = static_cast<int>(st_.Y0 - down * (base + hs));
        st_.X += face_.NameFontSize() - args_.glyphWidth;
        break;
      }
      case SideRun::Crosswise:
      case SideRun::CrosswiseTop: {
        st_.crosswise = true;
        st_.X = static_cast<int>(st_.X + face_.NameFontSize() + 1.5 * args_.glyphWidth);
        const double lift = d_.sideRun == SideRun::Crosswise ? 4 * st_.h + hs : hs;
        st_.Y = static_cast<int>(st_.Y0 - down * lift);
        break;
      }
    }
    AfterFullAdvance();
  }

  void SideEnd() {
    // A "≥" that closes nothing keeps x where it is.
    if (st_.sideOpen) st_.X = st_.rememberedX;
    st_.sideOpen = false;
    st_.crosswise = false;
    AfterFullAdvance();
  }

  // ---- The counted flows and the whole-text columns.

  double Spacing(double spacing) const {
    return d_.spacingDivisor == 1 ? spacing : spacing / d_.spacingDivisor;
  }

  // A mark hangs below a full column, a second one does not. With a sticky
  // flag only the mark exactly one place past the count breaks: marks
  // further on, behind a half-width glyph that hung, go on hanging.
  bool SecondMarkBreaks() const {
    if (d_.columnEnd == FlowDescription::ColumnEnd::StickyFlag)
      return st_.rows == args_.perColumn + 1;
    return st_.rows >= args_.perColumn + 1;
  }

  // The glyphs that leave a sticky column-end flag as it is.
  bool KeepsColumnEndFlag(const QString& glyph) const {
    if (d_.columnEnd != FlowDescription::ColumnEnd::StickyFlag) return false;
    return IsBracket(glyph) || IsCornerMark(glyph) || glyph == u"？" || glyph == u"！" ||
           glyph == u".";
  }

  // A column a half-width glyph fills breaks before "T" too, and with no
  // hanging punctuation whatever follows.
  void HalfColumnEndBeforeLetter() {
    if (!ColumnFull()) return;
    if (d_.columnEnd == FlowDescription::ColumnEnd::NoHanging)
      return NewColumn(BreakKind::AfterHalf);
    const MarkupToken* next = Next();
    if (!next || (next->isGlyph() && Hangs(*next))) return;
    NewColumn(BreakKind::AfterHalf);
  }

  // "[": the steps in force stay, or the name step is the glyph width's.
  void NameSteps(int h, int w) {
    if (d_.nameKeepsSteps) {
      st_.h = h;
      st_.w = w;
    }
    if (d_.nameStepOfWidth > 0) st_.h = static_cast<int>(d_.nameStepOfWidth * args_.glyphWidth);
  }

  // A new column takes the next slot; no stop line without slots.
  void NextSlot() {
    if (d_.stop != FlowDescription::Stop::ColumnSlots) return;
    constexpr int kRightHalfFull = 10;
    constexpr int kPageFull = 20;
    ++st_.slot;
    if (st_.slot == kPageFull)
      st_.code = 2;
    else if (st_.slot == kRightHalfFull)
      st_.code = 1;
  }

  // ---- The fold-shape flows.

  // Marks only they read: "$", the red run and the white run.
  bool FoldMark(MarkupKind kind) {
    switch (kind) {
      case MarkupKind::ColumnTop:
        ColumnTop();
        return true;
      case MarkupKind::RedRunStart:
      case MarkupKind::RedRunEnd:
        st_.inRed = kind == MarkupKind::RedRunStart;
        face_.RedRun(st_, st_.inRed);
        return true;
      case MarkupKind::ReverseRunStart:
      case MarkupKind::ReverseRunEnd:
        st_.inWhite = kind == MarkupKind::ReverseRunStart;
        face_.WhiteRun(st_, st_.inWhite);
        return true;
      default:
        return false;
    }
  }

  void ColumnTop() {
    using Top = FlowDescription::ColumnTopMark;
    const int below = d_.columnTopMark == Top::FourStepsBelow ? 4 * st_.h
                      : d_.columnTopMark == Top::PointsBelow  ? face_.FromPoints(d_.columnTopPoints)
                                                              : 0;
    st_.Y = st_.Y0 + down_ * below;
  }

  // The advance of a full-width glyph where a fold-shape rule decides it;
  // false to leave it to the common rule.
  bool FoldFullAdvance() {
    if (d_.braceAcross && st_.inBrace) {
      st_.braceX += 2 * st_.h;
      return true;
    }
    if (!d_.boxed) return false;
    const bool braceFirst = !d_.boxedMetrics && st_.inBrace;
    if (braceFirst)
      Forward(st_.h);
    else if (st_.inName)
      st_.Y = static_cast<int>(st_.Y + down_ * 2.1 * st_.h);
    else if (st_.crosswise)
      st_.X -= 2 * args_.glyphWidth;
    else
      Forward(st_.h);
    if (!st_.inBrace) st_.rows += 1;
    return true;
  }

  void HalfForward(bool space) {
    if (space && d_.halfQuarterSpace)
      Down(face_.FromPoints(25) / 2);
    else if (space && d_.spaceSteps > 0)
      Down(d_.spaceSteps * st_.h);
    else if (!space && d_.halfDoubleStep)
      Down(2 * st_.h);
    else
      Forward(st_.h);
  }

  // A white run that ends just before a "T" leaves the break to the "T".
  bool WhiteRunEndsBeforeBreakLetter() const {
    if (!d_.boxed || !st_.inWhite || i_ + 2 >= tokens_.size()) return false;
    return tokens_[i_ + 1].kind == MarkupKind::ReverseRunEnd &&
           tokens_[i_ + 2].kind == MarkupKind::BreakLetter;
  }

  void FoldRemainder(FlowOutcome& out) {
    QString& remainder = out.remainder;
    if (d_.boxed && st_.inWhite) {
      remainder.prepend(u'@');
      face_.WhiteRun(st_, false);
    }
    if (d_.redRemainderPrefix && st_.inRed && !remainder.isEmpty()) {
      remainder.prepend(u'＠');
      face_.RedRun(st_, false);
      out.redPrefixed = true;
    }
  }

  CPrintRX& rx_;
  const FlowDescription& d_;
  const FlowArgs& args_;
  const QString& text_;
  FlowFace& face_;
  FlowState& st_;
  const QList<MarkupToken> tokens_;
  const int down_;  // the face's direction down a column, fixed for the walk
  const bool ownHalfStep_;  // half-width glyphs move by the description's half step
  qsizetype i_ = 0;
};

}  // namespace

FlowOutcome WalkFlow(CPrintRX& rx, const FlowDescription& description, const FlowArgs& args,
                     const QString& prepared, FlowFace& face, FlowState& state) {
  return Walk(rx, description, args, prepared, face, state).Run();
}
