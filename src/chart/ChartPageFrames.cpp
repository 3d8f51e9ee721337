#include "chart/ChartPageFrames.h"

void DrawChartPageFrame(CPrintRX&, const CVerticalTree&, const CTreeListData&, const ChartPrintOptions&,
                        ChartPageState&, ChartPrintLog&) {}
