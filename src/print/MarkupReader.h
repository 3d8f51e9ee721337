#pragma once
#include <QFlags>
#include <QList>
#include <QString>

#include "print/GlyphWalk.h"

// The inline markup of composed print texts, read into a sequence of tokens.
//
// Marks (the characters a composer writes; every other glyph is plain):
//   break letter     "T"            ends the line or column
//   line end         CR LF          as "T"; a CR or LF alone is a plain glyph
//   name run         "[" ... "]"    a member's name, in the name font
//   emphasis run     "{" ... "}"    stands out (red, or a small fixed size)
//   red run          "＠" ... "＃"  drawn red; "＃" returns to black
//   reverse run      "@" ... "&"    white glyphs, each on a black box
//   block end        "#" or "＃"    ends the flow at once ("＃" only ends the
//                                   red run where red runs are honoured)
//   column top       "$"            pen back to the top of the same column
//   small run        "<" ... ">"    set at 0.8 x the glyph size
//   short side run   "≤" ... "≥"    one or two glyphs placed by the flow
//   generation arrows "▲", "▼"      arrow and the page number after it
//   spouse run       "(" ... ")"    the chart's boxes: the spouses, in the
//                                   spouse font
//
// The spouse run is the chart typesetters' own: no composed print text uses
// "(" and ")" as marks (the vertical flows turn them, the pre-passes make them
// full-width), so kEveryMark leaves it out and a reader must ask for it;
// EscapeMarkupData leaves "(" and ")" as they are.
//
// Each flow honours only some marks; the reader is told which, and every mark
// not honoured is a plain glyph. An opening mark without its closing mark keeps
// its run to the end of the text. Data values a composer put in through
// EscapeMarkupData ("platform/MarkupData.h") come back as plain glyphs of
// their own characters, whatever the marks honoured.

enum class Mark : unsigned {
  BreakLetter = 1u << 0,
  LineEnd = 1u << 1,
  NameRun = 1u << 2,
  EmphasisRun = 1u << 3,
  RedRun = 1u << 4,
  ReverseRun = 1u << 5,
  BlockEnd = 1u << 6,
  ColumnTop = 1u << 7,
  SmallRun = 1u << 8,
  SideRun = 1u << 9,
  GenerationArrows = 1u << 10,
  SpouseRun = 1u << 11,
};
Q_DECLARE_FLAGS(Marks, Mark)
Q_DECLARE_OPERATORS_FOR_FLAGS(Marks)

// Every mark of the composed print texts (all but the spouse run).
inline constexpr Marks kEveryMark = Marks::fromInt(0x7FF);

// The runs a glyph stands in.
enum class Run : unsigned {
  Name = 1u << 0,
  Emphasis = 1u << 1,
  Red = 1u << 2,
  Reverse = 1u << 3,
  Small = 1u << 4,
  Side = 1u << 5,
  Spouse = 1u << 6,
};
Q_DECLARE_FLAGS(Runs, Run)
Q_DECLARE_OPERATORS_FOR_FLAGS(Runs)

enum class MarkupKind {
  Glyph,  // a plain glyph, drawn
  BreakLetter,
  LineEnd,
  NameRunStart,
  NameRunEnd,
  EmphasisRunStart,
  EmphasisRunEnd,
  RedRunStart,
  RedRunEnd,
  ReverseRunStart,
  ReverseRunEnd,
  BlockEnd,
  ColumnTop,
  SmallRunStart,
  SmallRunEnd,
  SideRunStart,
  SideRunEnd,
  ArrowUp,
  ArrowDown,
  SpouseRunStart,
  SpouseRunEnd,
};

struct MarkupToken {
  MarkupKind kind = MarkupKind::Glyph;
  // A glyph: the glyph (an escaped data character as its plain character).
  // A mark: the mark's characters.
  QString text;
  qsizetype index = 0;   // first UTF-16 unit in the read text
  qsizetype length = 0;  // UTF-16 units in the read text
  bool fullWidth = false;  // a glyph's width class (GlyphWalk.h); marks false
  Runs runs;             // the runs in effect after this token

  bool isGlyph() const { return kind == MarkupKind::Glyph; }
};

// The text as tokens, honouring the given marks.
QList<MarkupToken> ReadMarkup(const QString& text, Marks honoured);

// Reads the tokens of a text one after another, as ReadMarkup does: a
// reader that needs only the first ones reads no further. The text
// outlives the reader.
class MarkupTokenReader {
 public:
  MarkupTokenReader(const QString& text, Marks honoured) : text_(text), honoured_(honoured) {}
  bool AtEnd() const { return i_ >= text_.size(); }
  MarkupToken Next();

 private:
  const QString& text_;
  Marks honoured_;
  Runs runs_;
  qsizetype i_ = 0;
};

// Where the last token from `from` (where a token begins) on that is
// neither a glyph, a break letter nor a line end begins; -1 for none.
qsizetype LastRunMark(const QString& text, qsizetype from, Marks honoured);

// What a flow hands back when it stops before tokens[next] (next ==
// tokens.size() when everything was placed): the text from that token on,
// with "[" in front when it stopped inside a name run, then "<" when inside a
// small run, so that the continuation is set as the same run.
QString MarkupRemainder(const QString& text, const QList<MarkupToken>& tokens, qsizetype next);
