#include "flows/FlowEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/MessageService.h"
#include "print/ColumnEngine.h"
#include "print/ColumnGlyphs.h"
#include "print/MarkupRules.h"
#include "print/PrintRX.h"
#include "print/WholeRuns.h"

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

// The tokens of a walk's text: all of them read at once, or (`onDemand`,
// for a walk that may end early) read only as far as the walk looks.
// Room for every token is taken at once, so that a token the walk holds
// stays where it is while more are read.
class WalkTokens {
 public:
  WalkTokens(const QString& text, Marks marks, bool onDemand) : reader_(text, marks) {
    if (!onDemand) {
      read_ = ReadMarkup(text, marks);
      all_ = true;
      return;
    }
    read_.reserve(text.size());
    all_ = reader_.AtEnd();
  }
  // Whether the text has a token k.
  bool Has(qsizetype k) const {
    while (!all_ && read_.size() <= k) {
      read_.append(reader_.Next());
      all_ = reader_.AtEnd();
    }
    return k < read_.size();
  }
  const MarkupToken& operator[](qsizetype k) const {
    Has(k);
    return read_[k];
  }

 private:
  mutable MarkupTokenReader reader_;
  mutable QList<MarkupToken> read_;
  mutable bool all_ = false;  // every token read
};

// The glyphs of a walk's tokens as the break rule reads them.
struct WalkGlyphs {
  const WalkTokens& tokens;
  QStringView operator()(qsizetype k) const {
    if (k < 0 || !tokens.Has(k) || !tokens[k].isGlyph()) return {};
    return tokens[k].text;
  }
};

