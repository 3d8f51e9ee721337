#pragma once
#include <QString>

#include "flows/MemberFlows.h"

class CPrintRX;

// The Ou-style member flows: the twelve arguments of the member flows (see
// MemberFlows.h) and a top-text size that only the PDF twin is handed. Their
// columns move left by 2.5 glyph steps and all begin at the column top; the
// result is the x, in points, of the column the next glyph would go to, less
// 10 (0 when the text is over the length limit).
#define CLANBOOK_OU_ARGS CLANBOOK_FLOW_ARGS, int topTextSize

// The base member; in PDF mode the Ou-style PDF flow.
int FlowVerticalTextOu(CPrintRX& rx, CLANBOOK_OU_ARGS);
// The base member with a small run: "<" ... ">" sets the half-width glyphs
// between the marks side by side across the column (a child's page number
// behind the name); fixed fonts, columns the column step apart.
int FlowVerticalTextOuSmall(CPrintRX& rx, CLANBOOK_OU_ARGS);
// The PDF twin (points, y up): every column at the top, columns the column
// step apart, a quarter step down a column.
int FlowVerticalTextOuPdf(CPrintRX& rx, CLANBOOK_OU_ARGS);
// The Ou shape with the centre-fold band: overflow is a code (0, 1 band, 2 limit).
int FlowVerticalTextOuFold(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                           QString text, int glyphWidth, int glyphStep, int* overflow,
                           QString* remainder, void* reserved, int limitX, int topTextSize,
                           int foldWidth);

// Plain Ou-style flows: no name runs; from column growColumn on the columns
// begin higher and hold more glyphs.
int FlowVerticalTextOuPlain2(CPrintRX& rx, CLANBOOK_OU_ARGS, int growColumn);
int FlowVerticalTextOuPlainFixed(CPrintRX& rx, CLANBOOK_OU_ARGS, int growColumn, int figureHeight);
int FlowVerticalTextOuPlain(CPrintRX& rx, CLANBOOK_OU_ARGS, int growColumn, int figureChars,
                            int figureHeight);
// The A3 plain flow: overflow is a code (1 in the band around the page's
// centre fold, 2 at the limit). No PDF form: the printer form on a PDF page.
int FlowVerticalTextOu2Plain(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                             QString text, int glyphWidth, int glyphStep, int* overflow,
                             QString* remainder, void* reserved, int limitX, int topTextSize,
                             int growColumn, int figureChars, int figureHeight, int pageWidth);

// The A3 traditional Ou-style flows, overflow a code around the page's centre
// fold. Ou2 moves its columns 2.5 column steps (points) apart; Ou2Alt by the
// width of 孙 and the column step. No PDF form.
int FlowVerticalTextOu2(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                        int glyphWidth, int glyphStep, int* overflow, QString* remainder,
                        void* reserved, int limitX, int topTextSize, int pageWidth);
int FlowVerticalTextOu2Alt(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                           QString text, int glyphWidth, int glyphStep, int* overflow,
                           QString* remainder, void* reserved, int limitX, int topTextSize,
                           int pageWidth);

// The fixed-font Ou flow: names in the member-name font size, the first
// glyph of a name small. No PDF form.
int FlowVerticalTextOuFixedFont(CPrintRX& rx, CLANBOOK_OU_ARGS);

// A PDF label box's one column through the Ou-style PDF flow: x, the y of
// its first baseline from the page top, the glyph size and the text.
void OuLabelColumn(CPrintRX& rx, int x, int baselineFromTop, int size, const QString& text);
