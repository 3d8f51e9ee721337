#pragma once
#include <optional>

#include "flows/ColumnPolicy.h"
#include "flows/FoldBand.h"
#include "print/MarkupReader.h"
#include "print/MarkupRules.h"

// What makes one member-text flow what it is. Every flow walks its text the
// same way (pre-pass, length limit, walk by glyph, marks, placement, column
// breaks with hanging punctuation, the stop line, the remainder); a flow is a
// description of the choices it makes at each of those steps.

// How far y moves after a glyph, from the current glyph step h.
enum class Advance {
  Spaced,  // trunc(h x s), s the spacing factor of the run in force
  Double,  // 2 x h
  Fifth,   // h / 5 (the PDF twins: points from half device units)

  // trunc(y + 2.1 x h), in the direction the column runs
  TwoPointOne,
  // the pitch the caller gives, tenths of a point
  Pitch,
  // a quarter of the glyph step argument, whatever the font in force
  QuarterGlyphStep,
};

// How a column begins: how far above the column top (in the face's units).
struct ColumnLift {
  enum Kind { None, NameWordRows, FourSteps, Fixed, Points, SpacedRows };
  Kind kind = None;
  bool glyphStep = false;  // measured in the glyph step argument, not the current h
  int fixed = 0;           // Fixed: the lift itself; Points: in points; SpacedRows: rows of h x s
};

// Lifts for each way a column begins.
struct ColumnStarts {
  ColumnLift breakLetter;  // "T"
  ColumnLift lineEnd;      // CR LF
  ColumnLift afterFull;    // an automatic break behind a full-width glyph
  ColumnLift afterHalf;    // an automatic break behind a half-width glyph
};

// How far x moves left at a column break.
struct ColumnMove {
  enum Kind { ColumnStep, Steps };
  Kind kind = ColumnStep;
  double factor = 0;  // Steps: x = trunc(x - factor x h)
};

// Where the run between "≤" and "≥" goes.
enum class SideRun {
  Glyphs,         // "≤" and "≥" are ordinary glyphs
  PulledBack,     // above the column top: d = 1 at 2 rows up, d = 2 at 2 rows + 1 up
  PulledBackLow,  // the same two body rows lower (the carried column)
  Crosswise,      // across the column, 4 x h + one row above the top
  CrosswiseTop,   // across the column, one row above the top

  // across the column, the height of 孙 above the top (the boxed flows)
  CrosswiseAboveTop,
};

// Where "[" moves x.
enum class NameMove {
  LaterColumns,   // every "[" but the first moves one column left
  EveryColumn,    // every "[", the first too, moves one column left
  LaterNameSize,  // every "[" but the first moves left by the name font size
  Stays,          // "[" never moves x
  EveryNameSize,  // every "[", the first too, moves left by the name font size
};

// The font a brace run "{" ... "}" selects, and where its glyphs go.
enum class BraceFont { Current, HeavyRotated, HeavyUpright, Fixed, Body };

// The fonts of a printer flow.
enum class FontRecipe {
  Metrics,          // body and name from the font-metrics map, body height from the glyph width
  MetricsByStep,    // the same, body height from the glyph step
  MetricsMainFace,  // by step, and the name font in the main face (wide-step)
  Fixed,            // fixed factors, name font in the name face
  FixedMainName,    // fixed factors, name font in the main face
  FixedWideName,    // fixed factors, name weight 8000

  // The fold-shape flows, whose name font is the extra face: body from the
  // metrics map by width, name at 2.5 x its size; fixed factors, name at 2.5
  // x its size; body by width and name from the metrics map; the same with
  // the body height from the glyph step.
  ExtraName,
  FixedExtraName,
  MetricsExtraName,
  MetricsByStepExtraName,
};

struct FlowDescription {
  PrePass prePass = PrePass::VerticalMember;
  Marks marks =
      Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun | Mark::EmphasisRun | Mark::SideRun;
  FontRecipe fonts = FontRecipe::Metrics;
  bool measureInBodyFont = false;  // "孙" measured in the body font, not the name font
  int stopMargin = 5;              // stop line = limit x + W + margin (points)
  bool startFourStepsUp = false;   // the first column begins 4 glyph steps above the top
  Advance advance = Advance::Spaced;

