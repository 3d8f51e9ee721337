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

// Sixteen marks that should not begin a line or column:
// ；：，。、“”《》【】『』）「」, the closing brackets 〕〉〗 a family types
// (〔清〕), and the vertical closing forms ︶︸︺︼︾﹀﹂﹄
// (the page index sets its parentheses as ︵ ︶), as the opening ones never
// end a column.
bool IsNoLineStart(const QString& glyph);
// The fourteen of them the horizontal block flow tests (without “ and 《).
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
