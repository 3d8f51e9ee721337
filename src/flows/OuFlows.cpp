#include "flows/OuFlows.h"

#include "flows/ColumnWalk.h"
#include "flows/FlowRunners.h"
#include "flows/PrinterFlowFace.h"
#include "print/PrintRX.h"

namespace {

constexpr Marks kOuMarks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun;
constexpr Marks kPlainMarks = Marks(Mark::BreakLetter) | Mark::LineEnd;

int ToWhole(double v) { return static_cast<int>(v); }

// The body font of the Ou shape: metrics of the main face, height from `base`.
LOGFONT MetricsBody(const CPrintRX& rx, int base, int glyphWidth) {
  const QString& main = rx.mainFontName;
  return FlowFont(rx, main, ToWhole(rx.GetBodyRatio(main) * base), glyphWidth,
                  ToWhole(rx.GetBodyWeight(main)));
}

LOGFONT Rotated(const CPrintRX& rx, int glyphStep, int width) {
  return FlowFont(rx, rx.mainFontName, ToWhole(1.8 * glyphStep), width, 0, 2700);
}

// Columns 2.5 glyph steps apart, a CR LF after an automatic break staying in
// its column, the stop line or the fold codes.
class OuColumns : public ColumnWalk {
 public:
  using ColumnWalk::ColumnWalk;
  bool lineEndAlwaysMoves = false;
  bool byColumnStep = false;  // columns the column step apart, not 2.5 glyph steps
  int foldWidth = -1;  // >= 0: the centre-fold codes of the Ou fold flow

 protected:
  void ColumnChange(ColumnCause cause) override {
    if (cause == ColumnCause::LineEnd && pending && !lineEndAlwaysMoves)
      pending = false;
    else
      X = byColumnStep ? X - Device(args.columnStep) : ToWhole(X - 2.5 * h);
    if (cause == ColumnCause::AfterFull || cause == ColumnCause::AfterHalf) {
      pending = true;
      // A small run cut by the column goes on across the new column.
      smallX = X;
    }
    Y = Y0;
    rows = 0;
    if (foldWidth < 0) return StopAtLine();
    const int wp = W * 72 / dpi, c = args.limitX + (foldWidth + 10) / 2;
    StopAtFold(args.limitX + wp + 10, c - 45, c + wp + 40);
  }
};

ColumnRules OuRules() {
  ColumnRules r;
  r.marks = kOuMarks;
  r.halfAcross = 2.0;
  return r;
}

// The plain members: a column counter, the first columns at Y0a, from
// growColumn on at Y0b with more glyphs.
class PlainColumns : public ColumnWalk {
 public:
  using ColumnWalk::ColumnWalk;
  int growColumn = 0, growBy = 4, figureHeight = 0;
  bool raisedGrown = true;      // grown columns 85 points above y
  bool joinsPending = false;    // "T" and CR LF after an automatic break stay
  int pageWidth = -1;           // >= 0: the fold codes of the A3 book

 protected:
  void Start() override {
    X = Device(args.x);
    y0a_ = Device(args.y) - Device(figureHeight);
    y0b_ = raisedGrown ? y0a_ - Device(85) + Device(figureHeight) : y0a_;
    Y0 = Y = y0a_;
  }
  void ColumnChange(ColumnCause cause) override {
    const bool marked = cause == ColumnCause::Letter || cause == ColumnCause::LineEnd;
    if (marked && joinsPending && pending) {
      pending = false;
    } else {
      X = ToWhole(X - 2.5 * h);
      if (++counter_ == growColumn) perColumn += growBy;
      Y0 = counter_ < growColumn ? y0a_ : y0b_;
    }
    if (!marked) pending = true;
    Y = Y0;
    rows = 0;
    if (pageWidth < 0) return StopAtLine();
    const int c = args.limitX + (pageWidth + 4) / 2;
    StopAtFold(args.limitX, c - 45, c + 30);
  }

 private:
  int y0a_ = 0, y0b_ = 0, counter_ = 0;
};

ColumnRules PlainRules() {
  ColumnRules r;
  r.marks = kPlainMarks;
  r.brackets = BracketPlacement::HalfUp;
  return r;
}

// The A3 traditional flows: fold codes around the page's centre, "[" in
// front of a remainder cut inside a name run.
class Ou2Columns : public ColumnWalk {
 public:
  using ColumnWalk::ColumnWalk;
  int pageWidth = 0;
  bool alternate = false;