// One walk over the tokens of a prepared text. kColumns: the description's
// column layout is a column flow's (a walk of its own, so that the member
// flows pay nothing for the column flows' choices).
template <bool kColumns>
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
        tokens_(text, d.marks, args.trialLeftOver > 0 && !kColumns),
        down_(face.Down()),
        ownHalfStep_(d.halfStep > 0),
        perColumn_(args.perColumn) {}

  FlowOutcome Run() {
    if (columns_) ColumnStart();
    if (d_.stop == FlowDescription::Stop::ColumnSlots) st_.slot = args_.counter;
    st_.s = Spacing(st_.s);
    for (i_ = 0; tokens_.Has(i_) && st_.code == 0; ++i_) {
      if (args_.trialLeftOver > 0 && TrialSettled()) break;
      Step(tokens_[i_]);
    }
    if (columns_) ColumnEnd();
    FlowOutcome out;
    out.code = st_.code;
    out.result = face_.ToPoints(st_.X) - d_.resultLeft;
    if (st_.code != 0) {
      out.remainder = text_.mid(st_.consumed);
      if ((d_.boxed || d_.dropLeadingLineEnd) && out.remainder.startsWith(u"\r\n"))
        out.remainder.remove(0, 2);
      if (st_.inName && d_.nameRemainderPrefix) out.remainder.prepend(u'[');
      FoldRemainder(out);
    }
    out.consumed = st_.consumed;
    if (nameFoot_) out.nameFoot = static_cast<int>(std::ceil(*nameFoot_));
    if (foot_) out.foot = static_cast<int>(std::ceil(*foot_));
    if (columns_) ColumnOutcome(out);
    out.counter = st_.slot;
    return out;
  }

 private:
  // The most a remainder gains in front of the text left: "[" of a cut
  // name run, the white run's "@" and the red run's "＠".
  static constexpr qsizetype kRemainderPrefix = 3;
  // A trial's walk ends before the current token: whatever stop comes
  // later leaves less over than the trial asks about, and outside every
  // run the rest would leave the surface as it stands.
  bool TrialSettled() {
    if (columns_ || st_.inName || st_.inBrace || st_.inRed || st_.inWhite || st_.inSmall || st_.sideOpen || st_.narrow)
      return false;
    const qsizetype at = tokens_[i_].index;
    if (text_.size() - at + kRemainderPrefix >= args_.trialLeftOver) return false;
    // The text is read for run marks once, from the first token short
    // enough of the end.
    if (!lastRunMark_) lastRunMark_ = LastRunMark(text_, at, d_.marks);
    return at > *lastRunMark_;
  }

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
      case MarkupKind::BlockEnd:
      case MarkupKind::SmallRunStart:
      case MarkupKind::SmallRunEnd:
        return ColumnMark(t);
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

  // A number or a Latin word is not split between two columns: when the
  // run (WholeRuns.h) that begins at the current token does not fit in what
  // is left of a begun column (and would stand whole in a column of its
  // own), the column breaks before it.
  bool BreaksBeforeNumber() const { return BreaksBeforeNumber(i_, st_.rows, st_.Y); }
  // The same for a run that would begin at token `at`, the column having
  // used `rows` and the glyph there standing at `y`.
  bool BreaksBeforeNumber(qsizetype at, double rows, int y) const {
    if (st_.inBrace || rows <= 0 || !d_.numbersWhole) return false;
    // A run longer than a column is kept together piece by piece.
    const qsizetype after = KeptTogetherEnd(WalkGlyphs{tokens_}, at, [&](qsizetype from, qsizetype end) {
      return StandsWholeInAColumn(from, end);
    });
    const qsizetype digits = after - at;
    if (digits == 0) return false;
    const double length = Places(at, after);
    const bool markFollows = tokens_.Has(after) && tokens_[after].isGlyph() && Hangs(tokens_[after]);
    // A run that ends a column and the pause mark after it that could
    // not hang there begin the next column together: the mark never heads
    // a column alone.
    if (markFollows && length + 1 <= RowsOfAColumn() &&
        MarkBeginsColumnAfter(tokens_[after], rows + length, y + down_ * int(digits) * AdvanceOf(st_.h)))
      return true;
    // A run that cannot stand whole even at the head of a column is set
    // where it falls and cut where the column ends, as a run longer than a
    // column: breaking before it would only leave this column short.
    if (!StandsWholeInAColumn(at, after)) return false;
    // Two closing marks or more after the run ("1024），") go on with it as
    // they do with a glyph (MarksInRowHeadAColumn).
    if (markFollows &&
        MarksInRowHeadAColumn(after, rows + length, y + down_ * int(digits) * AdvanceOf(st_.h), true))
      return true;
    // The column engine's rule, on the column's count; a run that fits
    // the count breaks as well where its last glyph would pass the floor.
    if (digits <= 1) return false;
    return BreaksBeforeRun(rows, digits, length, perColumn_) ||
           Below(CellEnd(y + down_ * int(digits - 1) * AdvanceOf(st_.h)));
  }
  // The places the tokens from `from` to `end` fill: a flow whose
  // half-width glyphs fill less than a place holds more of them than its
  // count of glyphs.
  double Places(qsizetype from, qsizetype end) const {
    double length = 0;
    for (qsizetype k = from; k < end; ++k) length += RowsOf(tokens_[k], st_.inName, st_.inBrace);
    return length;
  }
  // Whether the run (or piece) from `from` to `end` stands whole in a
  // column begun with it: it fits the column, and the closing marks in a
  // row after it that may not head a column can stay there with it (where
  // they cannot hang, each takes a place of its own).
  bool StandsWholeInAColumn(qsizetype from, qsizetype end) const {
    const double length = Places(from, end);
    if (length > RowsOfAColumn()) return false;
    const int y = ColumnTop() + down_ * int(end - from) * AdvanceOf(st_.h);
    return !MarksInRowHeadAColumn(end, length, y, true);
  }
  // The glyph at token k is a letter or digit of a run (WholeRuns.h).
  bool IsRunToken(qsizetype k) const { return tokens_[k].isGlyph() && IsRunGlyph(tokens_[k].text); }
  // Whether the mark after a half-width glyph goes to the head of the next
  // column, the column having used `rows` with the mark's row at `y`: the
  // column is full there and the mark may not hang below it.
  bool MarkBeginsColumnAfter(const MarkupToken& mark, double rows, int y) const {
    const bool full = rows >= perColumn_ || (args_.floor > 0 && Below(CellEnd(y)));
    if (!full) return false;
    switch (d_.columnEnd) {
      case FlowDescription::ColumnEnd::Usual: return !HangsAtFloor(mark, y);
      case FlowDescription::ColumnEnd::NoHanging: return true;
      default: return false;
    }
  }

  // The glyphs the column the number would begin holds: its count, or fewer
  // where the floor comes first. That column begins where a break before a
  // half-width glyph starts it, which in the member flows may stand above
  // the first column's top.
  int RowsOfAColumn() const {
    const int floor = Floor();
    const int advance = AdvanceOf(st_.h);
    if (floor == 0 || advance <= 0) return perColumn_;
    return std::min(perColumn_, (down_ * (floor - ColumnTop()) - Cell()) / advance + 1);
  }
  // Where the column a break before a half-width glyph begins starts.
  int ColumnTop() const { return columns_ ? st_.Y0 : st_.Y0 - down_ * Lift(d_.starts.afterHalf); }

  // The floor of the column in the face's units; 0 without one. A floor
  // that leaves no room for a single glyph below the column top is no floor.
  int Floor() const {
    if (args_.floor <= 0 || face_.CellHeight(st_) <= 0) return 0;
    const int floor = face_.FloorAt(args_.floor);
    return down_ * (floor - CellEnd(st_.Y0)) >= 0 ? floor : 0;
  }
  int Cell() const { return face_.CellHeight(st_); }
  // Where the cell of a glyph placed at y ends down the column.
  int CellEnd(int y) const { return y + down_ * Cell(); }
  bool Below(int y) const {
    const int floor = Floor();
    return floor > 0 && down_ * (y - floor) > 0;
  }
  // The column holds its count of glyphs, or the next one would reach below
  // the floor.
  bool ColumnFull() const {
    return st_.rows >= perColumn_ || (args_.floor > 0 && Below(CellEnd(st_.Y)));
  }
  // Whether a mark that may not begin a column can hang below the glyph
  // before it, the mark standing at `y`: where its cell stays above the
  // floor, or, for a pause mark, where what the face draws of it does. A
  // mark that would reach past the floor lies on the frame's rules below:
  // it goes on with its glyph to the next column instead.
  bool HangsAtFloor(const MarkupToken& mark, int y) const {
    if (!Below(CellEnd(y))) return true;
    return IsCornerMark(mark.text) && !Below(y + down_ * face_.PauseMarkReach(st_));
  }
  bool HangsAtFloor(const MarkupToken& next) const { return HangsAtFloor(next, st_.Y); }
  // Whether a pause mark standing at `y` may hang below the number that
  // ends a full column: as HangsAtFloor, or, the number being unable to go
  // on whole with the mark (it fills its column from the head, or is longer
  // than one), where the cell the face draws the mark in stays above the
  // floor. The margin kept below other hanging marks is worth less than
  // the number kept whole; the floor still keeps the mark off the rules.
  bool HangsBelowNumber(const MarkupToken& mark, int y) const {
    if (HangsAtFloor(mark, y)) return true;
    return !st_.inBrace && IsCornerMark(mark.text) && !Below(y + down_ * face_.PauseMarkCell(st_, mark.text));
  }
  // The most closing marks in a row the break rule reads.
  static constexpr int kMarksInRowRead = 4;
  // The closing marks in a row from token `at`, outside a brace.
  int MarksInRow(qsizetype at) const {
    int marks = 0;
    if (st_.inBrace) return marks;
    for (qsizetype k = at; marks < kMarksInRowRead && tokens_.Has(k) && Hangs(tokens_[k]); ++k) ++marks;
    return marks;
  }
  // Two closing marks or more in a row from token `at` (》、 』。 ］） 。」
  // ），), after a glyph or a number that takes the column to `rows`, the
  // first mark standing at `y`: whether one of them would head the next
  // column, so that the glyph (or the number) goes on with them. That is
  // where more of them would stand past the column's end than may hang
  // there (one; none with hanging switched off), or where the last would
  // reach past the floor and may not hang there.
  // After a number or a word (`afterRun`) the last mark hangs as a
  // number's pause mark does (HangsBelowNumber): keeping the run whole is
  // worth more than the margin below other hanging marks.
  bool MarksInRowHeadAColumn(qsizetype at, double rows, int y, bool afterRun = false) const {
    const int marks = MarksInRow(at);
    if (marks < 2) return false;
    const bool noHanging = HangingSwitchedOff();
    if (GlyphGoesOnWithItsMarks(rows, marks, perColumn_, noHanging ? 0 : 1)) return true;
    const int lastY = y + down_ * (marks - 1) * AdvanceOf(st_.h);
    const MarkupToken& last = tokens_[at + marks - 1];
    const bool hangs = afterRun ? HangsBelowNumber(last, lastY) : HangsAtFloor(last, lastY);
    return Floor() != 0 && Below(CellEnd(lastY)) && (noHanging || !hangs);
  }
  // Whether the closing marks in a row up to and with token k follow a
  // letter or digit of a number or a word ("1024）" before its "，").
  bool MarksFollowRun(qsizetype k) const {
    while (k >= 0 && tokens_[k].isGlyph() && Hangs(tokens_[k])) --k;
    return k >= 0 && IsRunToken(k);
  }
  // The column ends after the next glyph, and the mark after that could
  // neither hang below it (the floor is in the way, or hanging is switched
  // off) nor begin a column: the column breaks now, so that the glyph and
  // its mark begin the next one together.
  bool PushesMarkOn() const { return PushesMarkOn(i_ + 1, st_.rows, st_.Y, st_.inName); }
  // The same for the glyph at token `from` (or after the name run that
  // begins there), the column having used `rowsBefore` and that glyph
  // standing at `yBefore`.
  bool PushesMarkOn(qsizetype from, double rowsBefore, int yBefore, bool inName) const {
    // A name run that begins before the glyph or ends between it and its
    // mark keeps them together all the same.
    qsizetype n = from;
    for (; tokens_.Has(n) && tokens_[n].kind == MarkupKind::NameRunStart; ++n) inName = true;
    qsizetype m = n + 1;
    while (tokens_.Has(m) && tokens_[m].kind == MarkupKind::NameRunEnd) ++m;
    if (!tokens_.Has(m)) return false;
    const MarkupToken& next = tokens_[n];
    const MarkupToken& mark = tokens_[m];
    if (!next.isGlyph() || Hangs(next) || !Hangs(mark)) return false;
    const double rows = rowsBefore + RowsOf(next, inName, st_.inBrace);
    const int y = yBefore + down_ * AdvanceOf(st_.h);
    // Two closing marks in a row go together, after a full-width glyph as
    // after the last letter or digit of a run cut between columns.
    if (MarksInRowHeadAColumn(m, rows, y, IsRunToken(n))) return true;
    if (!next.fullWidth) return HalfGlyphGoesWithItsMark(n, rowsBefore, inName);
    if (n == from && Floor() != 0 && Below(CellEnd(y)) && !HangsAtFloor(mark, y)) return true;
    if (st_.inBrace || !HangingSwitchedOff()) return false;
    // With no hanging, the mark goes on to the next column wherever this one
    // ends: at its count, or at its floor.
    return rows >= perColumn_ || (Floor() != 0 && Below(CellEnd(y)));
  }
  // In a flow that lets no mark hang, a half-width glyph that fills its
  // column goes on to the next one with the closing mark after it (the
  // last letter of a word longer than a column with its comma): the mark
  // never heads a column alone.
  bool HalfGlyphGoesWithItsMark(qsizetype n, double rowsBefore, bool inName) const {
    if (st_.inBrace || d_.columnEnd != FlowDescription::ColumnEnd::NoHanging) return false;
    return rowsBefore + RowsOf(tokens_[n], inName, st_.inBrace) >= perColumn_;
  }
  // A column never ends with an opening bracket: when the brackets next in
  // the text would take the column's last places (by its count, or the last
  // row above its floor), or the glyph they open would go on to the next
  // column without them (a number kept whole, a glyph that takes its pause
  // mark along), the column breaks now and they begin the next one with
  // that glyph. A bracket the text ends with, or one a break letter
  // follows, stays where it falls.
  bool PushesBracketOn() const {
    if (st_.rows <= 0 || st_.inSmall) return false;
    bool inName = st_.inName, inBrace = st_.inBrace;
    double rows = st_.rows;
    int y = st_.Y;
    int brackets = 0;
    qsizetype k = i_ + 1;
    for (; tokens_.Has(k); ++k) {
      const MarkupToken& t = tokens_[k];
      if (t.kind == MarkupKind::NameRunStart || t.kind == MarkupKind::NameRunEnd) {
        inName = t.kind == MarkupKind::NameRunStart;
        continue;
      }
      if (!columns_ && (t.kind == MarkupKind::EmphasisRunStart || t.kind == MarkupKind::EmphasisRunEnd)) {
        inBrace = t.kind == MarkupKind::EmphasisRunStart;
        continue;
      }
      if (IsColourRunMark(t.kind)) continue;
      if (!t.isGlyph() || !IsNoColumnEnd(t.text)) break;
      rows += RowsOf(t, inName, inBrace);
      y += down_ * AdvanceOf(st_.h);
      ++brackets;
    }
    if (brackets == 0 || !tokens_.Has(k) || !tokens_[k].isGlyph()) return false;
    if (rows >= perColumn_ || (args_.floor > 0 && Below(CellEnd(y)))) return true;
    return (!tokens_[k].fullWidth && BreaksBeforeNumber(k, rows, y)) || PushesMarkOn(k, rows, y, inName);
  }
  static bool IsColourRunMark(MarkupKind kind) {
    return kind == MarkupKind::RedRunStart || kind == MarkupKind::RedRunEnd ||
           kind == MarkupKind::ReverseRunStart || kind == MarkupKind::ReverseRunEnd;
  }
  // The places of a column a glyph fills, where the walk would count it.
  double RowsOf(const MarkupToken& t, bool inName, bool inBrace) const {
    if (columns_) {
      if (t.fullWidth) return inName ? d_.nameRows : 1;
      if (d_.halfWidthHalfAdvance && t.text != u" ") return 0.5;
      return d_.halfStepMode && rx_.halfStepMode == 1 ? 0.5 : 1;
    }
    if (inBrace) return (t.fullWidth ? d_.braceFullCounts : d_.braceHalfCounts) ? 1 : 0;
    return !t.fullWidth && ownHalfStep_ ? d_.halfRows : 1;
  }
  // The column breaks before the glyph the walk would set next: its mark
  // or its bracket could not stay with it otherwise.
  bool KeepsNextTogether() const { return PushesMarkOn() || PushesBracketOn(); }
  // The setting that lets no mark hang below a full column, where the flow
  // reads it; the counted flows never let a mark hang.
  bool HangingSwitchedOff() const {
    if (d_.columnEnd == FlowDescription::ColumnEnd::NoHanging) return true;
    if (d_.alwaysHang && !d_.alwaysHangReadsFlag) return false;
    return rx_.printWord2 == u"0";
  }

  int AdvanceOf(int h) const {
    return GlyphAdvance(d_, h, st_.s, face_.FromPoints(d_.pitchTenths) / 10, args_.glyphStep);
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

  // Every glyph tells how far down the text reaches, those of the first
  // name run how far down the name does.
  void NoteGlyphFoot(bool fullWidth) {
    const std::optional<double> foot = face_.GlyphFoot(st_, fullWidth);
    if (foot) foot_ = std::max(foot_.value_or(*foot), *foot);
    if (!st_.inName || firstNameClosed_) return;
    if (foot) nameFoot_ = std::max(nameFoot_.value_or(*foot), *foot);
  }

  void Full(const QString& glyph) {
    if (squeezeAt_) return SqueezedMark(glyph);
    if (columns_) return ColumnGlyphFull(glyph);
    NoteGlyphFoot(true);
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
    st_.signInRun = ContinuesRun(WalkGlyphs{tokens_}, i_) && !IsRunGlyph(glyph);
    if (columns_) return ColumnGlyphHalf(glyph);
    NoteGlyphFoot(false);
    halfAt_ = st_.Y;
    face_.DrawHalf(st_, glyph);
    if (st_.pending && !KeepsColumnEndFlag(glyph)) ClearPending();
    const bool space = glyph.size() == 1 && glyph[0] == u' ';
    // The last of a run of such glyphs moves the full advance when
    // `halfRunEndsFull`: a full-width glyph hangs above its place.
    const bool runEnds = d_.halfRunEndsFull &&
                         !(tokens_.Has(i_ + 1) && tokens_[i_ + 1].isGlyph() && !tokens_[i_ + 1].fullWidth &&
                           tokens_[i_ + 1].text != u" ");
    if (ownHalfStep_ && !space && !runEnds) {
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

  const MarkupToken* Next() const { return tokens_.Has(i_ + 1) ? &tokens_[i_ + 1] : nullptr; }
  bool NextIsBreakLetter() const {
    const MarkupToken* next = Next();
    return next && next->kind == MarkupKind::BreakLetter && !d_.breakBeforeLetter;
  }
  // At least two bytes of UTF-8 follow the current character.
  bool TwoBytesFollow() const {
    const qsizetype left = text_.size() - st_.consumed;
    return left >= 2 || (left == 1 && text_[st_.consumed] >= u'\x80');
  }
  // A closing mark, which never heads a column: it may hang below a full
  // column (or its glyph goes on with it). An opening bracket never hangs:
  // it begins the next column with the glyph it opens.
  bool Hangs(const MarkupToken& next) const { return next.isGlyph() && IsNoColumnHead(next.text); }

  void ColumnEndAfterFull() {
    const bool full = ColumnFull();
    if (!full && KeepsNextTogether()) return NewColumn(BreakKind::AfterFull);
    if (!full || NextIsBreakLetter()) return;
    const MarkupToken* next = Next();
    if (d_.columnEnd == FlowDescription::ColumnEnd::NoHanging) {
      if (next) NewColumn(BreakKind::AfterFull);
      return;
    }
    bool breaks = d_.columnEnd == FlowDescription::ColumnEnd::StickyFlag && st_.pending;
    if (d_.alwaysHang) {
      if (!next) return;
      breaks = !Hangs(*next) || st_.rows >= perColumn_ + 1;
      if (d_.alwaysHangReadsFlag && rx_.printWord2 == u"0") breaks = true;
    } else {
      if (next && TwoBytesFollow())
        breaks = !Hangs(*next) || SecondMarkBreaks();
      if (rx_.printWord2 == u"0") breaks = true;
    }
    // The last closing mark after a number or a word hangs as the
    // number's own pause mark would (MarksInRowHeadAColumn).
    if (next && !HangsAtFloor(*next) &&
        !(Hangs(*next) && MarksFollowRun(i_) && HangsBelowNumber(*next, st_.Y)))
      breaks = true;
    if (WhiteRunEndsBeforeBreakLetter()) breaks = false;
    if (d_.columnEnd == FlowDescription::ColumnEnd::StickyFlag) st_.pending = breaks;
    if (breaks && next) NewColumn(BreakKind::AfterFull);
  }

  void ColumnEndAfterHalf() {
    if (d_.columnEnd != FlowDescription::ColumnEnd::Usual) return HalfColumnEndBeforeLetter();
    if (!ColumnFull() && KeepsNextTogether()) return NewColumn(BreakKind::AfterHalf);
    if (!ColumnFull() && LastDigitGoesWithItsMark()) return NewColumn(BreakKind::AfterHalf);
    if (!ColumnFull() || NextIsBreakLetter()) return;
    const MarkupToken* next = Next();
    if (!next || (Hangs(*next) && HangsAtFloor(*next))) return;
    if (Hangs(*next) && next->isGlyph() && IsRunToken(i_) &&
        HangsBelowNumber(*next, st_.Y))
      return;
    if (SqueezesMarkAfter(tokens_[i_], *next)) {
      squeezeAt_ = halfAt_;
      return;
    }
    NewColumn(BreakKind::AfterHalf);
  }
  // Where the pause mark after a number that fills its column can neither
  // hang below it nor go on with its last digit without splitting it, a
  // face that can sets the mark, smaller, in the lower right of that
  // digit's own cell: the digit is half-width, turned or upright, and
  // leaves room there, and the mark stays within the cell, clear of the
  // rules below the column.
  bool SqueezesMarkAfter(const MarkupToken& digit, const MarkupToken& mark) const {
    return !columns_ && !st_.inBrace && d_.numbersWhole && digit.isGlyph() && IsDigitGlyph(digit.text) && !digit.fullWidth &&
           mark.isGlyph() && IsCornerMark(mark.text) && face_.SqueezesMark(st_);
  }
  // The squeezed mark: drawn in the cell of the digit before it, taking no
  // place of its own; the column ends after it. Its ink ends with that
  // cell, and never below where the mark would have stood in a row of its
  // own.
  void SqueezedMark(const QString& glyph) {
    const int y = st_.Y;
    st_.Y = *squeezeAt_;
    squeezeAt_.reset();
    const int inkFoot = st_.Y + down_ * std::min(Cell(), down_ * (y - st_.Y));
    face_.DrawSqueezedMark(st_, glyph, inkFoot);
    st_.Y = y;
    if (st_.pending && !KeepsColumnEndFlag(glyph)) ClearPending();
    if (Next() && !NextIsBreakLetter()) NewColumn(BreakKind::AfterHalf);
  }
  // A number too long to go on to the next column with its pause mark (it
  // would not fit there, or it fills this one from its head) stays whole,
  // the mark hanging below its last digit (HangsBelowNumber). Only where
  // even the cell the mark is drawn in would pass the floor do that digit
  // and the mark begin the next column, so that the mark never heads one
  // alone and never lies on what stands below the floor.
  bool LastDigitGoesWithItsMark() const {
    if (!tokens_.Has(i_ + 2) || !IsRunToken(i_)) return false;
    const MarkupToken& last = tokens_[i_ + 1];
    const MarkupToken& mark = tokens_[i_ + 2];
    if (!IsRunToken(i_ + 1) || last.fullWidth || !mark.isGlyph() || !Hangs(mark)) return false;
    const double perDigit = ownHalfStep_ ? d_.halfRows : 1;
    const int markY = st_.Y + down_ * AdvanceOf(st_.h);
    return MarkBeginsColumnAfter(mark, st_.rows + perDigit, markY) && !HangsBelowNumber(mark, markY) &&
           !SqueezesMarkAfter(last, mark);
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
    StopTest(d_.bandLower);
  }

  // A name longer than its column goes on in the next one: where the caller
  // asks, that stands at least a name glyph's width left of the one it
  // leaves (`before`), so that a name glyph wider than the column step does
  // not stand on the glyphs above it. (A face that does not measure its
  // name glyph sets its names in one column.)
  void KeepNameColumnsApart(int before) {
    if (!st_.inName || !args_.nameColumnsApart) return;
    const int width = face_.NameGlyphExtent().width();
    if (width > 0) st_.X = std::min(st_.X, before - width);
  }

  void NewColumn(BreakKind kind) {
    if (columns_) return ColumnChange(kind);
    const int before = st_.X;
    Move(kind == BreakKind::AfterFull ? d_.autoAfterFull : d_.autoAfterHalf);
    KeepNameColumnsApart(before);
    st_.pending = true;
    Begin(kind == BreakKind::AfterFull ? d_.starts.afterFull : d_.starts.afterHalf);
  }

  void Explicit(BreakKind kind) {
    if (columns_) return ColumnChange(kind);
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

  void StopTest(int bandLower) {
    if (d_.stop != FlowDescription::Stop::StopLine) return NextSlot();
    const int x = face_.ToPoints(st_.X);
    const int limit = args_.limitX;
    if (x <= face_.StopLine()) {
      st_.code = 2;
    } else if (d_.placedBand) {
      if (d_.placedBand->Holds(x)) st_.code = 1;
    } else if (d_.bandTest) {
      const int f = (d_.foldWidth + d_.bandHalfExtra) / 2;
      const int w = face_.StopLine() - limit - d_.stopMargin;  // the width of 孙
      const int from = args_.bandFrom.value_or(limit);
      if (from + f - bandLower < x && x <= from + f + w + d_.bandUpper) st_.code = 1;
    }
  }

  void OpenName() {
    if (columns_) return ColumnName(true);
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
    if (columns_) return ColumnName(false);
    if (st_.inName) firstNameClosed_ = true;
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
    st_.h = d_.nameRunWidthFactor > 0 ? args_.glyphWidth : args_.glyphStep;
    st_.w = args_.glyphWidth;
    face_.NameRun(st_, false);
    if (d_.nameCloseThirdColumn) st_.X -= face_.ColumnStep(args_.columnStep) / 3;
  }

  void Brace(bool open) {
    if (columns_) return Narrow(open);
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
    for (qsizetype k = i_ + 1; tokens_.Has(k); ++k) {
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
    if (d_.columnEnd == FlowDescription::ColumnEnd::StickyFlag) return st_.rows == perColumn_ + 1;
    return OverByOne();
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
    if (!ColumnFull()) {
      if (KeepsNextTogether()) NewColumn(BreakKind::AfterHalf);
      return;
    }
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
    if (d_.nameRunWidthFactor > 0) st_.h = static_cast<int>(d_.nameRunWidthFactor * args_.glyphWidth);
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
    if (!(d_.boxed || columns_) || !st_.inWhite || !tokens_.Has(i_ + 2)) return false;
    return tokens_[i_ + 1].kind == MarkupKind::ReverseRunEnd &&
           tokens_[i_ + 2].kind == MarkupKind::BreakLetter;
  }

  void FoldRemainder(FlowOutcome& out) {
    QString& remainder = out.remainder;
    if (columns_ && d_.smallRuns && st_.inSmall) remainder.prepend(u'<');
    if ((d_.boxed || columns_) && st_.inWhite) {
      remainder.prepend(u'@');
      face_.WhiteRun(st_, false);
    }
    if (d_.redRemainderPrefix && st_.inRed && !remainder.isEmpty()) {
      remainder.prepend(u'＠');
      face_.RedRun(st_, false);
      out.redPrefixed = true;
    }
  }

  // ---- The Ou-style and page-index flows: their marks, glyph advances and
  // their own column change (ColumnPolicy.h).

  bool OverByOne() const {
    return d_.hangOnlyOneOver ? st_.rows == perColumn_ + 1 : st_.rows >= perColumn_ + 1;
  }
  bool AllConsumed() const { return st_.consumed >= text_.size(); }

  // A name run: h and w from the glyph width, back to them at its end.
  void ColumnName(bool open) {
    st_.justStarted = false;
    st_.inName = st_.firstOfName = open;
    if (open) {
      if (d_.nameRunSpaced) st_.s = rx_.nameSpacing;
      st_.h = st_.w = static_cast<int>(d_.nameStepOfWidth * args_.glyphWidth);
    } else {
      st_.s = rx_.bodySpacing;
      st_.h = st_.w = args_.glyphWidth;
    }
    face_.NameRun(st_, open);
  }

  // "{" ... "}" in the narrow font.
  void Narrow(bool open) {
    st_.narrow = open;
    st_.h = st_.w = args_.glyphWidth;
    face_.BraceRun(st_, open);
  }

  // The marks only the column flows read.
  void ColumnMark(const MarkupToken& t) {
    switch (t.kind) {
      case MarkupKind::SmallRunStart:
        st_.inSmall = true;
        st_.h = st_.w = static_cast<int>(0.8 * args_.glyphWidth);
        st_.smallX = st_.X;
        return;
      case MarkupKind::SmallRunEnd:
        // The run took one row, however many glyphs stood across it. A ">"
        // with no run open has no column to go back to and keeps its own.
        if (st_.inSmall) st_.X = st_.smallX;
        st_.inSmall = false;
        st_.h = st_.w = args_.glyphWidth;
        Down(AdvanceOf(st_.h));
        st_.rows += 1;
        face_.NameRun(st_, false);  // back to the body font
        return;
      default:
        return ColumnStopMark();
    }
  }

  void ColumnGlyphFull(const QString& glyph) {
    st_.justStarted = false;
    face_.DrawFull(st_, glyph);
    ClearPending();
    Down(AdvanceOf(st_.h));
    st_.rows += st_.inName ? d_.nameRows : 1;
    ColumnEndAfterFull();
  }

  void ColumnGlyphHalf(const QString& glyph) {
    st_.justStarted = false;
    // The first half-width glyph after a full-width one keeps `halfLead`
    // of an advance clear of it.
    if (d_.halfLead > 0 && glyph != u" " && i_ > 0 && tokens_[i_ - 1].isGlyph() && tokens_[i_ - 1].fullWidth)
      Down(static_cast<int>(d_.halfLead * AdvanceOf(st_.h)));
    face_.DrawHalf(st_, glyph);
    ClearPending();
    ColumnHalfAdvance(glyph);
  }

  void ColumnHalfAdvance(const QString& glyph) {
    if (st_.inSmall && glyph != u" ") {
      // Across the column: the next glyph of the run stands beside this one.
      st_.X += st_.h;
      return;
    }
    const bool space = glyph == u" ";
    const bool halfStep = (d_.halfWidthHalfAdvance && !space) || (d_.halfStepMode && rx_.halfStepMode == 1);
    Down(ColumnHalfGlyphAdvance(d_, st_.h, st_.s, face_.FromPoints(d_.pitchTenths) / 10, args_.glyphStep,
                                rx_.halfStepMode == 1, space));
    st_.rows += halfStep ? 0.5 : 1;
    ColumnEndAfterHalfOwn();
  }

  void ColumnEndAfterHalfOwn() {
    if (!ColumnFull()) {
      if (KeepsNextTogether()) ColumnChange(BreakKind::AfterHalf);
      return;
    }
    const MarkupToken* next = Next();
    if (!next && d_.halfBreakWaitsForEnd) return;
    if (next && next->kind == MarkupKind::BreakLetter && d_.halfBreakWaitsForLetter) return;
    if (next && Hangs(*next)) return;
    ColumnChange(BreakKind::AfterHalf);
  }

  void ColumnStart() {
    const ColumnPolicy& c = d_.columns;
    firstTop_ = st_.Y0;
    grownTop_ = c.grownRaised ? face_.FromPoints(args_.y) - face_.FromPoints(85) : st_.Y0;
    if (c.layout == ColumnLayout::Fitted) FitColumns();
    if (c.layout == ColumnLayout::Leaves) FitLeaves();
  }

  // As many columns as two glyph widths fit between leftX and x, evenly apart.
  void FitColumns() {
    const int W = st_.Wdevice;
    const int area = face_.FromPoints(args_.x - args_.leftX);
    fitted_ = (area / W) / 2;
    if (fitted_ <= 0) return NoColumn();
    pitch_ = area / fitted_;
    st_.X = face_.FromPoints(args_.x) - pitch_ / 2 - W / 2;
    gap_ = face_.ToPoints(pitch_ / 2 - W / 2);
    // Names stand centred on the column: their glyphs are wider than 孙 of the body.
    st_.nameShift = std::max(0, (face_.NameGlyphExtent().height() - W) / 2);
  }

  // Two leaves, each with an even number of columns.
  void FitLeaves() {
    const int W = st_.Wdevice;
    const int leaf = (args_.x - args_.leftX) / 2 - args_.leafMargin;
    const int leafDevice = face_.FromPoints(leaf);
    fitted_ = 2 * ((leafDevice / W) / 2);
    if (fitted_ <= 0) {
      st_.X = 0;
      return NoColumn();
    }
    pitch_ = leafDevice / (fitted_ / 2);
    st_.X = face_.FromPoints(args_.x) - pitch_ / 2 - W / 2;
    leftLeaf_ = face_.FromPoints(args_.leftX + leaf);
    gap_ = face_.ToPoints(pitch_ / 2 - W / 2);
    st_.nameShift = (face_.NameGlyphExtent().width() - W) / 2;
  }

  // Fewer than one column fits: nothing drawn, the whole text left over.
  void NoColumn() {
    noColumn_ = true;
    st_.code = 2;
  }

  void Shift(const ColumnShift& shift) {
    const int step = face_.ColumnStep(args_.columnStep);
    switch (shift.kind) {
      case ColumnShift::GlyphSteps:
        st_.X = static_cast<int>(st_.X - shift.factor * st_.h);
        break;
      case ColumnShift::ColumnStep:
        st_.X -= step;
        break;
      case ColumnShift::ColumnSteps:
        st_.X = static_cast<int>(st_.X - shift.factor * step);
        break;
      case ColumnShift::WidthAndStep:
        st_.X = st_.X - st_.Wdevice - step;
        break;
      case ColumnShift::Fitted:
        st_.X -= pitch_;
        break;
    }
  }

  bool StaysAtEnd(BreakKind cause) const {
    switch (d_.columns.stayAtEnd) {
      case StayAtEnd::Never:
        return false;
      case StayAtEnd::AfterHalf:
        return cause == BreakKind::AfterHalf && AllConsumed();
      case StayAtEnd::Always:
        return AllConsumed();
    }
    return false;
  }

  void ColumnChange(BreakKind cause) {
    const ColumnPolicy& c = d_.columns;
    const bool lineEnd = cause == BreakKind::LineEnd, letter = cause == BreakKind::Letter;
    const bool automatic = !lineEnd && !letter;
    if (lineEnd && c.lineEndAfterStartAddsNone && st_.justStarted) {
      st_.justStarted = false;
      return;
    }
    const bool joins =
        st_.pending && (lineEnd ? d_.lineEndJoinsPending : letter && d_.breakLetterJoinsPending);
    bool moved = false;
    if (joins) {
      st_.pending = false;
    } else if (!automatic || !StaysAtEnd(cause)) {
      const int before = st_.X;
      Shift(lineEnd && c.lineEndShifts ? c.lineEndShift : c.shift);
      if (automatic) KeepNameColumnsApart(before);
      moved = true;
      ++moves_;
      if (c.grows) Grow();
    }
    if (automatic && (cause == BreakKind::AfterFull || c.pendingAfterHalf)) st_.pending = true;
    if (automatic) st_.smallX = st_.X;  // a small run cut by the column goes on across the new one
    if (!lineEnd) st_.justStarted = true;
    st_.Y = st_.Y0;
    st_.rows = 0;
    if (c.switches) Switch(cause);
    switch (c.layout) {
      case ColumnLayout::Member:
      case ColumnLayout::Stepped:
        return SteppedEnd(cause);
      case ColumnLayout::Fitted:
        return FittedEnd(cause, moved);
      case ColumnLayout::Leaves:
        return LeavesEnd(cause, moved);
    }
  }

  void Grow() {
    const int grow = args_.growColumn;
    if (moves_ == grow && args_.grownPerColumn > 0) perColumn_ = args_.grownPerColumn;
    else if (moves_ == grow) perColumn_ += d_.columns.growByFigures ? args_.figureChars + 4 : 4;
    st_.Y0 = moves_ < grow ? firstTop_ : grownTop_;
  }

  void Switch(BreakKind cause) {
    if (cause == BreakKind::AfterHalf) return;
    if (++changes_ != args_.switchCount || args_.switchCount == 0) return;
    perColumn_ = args_.perColumnAfter;
    st_.Y0 = st_.Y = face_.FromPoints(args_.topAfter);
    st_.X = static_cast<int>(st_.X - 2.5 * st_.h);
  }

  // A rule between columns, in points, with the thick pen or the selected one.
  void ThickRule(int x) { rx_.DrawThickLine(x, args_.sepTop, x, args_.sepBottom, 10); }
  void PenRule(int x) { rx_.DrawLineCurrentPen(x, args_.sepTop, x, args_.sepBottom, 10); }

  void SteppedEnd(BreakKind cause) {
    const ColumnPolicy& c = d_.columns;
    const bool afterFull = cause == BreakKind::AfterFull;
    StopTest(afterFull && c.bandLowerAfterFull > 0 ? c.bandLowerAfterFull : d_.bandLower);
    if (st_.code != 0 || c.rule == ColumnRule::None || args_.separator != 1) return;
    if (cause == (c.rule == ColumnRule::NotAfterHalf ? BreakKind::AfterHalf : BreakKind::Letter))
      return;
    if (afterFull && AllConsumed()) return;
    const int step = face_.ColumnStep(args_.columnStep);
    ThickRule(face_.ToPoints(st_.X + step) - face_.ToPoints((step - st_.Wdevice) / 2));
  }

  void FittedEnd(BreakKind cause, bool moved) {
    const bool lineEnd = cause == BreakKind::LineEnd;
    const bool automatic = !lineEnd && cause != BreakKind::Letter;
    if (lineEnd && !moved) return;
    if (count_ >= fitted_ - 1) {
      st_.code = 2;
      return;
    }
    if (args_.separator == 1 && (!automatic || !AllConsumed())) {
      ThickRule(face_.ToPoints(st_.X + pitch_) - gap_);
      ++count_;
    }
  }

  void ToLeftLeaf(bool afterHalf) {
    const int W = st_.Wdevice;
    st_.X = afterHalf ? leftLeaf_ - W - W / 2 : leftLeaf_ - pitch_ / 2 - W / 2;
  }

  void LeavesEnd(BreakKind cause, bool moved) {
    const bool lineEnd = cause == BreakKind::LineEnd;
    if (count_ >= fitted_ - 1) {
      st_.code = 2;
    } else if (count_ == fitted_ / 2 - 1) {
      if (lineEnd && !moved) return;
      ToLeftLeaf(cause == BreakKind::AfterHalf);
      ++count_;
    } else {
      const bool marked = lineEnd || cause == BreakKind::Letter;
      if (args_.separator != 1 || (marked && AllConsumed()) || (lineEnd && !moved)) return;
      PenRule(face_.ToPoints(st_.X + pitch_) - gap_);
      ++count_;
    }
  }

  // "#" or "＃".
  void ColumnStopMark() {
    switch (d_.columns.layout) {
      case ColumnLayout::Fitted:
        // The columns left are ruled all the same.
        st_.code = 2;
        st_.X -= pitch_;
        for (int k = count_; k < fitted_ - 1; ++k) {
          ThickRule(face_.ToPoints(st_.X + pitch_) - gap_);
          st_.X -= pitch_;
        }
        return;
      case ColumnLayout::Leaves: {
        // The right leaf's columns left are ruled and the text goes on in
        // the left leaf; in the left leaf the mark stops.
        const bool rightLeaf = count_ <= fitted_ / 2 - 1;
        const int last = rightLeaf ? fitted_ / 2 - 1 : fitted_ - 1;
        st_.X -= pitch_;
        for (int n = count_; n < last; ++n) {
          PenRule(face_.ToPoints(st_.X + pitch_) - gap_);
          st_.X -= pitch_;
        }
        if (!rightLeaf) {
          st_.code = 2;
          return;
        }
        ToLeftLeaf(false);
        count_ = fitted_ / 2;
        st_.Y = st_.Y0;
        st_.rows = 0;
        return;
      }
      default:
        if (d_.columns.stopMarkBand) {
          const int reach = args_.limitX + (d_.foldWidth + d_.bandHalfExtra) / 2 - 45;
          st_.code = face_.ToPoints(st_.X) > reach ? 1 : 2;
        } else {
          st_.code = 2;
        }
        return;
    }
  }

  // After the last token: the closing rule of fitted columns, the colour.
  void ColumnEnd() {
    if (st_.code == 0) {
      const ColumnLayout layout = d_.columns.layout;
      if (layout == ColumnLayout::Fitted && count_ != fitted_ - 1)
        PenRule(face_.ToPoints(st_.X) - gap_);
      if (layout == ColumnLayout::Leaves && count_ != fitted_ - 1 && count_ != fitted_ / 2 - 1)
        PenRule(face_.ToPoints(st_.X) - gap_);
    }
    if (st_.inWhite) face_.WhiteRun(st_, false);
  }

  void ColumnOutcome(FlowOutcome& out) const {
    const ColumnPolicy& c = d_.columns;
    if (c.alternating) {
      // Two positions, by whether the columns moved an odd number of times.
      const int step = face_.ColumnStep(args_.columnStep), half = step / 2;
      out.result = moves_ % 2 == 1 ? face_.ToPoints(st_.X - half)
                                   : face_.ToPoints(st_.X - step - st_.Wdevice - half);
    }
    if (c.reportsEndY) out.endY = face_.ToPoints(st_.Y);
    if (noColumn_) out.remainder = args_.text;
  }

  CPrintRX& rx_;
  const FlowDescription& d_;
  const FlowArgs& args_;
  const QString& text_;
  FlowFace& face_;
  FlowState& st_;
  const WalkTokens tokens_;
  std::optional<qsizetype> lastRunMark_;  // a trial's: see TrialSettled
  const int down_;  // the face's direction down a column, fixed for the walk
  const bool ownHalfStep_;  // half-width glyphs move by the description's half step
  qsizetype i_ = 0;
  // The column flows.
  static constexpr bool columns_ = kColumns;
  int perColumn_;       // glyphs a column holds, which some column flows change
  int moves_ = 0;       // column changes that moved x
  int changes_ = 0;     // column changes counted for the switch
  int firstTop_ = 0, grownTop_ = 0;
  int fitted_ = 0;      // fitted columns (both leaves)
  int pitch_ = 0, gap_ = 0, leftLeaf_ = 0, count_ = 0;
  bool noColumn_ = false;
  // The member flows: the foot of the first name run's glyphs, points.
  std::optional<double> nameFoot_;
  std::optional<double> foot_;  // the lowest glyph's foot, points
  bool firstNameClosed_ = false;
  // The last digit of a number that fills its column was set where the
  // walk stood at this y, and the pause mark next is set in that digit's
  // own cell (SqueezesMarkAfter); nothing while no mark waits.
  std::optional<int> squeezeAt_;
  int halfAt_ = 0;  // where the last half-width glyph was set
};

}  // namespace

FlowOutcome WalkFlow(CPrintRX& rx, const FlowDescription& description, const FlowArgs& args,
                     const QString& prepared, FlowFace& face, FlowState& state) {
  if (description.columns.layout != ColumnLayout::Member)
    return Walk<true>(rx, description, args, prepared, face, state).Run();
  return Walk<false>(rx, description, args, prepared, face, state).Run();
}
