#pragma once
#include <QString>
#include <optional>

// The engine of the horizontal text block flows: sets a composed text as
// lines of glyphs inside a block, lines running along from a fixed edge and
// following one another down the page, until the text ends or the next line
// would start at or below the bottom limit (or after a number of lines). What
// did not fit comes back as a remainder the caller flows on the next page.
//
// It reads the break letter "T", the name runs "[" ... "]" and, where the
// flow honours it, CR LF; every other character is a glyph. A glyph of one
// UTF-8 byte (below U+0080) is single-byte, every other glyph double-byte.
// The members of the family differ only in the rules below (advances, line
// steps, how a full line breaks) and in the fonts their painter draws with.
//
// Units: x in the units the advances are given in, y in units of
// `resolution` to the inch, growing down the page; the painter maps them to
// its face.

// value x num / den, truncated (whole-number arithmetic, so that 2.5 x 25
// is 62 and never 61.999).
struct StepRatio {
  int num = 1;
  int den = 1;
  int Of(int value) const { return value * num / den; }
};

// When a line is full and whether it breaks there.
enum class FullLineRule {
  // Full at the glyphs per line: an opening mark 《（“ never takes the last
  // place; one no-line-start mark of the fourteen may hang past a full line
  // when hanging is allowed; a single-byte last character joins the line.
  Block,
  // As Block without the opening-mark look-ahead, with all sixteen
  // no-line-start marks.
  Hang,
  // As Hang after a double-byte glyph; after a single-byte one a mark of the
  // sixteen hangs, anything else breaks, and a "T" right after that break
  // starts no further line. A double-byte glyph other than a hanging mark
  // that would end half a place past a full line starts the next line: the
  // line's room is the glyphs per line, and an odd run of single-byte
  // characters would otherwise push its last glyph across the cell's rule.
  HangWide,
  // Full at the glyphs per line: breaks unless a "T" comes next.
  Plain,
  // As Plain, but full half a place earlier.
  PlainHalf,
  // Lines have no limit: only "T" breaks.
  None,
};

// What a member of the family is: data, shared by every call of it.
struct BlockRules {
  StepRatio fullAdvance{2, 1};  // pen move after a double-byte glyph, of the step
  StepRatio halfAdvance{2, 1};  // after a single-byte character
  std::optional<StepRatio> spaceAdvance;  // after a space, when unlike other single bytes
  double halfCount = 1;                   // the place a single-byte character fills
  StepRatio limitStep{5, 2};              // line step at a full line, of the step
  StepRatio breakStep{5, 2};              // at "T"
  std::optional<StepRatio> lineEndStep{StepRatio{5, 2}};  // at CR LF; none: CR, LF are glyphs
  FullLineRule rule = FullLineRule::Block;
  // A CR LF straight after a break at the line limit only returns the pen to
  // the line start (it neither steps down nor counts a line).
  bool lineEndAfterLimitOnlyReturns = false;
  // A number that would be split at a full line, and would fit on a line of
  // its own, begins the next line; so does a number whose closing mark
  // would otherwise begin it.
  bool numbersWhole = true;
  // A single-byte glyph moves the pen by its own width in the font it is
  // drawn in (the painter's Advance) instead of halfAdvance: a Latin letter
  // wider than the half place ("m", "@") would else stand on the next glyph.
  bool singleByteOwnAdvance = false;
};

// One call: where the block is and how big its glyphs are.
struct BlockFrame {
  int x = 0;  // every line's start
  int y = 0;  // the first line
  int bodyStep = 0;
  int nameStep = 0;  // the step inside a name run
  int direction = 1;  // +1: lines run rightwards, -1: leftwards
  // Fixed pen moves that replace the advances of the rules.
  std::optional<int> fullAdvance;
  std::optional<int> halfAdvance;
  double perLine = 0;  // glyphs per line
  bool punctuationHangs = false;  // the surface's punctuation flag is "1"
  int resolution = 600;  // y units to the inch
  int bottom = 0;        // points from the page top; no line starts at or below it
  std::optional<int> maxLines;  // stop at this many line breaks instead of the bottom test
  // The furthest x a line's glyphs may reach, lines running rightwards (the
  // rule of the cell the block stands in); 0: no limit. A glyph (or a
  // number) whose pause mark would stay on its line and end past it goes
  // on with the mark to the next line: a mark hanging past a full line
  // would stand on the rule.
  int right = 0;
};

// One glyph to draw at the pen.
struct BlockGlyph {
  QString text;
  int x = 0;
  int y = 0;
  bool fullWidth = false;  // double-byte
};

class BlockPainter {
 public:
  virtual ~BlockPainter() = default;
  virtual void Draw(const BlockGlyph& glyph) = 0;
  // A name run begins (true) or ends (false).
  virtual void NameRun(bool inside) = 0;
  // The width of `glyph` in the body font or the name font, in the frame's
  // x units; 0 when the painter cannot measure (the rules' advance holds).
  virtual int Advance(const QString& glyph, bool name) {
    (void)glyph;
    (void)name;
    return 0;
  }
};

struct BlockResult {
  bool stopped = false;  // the block was full with text (or a last "T") left
  QString remainder;     // what did not fit ("[" first when stopped inside a name run)
  int y = 0;             // the pen's y: the top of the last line, or of the one that would come next
  int widestX = 0;       // the furthest right the pen reached at a line end or the end
  int lines = 0;         // line breaks made
  // y in points, truncated.
  int YPoints(int resolution) const { return resolution > 0 ? y * 72 / resolution : 0; }
};

// Sets the text (its pre-pass already applied); no length limit.
BlockResult FlowBlock(const QString& text, const BlockRules& rules, const BlockFrame& frame,
                      BlockPainter& painter);