 protected:
  void ColumnChange(ColumnCause cause) override {
    const bool marked = cause == ColumnCause::Letter || cause == ColumnCause::LineEnd;
    const int step = Device(args.columnStep);
    if (marked && pending) {
      pending = false;
    } else if (!marked && AllConsumed()) {
    } else {
      // The step is in points, as the callers give it, so the columns stand
      // as far apart at any resolution.
      X = alternate ? X - W - step : ToWhole(X - 2.5 * step);
      ++counter_;
      if (!marked) pending = true;
    }
    Y = Y0;
    rows = 0;
    const int c = args.limitX + (pageWidth + 4) / 2;
    StopAtFold(args.limitX, c - 45, c + 30);
  }
  int Result() const override {
    if (!alternate) return ToPoints(X) - 10;
    const int step = Device(args.columnStep), half = step / 2;
    return counter_ % 2 == 0 ? (X - half) * 72 / dpi : (X - step - W - half) * 72 / dpi;
  }

 private:
  int counter_ = 1;
};

// The fixed-font flow: "T" and automatic breaks by the column step, CR LF
// by 2.5 units.
class FixedFontColumns : public ColumnWalk {
 public:
  using ColumnWalk::ColumnWalk;

 protected:
  void ColumnChange(ColumnCause cause) override {
    if (cause == ColumnCause::LineEnd)
      X = ToWhole(X - 2.5 * h);
    else if (cause != ColumnCause::AfterHalf || !AllConsumed())
      X -= Device(args.columnStep);
    Y = Y0;
    rows = 0;
    StopAtLine();
  }
};

FlowOutcome Ou(CPrintRX& rx, const FlowArgs& a) {
  const int glyphWidth = a.glyphWidth, glyphStep = a.glyphStep;
  const QString& main = rx.mainFontName;
  ColumnFonts f;
  f.body = MetricsBody(rx, glyphStep, glyphWidth);
  f.name = FlowFont(rx, main, ToWhole(rx.GetNameRatio(main) * glyphStep), glyphWidth,
                    ToWhole(rx.GetNameWeight(main)));
  f.rotated = Rotated(rx, glyphStep, glyphWidth);
  static const ColumnRules rules = OuRules();
  OuColumns walk(rx, rules, a, f);
  return walk.Run();
}

FlowOutcome OuSmall(CPrintRX& rx, const FlowArgs& a) {
  const int glyphWidth = a.glyphWidth, glyphStep = a.glyphStep;
  const QString& main = rx.mainFontName;
  ColumnFonts f;
  f.body = FlowFont(rx, main, 2 * glyphStep, glyphWidth, 300);
  f.name = FlowFont(rx, main, ToWhole(2.25 * glyphStep), ToWhole(1.5 * glyphWidth), 3000);
  f.upright = FlowFont(rx, main, ToWhole(1.8 * 0.8 * glyphStep), ToWhole(0.8 * glyphWidth), 0);
  f.rotated = FlowFont(rx, main, ToWhole(1.8 * glyphStep), glyphWidth, 300, 2700);
  static const ColumnRules rules = [] {
    ColumnRules r = OuRules();
    r.marks |= Mark::SmallRun;
    r.smallRuns = true;
    r.advance = GlyphAdvance::Double;
    r.nameSpacing = false;
    return r;
  }();
  OuColumns walk(rx, rules, a, f);
  walk.byColumnStep = true;
  return walk.Run();
}

// The PDF form is the printer form on the PDF page: the fold codes then
// follow the fold width the caller gave.
FlowOutcome OuFold(CPrintRX& rx, const FlowArgs& a) {
  const int glyphWidth = a.glyphWidth, glyphStep = a.glyphStep;
  ColumnFonts f;
  f.body = MetricsBody(rx, glyphStep, glyphWidth);
  f.name = FlowFont(rx, rx.mainFontName, ToWhole(2.25 * glyphStep), ToWhole(1.5 * glyphWidth), 3000);
  f.rotated = Rotated(rx, glyphStep, ToWhole(1.5 * glyphWidth));
  static const ColumnRules rules = [] {
    ColumnRules r = OuRules();
    r.brackets = BracketPlacement::HalfUp;
    r.halfAcross = 1.8;
    r.advance = GlyphAdvance::Double;
    r.nameSpacing = false;
    r.nameRunPrefix = true;
    return r;
  }();
  OuColumns walk(rx, rules, a, f);
  walk.lineEndAlwaysMoves = true;
  walk.foldWidth = a.foldWidth;
  return walk.Run();
}

FlowOutcome RunPlain(CPrintRX& rx, const FlowArgs& a, const LOGFONT& body, bool fixedAdvance,
                     int growBy, bool raised, int pageWidth) {
  ColumnFonts f;
  f.body = body;
  f.rotated = Rotated(rx, a.glyphStep, ToWhole(1.5 * a.glyphWidth));
  static const ColumnRules spaced = PlainRules();
  static const ColumnRules doubled = [] {
    ColumnRules r = PlainRules();
    r.advance = GlyphAdvance::Double;
    return r;
  }();
  PlainColumns walk(rx, fixedAdvance ? doubled : spaced, a, f);
  walk.growColumn = a.growColumn;
  walk.growBy = growBy;
  walk.figureHeight = a.figureHeight;
  walk.raisedGrown = raised;
  walk.pageWidth = pageWidth;
  walk.joinsPending = pageWidth >= 0;
  return walk.Run();
}

FlowOutcome RunOu2(CPrintRX& rx, const FlowArgs& a, bool alternate) {
  const int glyphWidth = a.glyphWidth, glyphStep = a.glyphStep;
  ColumnFonts f;
  f.body = MetricsBody(rx, glyphStep, glyphWidth);
  f.name = FlowFont(rx, rx.mainFontName, ToWhole(glyphStep * 2.25 * 1.5), ToWhole(1.5 * glyphWidth), 3000);
  f.rotated = Rotated(rx, glyphStep, ToWhole(1.5 * glyphWidth));
  static const ColumnRules rules = [] {
    ColumnRules r = OuRules();
    r.brackets = BracketPlacement::HalfUp;
    r.halfAcross = 1.8;
    r.rotatedBackToBody = true;
    r.nameRunPrefix = true;
    return r;
  }();
  Ou2Columns walk(rx, rules, a, f);
  walk.pageWidth = a.pageWidth;
  walk.alternate = alternate;
  return walk.Run();
}

FlowOutcome OuFixedFont(CPrintRX& rx, const FlowArgs& a) {
  const int glyphWidth = a.glyphWidth, glyphStep = a.glyphStep;
  const QString& main = rx.mainFontName;
  const int n = rx.nameFontSize;
  ColumnFonts f;
  f.body = FlowFont(rx, main, 2 * glyphStep, glyphWidth, 300);
  f.name = FlowFont(rx, main, ToWhole(2.25 * n), n, 1000);
  f.small = FlowFont(rx, main, ToWhole(n * 0.6 * 1.5 * 1.8), ToWhole(0.6 * n), 300);
  f.rotated = Rotated(rx, glyphStep, glyphWidth);
  static const ColumnRules rules = [] {
    ColumnRules r = OuRules();
    r.brackets = BracketPlacement::HalfUp;
    r.halfAcross = 1.8;
    r.advance = GlyphAdvance::Double;
    r.nameStep = 2.0;
    r.nameSpacing = false;
    r.nameFill = 2;
    r.everyOtherHalfLeft = true;
    r.firstNameGlyphSmall = true;
    r.halfBreakWaitsForLetter = r.halfBreakWaitsForEnd = false;
    r.openingParenthesisHangs = true;
    return r;
  }();
  FixedFontColumns walk(rx, rules, a, f);
  return walk.Run();
}

}  // namespace

