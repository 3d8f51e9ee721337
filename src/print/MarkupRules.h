#pragma once
#include <QString>

// The shared rules of the flows that read print-text markup: the pre-pass
// over ASCII punctuation, the line-break sets and the length limit.

// Which pre-pass a flow applies before walking its text.
enum class PrePass {
  HorizontalBlock,  // , ; ) ( : ! ? to their full-width forms
  VerticalMember,   // the same seven, then “ ” to 『 』
  PageIndex,        // as vertical, but every parenthesis becomes ︵ or ︶
  OuTwin,           // only , ; ) ( : (the Ou-style PDF flow keeps ! ? “ ”)
};
// The text after the pre-pass; the replacements run in their fixed order.
QString ApplyPrePass(QString text, PrePass pass);

// The closing marks no column or line begins with: the pause marks
// ，。、；：？！… and their ASCII forms, and the closing brackets and
// quotation marks in every form a text sets them (full-width, ASCII, the
// vertical presentation forms; the page index sets its parentheses as
// ︵ ︶; a register link's ">" where "<" ... ">" is no run mark). Each goes with the glyph
// before it: it hangs below a full column or line where the flow lets it,
// else that glyph goes on to the next one with it. Every flow reads this
// one set.
bool IsNoColumnHead(const QString& glyph);
// A glyph followed by `marks` closing marks in a row (IsNoColumnHead, each
// taking a place), the column having used `used` of its `room` places up
// to and with the glyph, and letting at most `hanging` marks stand below
// it when full: whether the glyph goes on to the next column with its
// marks, because more of them than may hang would stand past the column's
// end and one would head the next column. Every column walk reads this one
// rule: the flows for two marks or more after a glyph or a number (one
// mark alone they hang by their own settings), the short column routines,
// which let none hang, for any.
bool GlyphGoesOnWithItsMarks(double used, int marks, double room, int hanging);
// The marks that should not begin a line or column: the closing ones
// above, and “《【『「 (which, as opening marks, never end a column either).
bool IsNoLineStart(const QString& glyph);
// The ones the horizontal block flow tests (without “ and 《).
bool IsNoLineStartOfBlock(const QString& glyph);
// Three opening marks that should not take the last place of a line: 《（“.
bool IsNoLineEnd(const QString& glyph);
// The opening brackets and quotation marks, in every form a column sets
// them (full-width, ASCII, the vertical presentation forms): a column never
// ends with one, it goes on to the next column with the glyph it opens; nor
// does one hang below a full column.
bool IsNoColumnEnd(const QString& glyph);

// The longest text (UTF-16 units, after the pre-pass) a flow that checks
// accepts, and the message it shows for a longer one.
inline constexpr qsizetype kMarkupTextLimit = 6000;
bool ExceedsMarkupLimit(const QString& text);
QString MarkupTooLongMessage(const QString& text);
