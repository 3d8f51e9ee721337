#pragma once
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
