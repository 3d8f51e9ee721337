#pragma once

// The choices of the Ou-style and page-index flows. They read their text as
// the member flows do, but place some glyphs their own way and each decides
// for itself where a new column goes, when it stops and what it draws
// between columns. The engine runs those decisions from the data here.

// How the columns of a flow change. Member: the engine's own column breaks
// (the member and fold-shape flows); the others are the column flows'.
enum class ColumnLayout {
  Member,
  Stepped,  // one column after another, each shift apart, down to the stop line or fold band
  Fitted,   // as many columns as fit between leftX and x, evenly spaced, each gap ruled
  Leaves,   // two leaves between leftX and x, each less the leaf margin, columns fitted into each
};

// How far x moves left at a column change.
struct ColumnShift {
  enum Kind {
    GlyphSteps,    // trunc(x - factor x h)
    ColumnStep,    // the column step
    ColumnSteps,   // trunc(x - factor x the column step)
    WidthAndStep,  // the width of 孙 and the column step
    Fitted,        // the pitch of the fitted columns
  };
  Kind kind = ColumnStep;
  double factor = 0;
};

// Where a column flow's brackets go (h the glyph step in force).
enum class BracketPlacement {
  SixthStep,  // closing (X + 2h - 2, Y + h/6), opening (X + 2h - 2, Y - h/6)
  HalfUp,     // closing (X + 2h - 2, Y), opening (X + 2h - 2, Y - h/2)
  Index,      // closing Y + h/2, opening Y - h/2; in a name run (X + h, Y) and (X + h, Y + h/2)
  FullUp,     // closing (X + 2h - 2, Y), opening (X + 2h - 2, Y - h); in a name run too
};

// The fonts of a column flow, by flow family.
enum class ColumnFontSet {
  Ou,            // body and name from the metrics by the glyph step, name as wide as the body
  OuSmall,       // fixed factors; an upright font for the small runs
  OuFold,        // metrics body, a wide heavy name
  Plain,         // metrics body by the glyph step, no names
  PlainFixed,    // fixed body
  PlainByWidth,  // metrics body by the glyph width (the A3 plain flow)
  Ou2,           // metrics body, a wide heavy name of 2.25 x 1.5 steps
  OuFixedFont,   // fixed body, names in the member-name size, a small first name glyph
  Index,         // metrics by the glyph width, names 1.5 wide, the dash font
  BoxedIndex,    // the boxed index flows
  BoxedOu,       // metrics body, a name of weight 700, a narrow font for "{" ... "}"
};

// Which column changes rule a line between the columns (the stepped flows).
enum class ColumnRule {
  None,
  NotAfterHalf,    // every change but an automatic one behind a half-width glyph
  NotAfterLetter,  // every change but a "T"
};

// An automatic column change with the whole text read: where it stays.
enum class StayAtEnd { Never, AfterHalf, Always };

// The column change of a column flow.
struct ColumnPolicy {
  ColumnLayout layout = ColumnLayout::Member;
  ColumnShift shift;           // every change
  bool lineEndShifts = false;  // CR LF moves by lineEndShift, and always moves
  ColumnShift lineEndShift;
  StayAtEnd stayAtEnd = StayAtEnd::Never;
  // An automatic change behind a half-width glyph leaves a pending break too
  // (for a CR LF to join), as one behind a full-width glyph does.
  bool pendingAfterHalf = true;
  // A CR LF right behind a "T" or an automatic change adds no column.
  bool lineEndAfterStartAddsNone = false;
  // From the column growColumn on the columns hold 4 more glyphs (with
  // growByFigures figureChars + 4 more) and begin at grownRaised: 85
  // points above y, the figure height ignored; otherwise where the first did.
  bool grows = false;
  bool growByFigures = false;
  bool grownRaised = false;
  // After switchCount column changes (not counting those behind a
  // half-width glyph) the columns hold perColumnAfter glyphs, begin at
  // topAfter, and x moves 2.5 steps more.
  bool switches = false;
  int bandLowerAfterFull = 0;  // the fold band's lower margin after a full column (0: as usual)
  ColumnRule rule = ColumnRule::None;
  bool stopMarkBand = false;  // "#" stops with code 1 right of the fold band's reach, else 2
  bool alternating = false;   // the result alternates between two column positions (Ou2Alt)
  bool reportsEndY = false;   // hands back the y it ended at
};