  // Brace runs.
  bool braceRed = true;  // "{" turns the text red, "}" black
  BraceFont braceFont = BraceFont::Current;
  double heavyUprightHeight = 1.0;   // the heavy upright font is this x the glyph step high
  bool braceHeavyPlacement = false;  // the wide-step run: full-width at (X + h/5, Y - h),
                                     // half-width at (X + 0.6h, Y - h/2 - 5), both heavy upright
  bool braceGlyphsShifted = false;   // other full-width glyphs of the run at (X + 2h, Y)
  int braceHalfShift = 0;            // half-width glyphs at (X + n x h, Y); 0: the usual rows
  bool braceResetsSteps = true;      // "{" and "}" set h and w back to the glyph step and width
  bool braceFullCounts = false;      // full-width glyphs of a brace run count as rows
  bool braceHalfCounts = false;      // half-width glyphs (not spaces) of a brace run count
  // A half-width glyph other than a space in a brace run advances by:
  enum class BraceHalfAdvance {
    Usual,          // as outside the run
    Step,           // h
    OnePointThree,  // trunc(1.3 x h)
    Double,         // 2 x h
  } braceHalfAdvance = BraceHalfAdvance::Step;

  // Placement.
  bool arrows = false;       // "▲" "▼" are glyphs after which half-width glyphs move 0.1 h left
  bool tabooPrefix = false;  // a leading "讳" of a name run set in the body font, offset

  // Marks.
  NameMove nameMove = NameMove::LaterColumns;
  bool nameCloseThirdColumn = false;  // "]" moves x a third of a column left
  bool foldNameRuns = false;          // later name runs start at the top; "]" lifts 4 rows
  SideRun sideRun = SideRun::PulledBack;
  bool breakLetterJoinsPending = false;  // "T" after an automatic break stays in its column
  bool lineEndJoinsPending = true;       // CR LF after an automatic break stays in its column

  // Column breaks.
  ColumnStarts starts;
  ColumnMove explicitFirst;  // the first "T" or CR LF of the call
  ColumnMove explicitLater;
  ColumnMove autoAfterFull;
  ColumnMove autoAfterHalf;
  bool breakBeforeLetter = false;  // a full column breaks even when "T" follows
  bool alwaysHang = false;         // look at any next character; hanging flag not read
  bool alwaysHangReadsFlag = false;  // with alwaysHang, hanging off ("0") breaks a full column
  bool numbersWhole = true;          // a number that would be split begins a column of its own
  int resultLeft = 0;                // the result lies this many points left of the next column

  // ---- The counted flows and the whole-text columns. Each default leaves
  // the flows above as they are.
  // How a column that its count fills ends.
  enum class ColumnEnd {
    Usual,
    // No hanging punctuation: the column breaks whatever follows but "T";
    // a half-width glyph's column breaks before "T" and at the end too.
    NoHanging,
    // A half-width glyph's column breaks before "T" too. The flag of a
    // column ended at its count stays until a glyph of the text clears it
    // (not a bracket, a pause mark, "？", "！" or "."): a full column that
    // only one ASCII character follows breaks by it, and a line end behind
    // it adds no column.
    StickyFlag,
  } columnEnd = ColumnEnd::Usual;
  // No stop line. ColumnSlots: the column slots of a double page instead,
  // args.counter the slot the text begins in; every new column takes the
  // next slot, code 1 when it is the tenth, 2 when the twentieth.
  enum class Stop { StopLine, ColumnSlots, None } stop = Stop::StopLine;
  bool nameKeepsSteps = false;  // "[" and "]" leave h and w as they are
  double nameRunWidthFactor = 0;  // "[" sets h to trunc(factor x glyph width), "]" to the width
  double spacingDivisor = 1;    // the spacing factor of a run is its spacing / this
  double fixedNameHeight = 2;   // the fixed recipes: the name font is this x its size high
  double rotatedWidth = 1.5;    // the turned font is this x the glyph width wide
  // A half-width glyph other than a space, in a brace run too, moves y by
  // trunc(halfStep x h) and fills halfRows places (halfStep 0: the rules
  // of the half-width glyphs above).
  double halfStep = 0;
  double halfRows = 1;
  bool halfRunEndsFull = false;  // the last of a run of them moves the usual way