FlowOutcome RunOuFlow(CPrintRX& rx, FlowId id, const FlowArgs& a) {
  switch (id) {
    case FlowId::Ou:
      return Ou(rx, a);
    case FlowId::OuSmall:
      return OuSmall(rx, a);
    case FlowId::OuFold:
      return OuFold(rx, a);
    case FlowId::OuPlain2:
      return RunPlain(rx, a, MetricsBody(rx, a.glyphStep, a.glyphWidth), false, 4, false, -1);
    case FlowId::OuPlainFixed:
      return RunPlain(rx, a, FlowFont(rx, rx.mainFontName, 2 * a.glyphStep, a.glyphWidth, 300),
                      true, 4, true, -1);
    case FlowId::OuPlain:
      return RunPlain(rx, a, MetricsBody(rx, a.glyphStep, a.glyphWidth), false,
                      a.figureChars + 4, true, -1);
    case FlowId::Ou2Plain:
      return RunPlain(rx, a, MetricsBody(rx, a.glyphWidth, a.glyphWidth), false,
                      a.figureChars + 4, true, std::max(a.pageWidth, 0));
    case FlowId::Ou2:
      return RunOu2(rx, a, false);
    case FlowId::Ou2Alt:
      return RunOu2(rx, a, true);
    default:
      return OuFixedFont(rx, a);
  }
}

