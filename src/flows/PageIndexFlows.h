#pragma once
#include <QString>

class CPrintRX;

// The flows of the page-number index pages and the boxed Ou column. They set
// an index text (names with their page numbers) in vertical columns, right to
// left, every parenthesis as the vertical brackets ︵ ︶, and walk a text of
// any length. "#" or "＃" ends a block where a flow honours it. Positions,
// steps and limits are points, glyph sizes half device units.

// Columns a column step apart down to the limit; separator 1 rules a line
// from sepTop to sepBottom between columns. In PDF mode the Ou-style PDF flow.
int FlowVerticalTextIndex(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                          int glyphWidth, int glyphStep, bool* overflow, QString* remainder,
                          void* reserved, int limitX, int topTextSize, int separator, int sepTop,
                          int sepBottom);
// Columns fitted evenly between leftX and rightX, every gap ruled; stops when
// the area is full. An area narrower than two glyphs is refused: overflow
// set, the whole text left over, nothing drawn.
int FlowVerticalTextIndexLines(CPrintRX& rx, int leftX, int rightX, int y, int perColumn,
                               QString text, int glyphWidth, int glyphStep, bool* overflow,
                               QString* remainder, void* reserved, int unused1, int unused2,
                               int separator, int sepTop, int sepBottom);
// y read through and written back (where the flow ended); after switchCount
// column moves the columns hold perColumnAfter glyphs and begin at topAfter.
int FlowVerticalTextIndexPos(CPrintRX& rx, int x, int* y, int columnStep, int perColumn,
                             QString text, int glyphWidth, int glyphStep, bool* overflow,
                             QString* remainder, void* reserved, int limitX, int topTextSize,
                             int switchCount, int perColumnAfter, int topAfter);

// The boxed index flow: "@" ... "&" white on black bars; overflow a code (1
// the centre-fold band of a two-leaf sheet, 2 the left limit). The result is
// the column's x, not less 10.
int FlowVerticalTextIndexBoxed(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                               QString text, int glyphWidth, int glyphStep, int* overflow,
                               QString* remainder, QString unused1, int limitX, int unused2,
                               int foldWidth, int separator, int sepTop, int sepBottom);
// The lined index flow: two leaves between leftX and rightX, each less the
// leaf margin, columns fitted into each and ruled with the selected pen;
// overflow 2 when both leaves are full. A leaf narrower than two glyphs is
// refused: code 2, the whole text left over, nothing drawn.
int FlowVerticalTextIndexBoxed2(CPrintRX& rx, int leftX, int rightX, int y, int perColumn,
                                QString text, int glyphWidth, int glyphStep, int* overflow,
                                QString* remainder, QString unused1, int unused2, int unused3,
                                int unused4, int ruleFlag, int ruleTop, int ruleBottom,
                                int leafMargin);
// The boxed Ou column: columns 2.5 units apart, a fixed pitch in tenths of a
// point, "{" ... "}" in a narrow font; the 6000-unit limit.
int FlowVerticalTextBoxedOu(CPrintRX& rx, int x, int y, int unit, int perColumn, QString text,
                            int glyphWidth, int glyphStep, int* overflow, QString* remainder,
                            QString unused1, int limitX, int unused2, int foldWidth, int pitch);
