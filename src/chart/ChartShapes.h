#pragma once
#include <QString>

#include "print/PrintTypes.h"

class CDC;

// A font of the chart: face, charset, weight, width and height (products
// with a fraction truncated), escapement in tenths of a degree; every other
// field 0.
LOGFONT ChartFont(const QString& face, int charset, double weight, double width, double height,
                  int escapement = 0);

// The chart's own shapes on the print device context: coordinates in points,
// turned into device units as point x the context's resolution / 72 (the
// product first, truncating).

// A black quadrilateral through four points (x0, y0 … x3, y3), outlined
// with the selected pen.
void FillChartQuad(CDC& dc, const int points[8]);
// The width of one full-width glyph ("孙") in the chart face in bold, w wide
// and 2w high, in device units; the context's text background becomes
// transparent.
int MeasureGlyphWidth(CDC& dc, const QString& face, int charset, int w);
// The height of the same glyph, in points (device units x 72 / the
// context's resolution).
int MeasureGlyphHeight(CDC& dc, const QString& face, int charset, int w);
// A rectangle (left, top, right, bottom in points) with the pen and brush
// that are selected. Filled round rectangles and thick lines are the print
// surface's own (CPrintRX::FillRoundRect, CPrintRX::DrawThickLine).
void DrawChartRect(CDC& dc, const RECT& points);