// Thin entries over RunFlow. A refused text leaves the outputs as they were.

namespace {

FlowArgs OuArgs(int x, int y, int columnStep, int perColumn, QString text, int glyphWidth,
                int glyphStep, int limitX) {
  return FlowArgs{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
}

// `Overflow` is bool (stopped or not) or int (the code).
template <typename Overflow>
int OuEntry(CPrintRX& rx, FlowId id, FlowArgs args, Overflow* overflow, QString* remainder) {
  return OutputsUnlessRefused(RunFlow(rx, id, std::move(args)), overflow, remainder);
}

}  // namespace

#define OU_ARGS_PASSED x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX

int FlowVerticalTextOu(CPrintRX& rx, CLANBOOK_OU_ARGS) {
  (void)reserved;
  (void)topTextSize;
  return OuEntry(rx, FlowId::Ou, OuArgs(OU_ARGS_PASSED), overflow, remainder);
}

int FlowVerticalTextOuSmall(CPrintRX& rx, CLANBOOK_OU_ARGS) {
  (void)reserved;
  (void)topTextSize;
  return OuEntry(rx, FlowId::OuSmall, OuArgs(OU_ARGS_PASSED), overflow, remainder);
}

int FlowVerticalTextOuFold(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                           QString text, int glyphWidth, int glyphStep, int* overflow,
                           QString* remainder, void*, int limitX, int, int foldWidth) {
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.foldWidth = foldWidth;
  return OuEntry(rx, FlowId::OuFold, std::move(a), overflow, remainder);
}

int FlowVerticalTextOuPlain2(CPrintRX& rx, CLANBOOK_OU_ARGS, int growColumn) {
  (void)reserved;
  (void)topTextSize;
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.growColumn = growColumn;
  return OuEntry(rx, FlowId::OuPlain2, std::move(a), overflow, remainder);
}

int FlowVerticalTextOuPlainFixed(CPrintRX& rx, CLANBOOK_OU_ARGS, int growColumn,
                                 int figureHeight) {
  (void)reserved;
  (void)topTextSize;
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.growColumn = growColumn;
  a.figureHeight = figureHeight;
  return OuEntry(rx, FlowId::OuPlainFixed, std::move(a), overflow, remainder);
}

int FlowVerticalTextOuPlain(CPrintRX& rx, CLANBOOK_OU_ARGS, int growColumn, int figureChars,
                            int figureHeight) {
  (void)reserved;
  (void)topTextSize;
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.growColumn = growColumn;
  a.figureChars = figureChars;
  a.figureHeight = figureHeight;
  return OuEntry(rx, FlowId::OuPlain, std::move(a), overflow, remainder);
}

int FlowVerticalTextOu2Plain(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                             QString text, int glyphWidth, int glyphStep, int* overflow,
                             QString* remainder, void*, int limitX, int, int growColumn,
                             int figureChars, int figureHeight, int pageWidth) {
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.growColumn = growColumn;
  a.figureChars = figureChars;
  a.figureHeight = figureHeight;
  a.pageWidth = pageWidth;
  return OuEntry(rx, FlowId::Ou2Plain, std::move(a), overflow, remainder);
}

int FlowVerticalTextOu2(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                        int glyphWidth, int glyphStep, int* overflow, QString* remainder, void*,
                        int limitX, int, int pageWidth) {
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.pageWidth = pageWidth;
  return OuEntry(rx, FlowId::Ou2, std::move(a), overflow, remainder);
}

int FlowVerticalTextOu2Alt(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                           QString text, int glyphWidth, int glyphStep, int* overflow,
                           QString* remainder, void*, int limitX, int, int pageWidth) {
  FlowArgs a = OuArgs(OU_ARGS_PASSED);
  a.pageWidth = pageWidth;
  return OuEntry(rx, FlowId::Ou2Alt, std::move(a), overflow, remainder);
}

int FlowVerticalTextOuFixedFont(CPrintRX& rx, CLANBOOK_OU_ARGS) {
  (void)reserved;
  (void)topTextSize;
  return OuEntry(rx, FlowId::OuFixedFont, OuArgs(OU_ARGS_PASSED), overflow, remainder);
}

#undef OU_ARGS_PASSED
