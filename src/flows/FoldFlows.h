#pragma once
#include <QString>

class CPrintRX;

// The fold-shape flows: member and frame texts of the A3 and printing-house
// books, set in vertical columns right to left like the member flows, that
// also stop before a column would fall into the band beside the centre fold
// of the sheet, so that the caller goes on with the rest elsewhere.
//
// Arguments as the member flows (x, y, column step and limit x in points;
// glyph width and step in half device units), then the fold width (points)
// and a thirteenth int whose meaning is the flow's own. The overflow output
// receives a code: 0 everything placed, 1 stopped at the fold band, 2 at the
// stop line; the remainder output receives the text not placed. The result
// is the x (points) of the column the walk ended in; 0 for a text over the
// length limit, which is reported and leaves code 0 and an empty remainder.
// Texts are walked glyph by glyph: a character outside the Basic
// Multilingual Plane is one glyph and is never split by a cut.

#define CLANBOOK_FOLD_FLOW_ARGS                                                             \
  int x, int y, int columnStep, int perColumn, QString text, int glyphWidth, int glyphStep, \
      int *overflow, QString *remainder, void *reserved, int limitX, int foldWidth, int flag

// Header and label texts of the page frames and the bracket texts of the
// members: column tops 25 points above y, glyphs 2.1 steps apart, "＠" ... "＃"
// red, "{" ... "}" across the column in a small fixed font. The thirteenth
// argument is not read. In PDF mode it hands over to its PDF twin.
int FlowVerticalTextFoldMetrics(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS);
// The PDF twin of the fold-shape flows (points, y up, every glyph upright).
int FlowVerticalTextFoldPdf(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS);
// Page numbers and labels that end at the given point: the text stacks
// upwards from the column top, its last glyph there. No length limit. It has
// no PDF twin: a PDF page takes its printer form, so that a page number ends
// above y in the same glyphs in either output.
int FlowVerticalTextFoldUpward(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS);

// Fixed-font members. `flag` 0 pulls every later column up (by the flow's
// own pull-up), any other value starts all columns at the first one's top.
int FlowVerticalTextFoldMember(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS);
int FlowVerticalTextFoldMemberBesidePhoto(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS);
int FlowVerticalTextFoldFixedFont(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS);
// No PDF form: these two draw their printer form in either mode.
int FlowVerticalTextFoldWideStep(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS);
int FlowVerticalTextFoldRedBold(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS);

// With extra outputs. The cross-reference flow sets a member's name in
// brackets in the name font of the metrics map.
int FlowVerticalTextFoldCrossRef(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS);
// The carry flow appends every character it reads to `consumed` and sets
// `redRun` to 1 when it stopped inside a "＠" red run (the remainder then
// begins with "＠"). In PDF mode the extra outputs are not written.
int FlowVerticalTextFoldCarry(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS, int* redRun,
                              QString* consumed);
// The continuation flow: `flag` 0 starts later columns 25 points higher; its
// brace runs are red and sideways. It appends what it reads to `consumed`.
int FlowVerticalTextFoldExtra(CPrintRX& rx, CLANBOOK_FOLD_FLOW_ARGS, QString* consumed);

// The boxed flows of the printing-house book: "@" ... "&" white on black
// boxes, body glyphs `pitch` tenths of a point apart, "≤" ... "≥" set across
// above the column, "{" ... "}" red. `limitMargin` moves the stop line right,
// `bandExtension` the fold band's right end. For the metrics flow `flag` 1
// starts every column at y. No PDF form.
#define CLANBOOK_BOXED_FLOW_ARGS \
  CLANBOOK_FOLD_FLOW_ARGS, int pitch, int limitMargin, int bandExtension
int FlowVerticalTextBoxed(CPrintRX& rx, CLANBOOK_BOXED_FLOW_ARGS);
int FlowVerticalTextBoxed2(CPrintRX& rx, CLANBOOK_BOXED_FLOW_ARGS);
int FlowVerticalTextBoxedMetrics(CPrintRX& rx, CLANBOOK_BOXED_FLOW_ARGS);