  // Where brackets go: the usual rule; only （ and ） turned, at
  // (X + 2h - 5, Y - h/2 + 5) and (X + 2h - 5, Y), the others upright in
  // the column; all turned
  // at (X + 2h - 2), a sixth of a step below the row (closing) or above it.
  enum class Brackets { Usual, ParenthesesOnly, SixthOffRow } bracketRule = Brackets::Usual;
  // Where half-width glyphs go: the usual rule; turned at trunc(X + 1.8h)
  // without the word position; turned at X + 2h with it, "." at
  // X + trunc(0.6h).
  enum class HalfGlyphs { Usual, NoWordPosition, TwoStepsAcross } halfGlyphs = HalfGlyphs::Usual;
  bool wholeStepMoves = false;  // ColumnMove::Steps: x less trunc(factor x h)

  // Centre-fold band (the fold-optional flow).
  bool bandTest = false;
  int foldWidth = 0;
  // A band the caller placed (the A3 flows): it stands in for the band
  // derived from the limit x, so moving the limit leaves the fold alone.
  std::optional<FoldBand> placedBand{};

  // ---- Fold-shape flows. Each default leaves the flows above as they are.
  bool stopLineW = true;   // the stop line includes W, the width of 孙
  int bandHalfExtra = 10;  // c = limit x + (fold width + bandHalfExtra) / 2
  int bandLower = 25;      // the band is c - bandLower < x <= c + W + bandUpper
  int bandUpper = 30;
  int topLiftPoints = 0;            // every column top this far above y
  bool upward = false;              // glyphs stack upwards from the column top
  double nameStepFactor = 1.0;      // "[" sets h to trunc(name font size x factor)
  bool nameRemainderPrefix = true;  // a remainder cut inside a name run begins with "["
  // Where "[" and "]" put y: BothAtTop sends both to the column top; with
  // foldNameRuns, SecondBelowTop starts later runs 2 x h x s below the top and
  // ends them at the top, LiftGlyphSteps ends them 4 glyph steps above it.
  enum class NameTop { Stays, BothAtTop, SecondBelowTop, LiftGlyphSteps } nameTop = NameTop::Stays;
  bool lineEndAlwaysFirst = false;  // CR LF always moves by explicitFirst
  // Half-width glyphs outside brace runs: a space moves half of 25 points,
  // any other glyph 2 x h; or a space moves spaceSteps x h.
  bool halfQuarterSpace = false;
  bool halfDoubleStep = false;
  int spaceSteps = 0;
  bool braceAcross = false;        // full-width brace glyphs go across, from brace x + 3h
  bool braceCloseDrops = false;    // "}" moves y down 1.5 x h + 5 points
  bool braceKeepsPending = false;  // a brace glyph leaves a pending break
  // "$" (when read): y to the column top, four steps below it, or points below it.
  enum class ColumnTopMark { Top, FourStepsBelow, PointsBelow } columnTopMark = ColumnTopMark::Top;
  int columnTopPoints = 0;
  bool redRemainderPrefix = false;  // a cut inside a red run: "＠" in front, colour black
  int redRunRed = 242;              // the red of a "＠" run on a printer
  int pitchTenths = 0;              // Advance::Pitch: tenths of a point
  int extraNameWeight = 300;        // ExtraName and FixedExtraName
  // Where a plain glyph of a name run goes: in the column, or a fifth of a
  // column step left (always, or once a "T" was read).
  enum class NameGlyph { InColumn, FifthLeft, FifthLeftAfterBreak } nameGlyph = NameGlyph::InColumn;
  bool startInNameFont = false;  // the text begins in the name font
  // The boxed flows: white runs on black boxes, name glyphs a column left
  // after a "T", "]" moving there, a white run's "&T" breaking once.
  bool boxed = false;
  bool boxedMetrics = false;  // name and pulled-back advances before the brace advance
  // The body and rotated fonts in 宋体 whatever the main face.
  bool simSunFace = false;
  // The printer form only lays the text out: columns, stop and remainder,
  // nothing drawn.
  bool layoutOnly = false;

