#pragma once
#include <QList>
#include <QString>

#include "flows/FlowEngine.h"
#include "print/MarkupReader.h"
#include "print/MarkupRules.h"
#include "print/PrintTypes.h"

class CDC;

// The walk of the Ou-style and page-index flows on the printer face. They
// read their text as the member flows do (glyph by glyph, the marks they
// honour, hanging punctuation at a full column), but each decides for itself
// where a new column goes, when it stops and what it draws between columns:
// a flow is a set of rules for the glyphs plus its own column change.

enum class ColumnCause { Letter, LineEnd, AfterFull, AfterHalf };

// Where brackets go, by family.
enum class BracketPlacement {
  SixthStep,  // closing (X + 2h - 2, Y + h/6), opening (X + 2h - 2, Y - h/6)
  HalfUp,     // closing (X + 2h - 2, Y), opening (X + 2h - 2, Y - h/2)
  Index,      // closing Y + h/2, opening Y - h/2; in a name run (X + h, Y) and (X + h, Y + h/2)
  FullUp,     // closing (X + 2h - 2, Y), opening (X + 2h - 2, Y - h); parentheses are brackets
};

enum class GlyphAdvance {
  Spaced,  // trunc(h x s)
  Double,  // 2 x h
  Fixed,   // a fixed pitch (device units)
};

struct ColumnFonts {
  LOGFONT body, name, rotated, dash, narrow, small;
  LOGFONT upright;  // half-width glyphs set upright (ColumnRules::smallRuns)
};

struct ColumnRules {
  PrePass prePass = PrePass::VerticalMember;
  bool lengthLimit = true;  // over 6000 UTF-16 units: the message, nothing drawn
  Marks marks = Marks(Mark::BreakLetter) | Mark::LineEnd | Mark::NameRun;

  BracketPlacement brackets = BracketPlacement::SixthStep;
  bool dashes = false;  // "…" and "—" in the dash font at (X + 2h, Y)
  double halfAcross = 1.8;
  bool everyOtherHalfLeft = false;   // every other full-width glyph at X - h/2
  bool firstNameGlyphSmall = false;  // the first other glyph of a name run in the small font, X - h/3
  bool rotatedBackToBody = false;    // after a turned glyph or "." the body font, even in a name run
  bool reverseBoxes = false;         // "@" ... "&": white glyphs on black boxes
  // Half-width glyphs upright in the upright font; "<" ... ">" (a page
  // number behind a child's name) sets them side by side across the column
  // at 0.8 x the glyph width, and a remainder cut inside one begins with "<".
  bool smallRuns = false;

  double nameStep = 1.5;     // h and w in a name run: this x the glyph width, truncated
  bool nameSpacing = true;   // the name spacing factor in a name run
  double nameFill = 1;       // rows a full-width glyph of a name run fills
  GlyphAdvance advance = GlyphAdvance::Spaced;
  int fixedPitch = 0;        // GlyphAdvance::Fixed
  bool halfStepMode = false; // honours the surface's half-step mode

  bool halfBreakWaitsForLetter = true;  // after a half-width glyph no break before "T"
  bool halfBreakWaitsForEnd = true;     // nor at the end of the text
  bool hangReadsSwitch = true;          // the hanging-punctuation switch "0" breaks always
  bool openingParenthesisHangs = false; // "（" may hang below a column a full-width glyph filled
  bool squeeze = false;                 // a mark at index N squeezes the step before the first name

  // The remainder.
  bool nameRunPrefix = false;  // "[" in front when stopped inside a name run
  bool reversePrefix = false;  // then "@" in front of that when stopped in a reverse run
  bool dropLeadingLineEnd = false;
};

// One walk. Subclasses give the column change, the stop mark and the end.
class ColumnWalk {
 public:
  ColumnWalk(CPrintRX& rx, const ColumnRules& rules, const FlowArgs& args, ColumnFonts fonts);
  virtual ~ColumnWalk() = default;

  // Pre-pass, limit, walk, clean-up. A refused text draws nothing.
  FlowOutcome Run();

 protected:
  // A new column for `cause`. Called for "T" and CR LF always, and for an
  // automatic break when the column is full.
  virtual void ColumnChange(ColumnCause cause) = 0;
  // "#" or "＃", when the flow honours the mark.
  virtual void StopMark() { code = 2; }
  // After the last token, before the fonts go (the closing rule of a grid).
  virtual void Finish() {}
  virtual int Result() const { return ToPoints(X) - 10; }
  // Before the walk: X, Y0, Y and anything derived from the measures.
  virtual void Start();
  // Every glyph, "[" and "]" (the page-index flows' column-start flag).
  virtual void Touched() {}

  // The stop line test: x in points at or left of the stop line stops (code 2).
  void StopAtLine();
  // The fold-shape codes: at or left of `left`: 2; in (low, high]: 1.
  void StopAtFold(int left, int low, int high);
  int ToPoints(int x) const { return x * 72 / dpi; }
  int Device(int points) const { return points * dpi / 72; }
  // Every character of the text has been read.
  bool AllConsumed() const;
  const MarkupToken* Next() const { return i_ + 1 < tokens_.size() ? &tokens_[i_ + 1] : nullptr; }
  void Line(int x, int top, int bottom);

  CPrintRX& rx;
  CDC& dc;
  const ColumnRules& rules;
  const FlowArgs& args;
  ColumnFonts fonts;
  int dpi;
  int W = 0;         // width of 孙 in the body font, device units (never 0)
  int stopLine = 0;  // points
  int X = 0, Y = 0, Y0 = 0, h = 0, w = 0;
  double s = 1;
  double rows = 0;
  int perColumn = 0;
  int nameShift = -1;  // other glyphs of a name run at X - nameShift; -1: h / 2
  bool inName = false, reverse = false, narrow = false, pending = false, firstOfName = false;
  bool inSmall = false;
  int smallX = 0;  // the column x a small run began in; ">" goes back to it
  int code = 0;
  QString text;  // after the pre-pass
  QList<MarkupToken> tokens_;
  qsizetype i_ = 0;
  qsizetype consumed = 0;

 private:
  void Step(const MarkupToken& t);
  void Full(const QString& g);
  void Half(const QString& g);
  void Box();
  void Once(const LOGFONT& font, int x, int y, const QString& g);
  void Select(const LOGFONT& font);
  int AdvanceOf(bool half) const;
  void FullColumnAfterFull();
  void FullColumnAfterHalf();
  const LOGFONT* current_ = nullptr;
};
