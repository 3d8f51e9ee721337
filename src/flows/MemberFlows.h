#pragma once
#include <QString>

class CPrintRX;

// The member-text flows of the vertical clan-book layouts: each sets one
// composed text (a member's paragraph with its marks) in vertical columns,
// top to bottom and right to left, on the open page of `rx`, and tells where
// it ended. Arguments: x, y of the first column's top (points), the column
// step (points), N glyphs per column, the text, glyph width and glyph step
// (half device units), the overflow output (true when the flow stopped
// before the text was placed), the remainder output (the text not placed),
// a pointer the flows carry for their callers and never read, and the limit
// x (points) at which no further column begins. The result is the x, in
// points, of the column the next glyph would go to; 0 when the text is over
// the length limit (reported; then nothing is drawn, the overflow output is
// false and the remainder empty, so a caller never repeats a refused text).
// In PDF mode the flows with a PDF form hand their arguments to their twin;
// the others draw their printer form onto the PDF page.

#define CLANBOOK_FLOW_ARGS                                                                  \
  int x, int y, int columnStep, int perColumn, QString text, int glyphWidth, int glyphStep, \
      bool *overflow, QString *remainder, void *reserved, int limitX

// The member text of the Su-style tree book and the A3 Su-style book.
int FlowVerticalText(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// Its near twin: body font height from the glyph step, red half-width glyphs spaced.
int FlowVerticalTextNoPhoto(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// The PDF twins: the first serves most flows, the second the carried columns,
// the third the surface's vertical column routine.
int FlowVerticalTextPdf(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextPdf2(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextPdf3(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// Fixed-font variants: the simple-frame member column.
int FlowVerticalTextFixedFont(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// The Ou-style member column: later columns two rows up, heavy upright braces.
int FlowVerticalTextOuStyle(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// As the Ou-style flow, a leading 讳 of a name set small and offset.
int FlowVerticalTextNamePrefix(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// The generation-arrow marks "▲{page}" and "▼{page}"; no PDF form.
int FlowVerticalTextArrows(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// Beside-photo, aligned and carried-column flows.
int FlowVerticalTextBesidePhoto(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextBesidePhotoAligned(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextNoPhotoAligned(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextCarriedColumn(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextCarriedColumnAligned(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// Wide-step flows (columns a multiple of the glyph step apart) and the red heavy-run flow.
int FlowVerticalTextWideStep(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextWideStepFixedFont(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextWideStepNoPdf(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextFixedFontRedBold(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// Plain fixed-font flows. The wide one reads "$" (back to the column top)
// besides the usual marks; the 宋体 one sets its body in 宋体 whatever the
// main face and on the printer only lays the text out (columns, overflow and
// remainder; nothing drawn). In PDF mode both hand over to the first PDF twin.
int FlowVerticalTextWide(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
int FlowVerticalTextSimSun(CPrintRX& rx, CLANBOOK_FLOW_ARGS);
// Seven arguments, the marks "[", "]" and "T" only, never stopping: returns
// the x of its last column less the member spacing.
int FlowVerticalTextShort(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                          int glyphWidth, int glyphStep);

// Fifteen arguments: the overflow output is a code (0 all placed, 1 stopped
// in the band beside the centre fold, 2 stopped at the stop line); bandTest 1
// tests new columns against the band; pullUpSwitch 0 starts later columns two
// rows up, any other value at the top; foldWidth in points. No PDF form.
int FlowVerticalTextFoldOptional(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                                 QString text, int glyphWidth, int glyphStep, int* overflow,
                                 QString* remainder, void* reserved, int limitX, int bandTest,
                                 int unused, int pullUpSwitch, int foldWidth);
// The plainest fixed-font member; the eight trailing arguments are not read.
int FlowVerticalTextFixedFontPadded(CPrintRX& rx, CLANBOOK_FLOW_ARGS, int, int, int, int, int, int,
                                    int, int);