  // ---- The Ou-style and page-index flows (ColumnPolicy.h). Each default
  // leaves the flows above as they are.
  ColumnPolicy columns;       // layout Member: the column breaks above
  bool lengthLimit = true;    // over the markup limit: the message, nothing drawn
  bool measureFallback = false;  // a device that measures 孙 as 0 wide: twice the body width
  ColumnFontSet columnFonts = ColumnFontSet::Ou;  // read by the column layouts only
  BracketPlacement brackets = BracketPlacement::SixthStep;
  bool dashes = false;         // "…" and "—" in the dash font at (X + 2h, Y)
  double halfAcross = 1.8;     // half-width glyphs at X + halfAcross x h
  bool otherGlyphsHalfLeft = false;  // plain full-width glyphs at X - h/2
  bool firstNameGlyphSmall = false;  // a name run's first plain glyph small, at X - h/3
  bool rotatedBackToBody = false;    // after a glyph in another font the body font, even in a name
  bool smallRuns = false;  // "<" ... ">": half-width glyphs upright, side by side across the column
  double nameStepOfWidth = 1.5;  // a name run sets h and w to this x the glyph width
  bool nameRunSpaced = true;     // a name run takes the name spacing factor
  double nameRows = 1;           // rows a full-width glyph of a name run fills
  bool halfStepMode = false;     // honours the surface's half-step mode for half-width glyphs
  // In the columns a half-width glyph other than a space (a turned digit,
  // half a glyph long) moves half a glyph's advance and fills half a place,
  // whatever the surface's half-step mode.
  bool halfWidthHalfAdvance = false;
  // In the columns, the first half-width glyph after a full-width one
  // starts this part of an advance lower.
  double halfLead = 0;

  bool halfBreakWaitsForLetter = true;  // a full column behind a half-width glyph waits for a "T"
  bool halfBreakWaitsForEnd = true;     // ... and for the end of the text
  bool hangOnlyOneOver = false;  // a full column breaks when exactly one row over, not more
  bool dropLeadingLineEnd = false;  // a remainder loses a leading CR LF
};

// How far a full-width glyph steps down its column: `h` the glyph step in
// force, `s` the run's spacing, `pitch` the described pitch in the face's
// units, `glyphStep` the call's glyph step.
inline int GlyphAdvance(const FlowDescription& d, int h, double s, int pitch, int glyphStep) {
  switch (d.advance) {
    case Advance::Spaced:
      return static_cast<int>(h * s);
    case Advance::Double:
      return 2 * h;
    case Advance::Fifth:
      return h / 5;
    case Advance::TwoPointOne:
      return static_cast<int>(2.1 * h);
    case Advance::Pitch:
      return pitch;
    case Advance::QuarterGlyphStep:
      return glyphStep / 4;
  }
  return 0;
}

// How far a single-byte glyph steps down a column of the column flows
// (`space` a space): a full-width glyph's advance, or half of it where the
// flow halves its turned glyphs or `surfaceHalfSteps` (the surface's
// half-step mode) asks for half steps; the arguments as GlyphAdvance's.
inline int ColumnHalfGlyphAdvance(const FlowDescription& d, int h, double s, int pitch, int glyphStep,
                                  bool surfaceHalfSteps, bool space) {
  const bool halved = d.halfWidthHalfAdvance && !space;
  const bool halfStep = halved || (d.halfStepMode && surfaceHalfSteps);
  if (halfStep && d.advance == Advance::Spaced) return static_cast<int>(h * s / 2);
  const int full = GlyphAdvance(d, h, s, pitch, glyphStep);
  return halved ? full / 2 : full;
}
