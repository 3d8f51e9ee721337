#pragma once
#include <QRectF>
#include <QString>

#include "chart/ChartPrintLayout.h"

class CPrintRX;
class GenealogyData;
class CVerticalTree;

// The frame of a framed chart page, drawn after the page has started and
// before its boxes: the Su-style page (front or back, upright or turned a
// quarter turn) from [SPRINT], or with A3 the whole sheet from
// [SPRINT2_JIAPU]. Reads the geometry and the book's headings again for
// every page, numbers the page (upright pages and sheets only) and logs the
// painter and the page number drawn.
void DrawChartPageFrame(CPrintRX& rx, const CVerticalTree& chart, const GenealogyData& tree,
                        const ChartPrintOptions& options, ChartPageState& page, ChartPrintLog& log);

// The generation labels of a right-to-left A3 sheet's rows, twice: at the
// sheet's right edge and at the left edge of the fold band.
void DrawSheetLabels(CDC& dc, const CVerticalTree& chart, const GenealogyData& tree, const ChartPrintOptions& o,
                     const ChartPageState& page);

// Where a page turned a quarter turn lies along the sheet: from its edge
// rule's outer side (yF) to the band's outer side (yC) on a front page, from
// the band's outer side to the edge rule's on a back page, in points.
struct TurnedPageSpan {
  int yF = 0, yC = 0;
};
TurnedPageSpan TurnedSpan(const CPrintRX& rx, const ChartPageGeometry& g, bool front);

// The body of a turned page, inside its inner rules, in points: where its
// chart is drawn.
QRectF TurnedFrameBody(const CPrintRX& rx, const ChartPageGeometry& g, bool front);
