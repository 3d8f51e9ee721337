#pragma once
#include "print/MarkupReader.h"

// What makes one member-text flow what it is. Every flow walks its text the
// same way (pre-pass, length limit, walk by glyph, marks, placement, column
// breaks with hanging punctuation, the stop line, the remainder); a flow is a
// description of the choices it makes at each of those steps.

// How far y moves after a glyph, from the current glyph step h.
enum class Advance {
  Spaced,  // trunc(h x s), s the spacing factor of the run in force
  Double,  // 2 x h
  Fifth,   // h / 5 (the PDF twins: points from half device units)
};

// How a column begins: how far above the column top (in the face's units).
struct ColumnLift {
  enum Kind { None, NameWordRows, FourSteps, Fixed };
  Kind kind = None;
  bool glyphStep = false;  // measured in the glyph step argument, not the current h
  int fixed = 0;           // Kind::Fixed: the lift itself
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
};

// Where "[" moves x.
enum class NameMove {
  LaterColumns,   // every "[" but the first moves one column left
  EveryColumn,    // every "[", the first too, moves one column left
  LaterNameSize,  // every "[" but the first moves left by the name font size
};

// The font a brace run "{" ... "}" selects, and where its glyphs go.
enum class BraceFont { Current, HeavyRotated, HeavyUpright };

// The fonts of a printer flow.
enum class FontRecipe {
  Metrics,          // body and name from the font-metrics map, body height from the glyph width
  MetricsByStep,    // the same, body height from the glyph step
  MetricsMainFace,  // by step, and the name font in the main face (wide-step)
  Fixed,            // fixed factors, name font in the name face
  FixedMainName,    // fixed factors, name font in the main face
  FixedWideName,    // fixed factors, name weight 8000
};

struct FlowDescription {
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
  } braceHalfAdvance = BraceHalfAdvance::Step;

  // Placement.
  bool pauseHalfUp = false;  // pause marks at (X + h, Y - h/2) instead of (X + h, Y - h)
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

  // Centre-fold band (the fold-optional flow).
  bool bandTest = false;
  int foldWidth = 0;
};
