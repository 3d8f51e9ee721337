#pragma once
#include "chart/ChartPrint.h"

// A second way of paging the printed chart, by bands of generations: the
// branch's members sorted by generation, each band laid out from the members
// of its first generation down `GENE_INTER` generations, every member on a
// page of its own and a page break whenever its branch runs past the band
// limit. Every page is a print job of its own. No menu command offers it.
ChartPrintResult PrintChartDirect(CVerticalTree& chart, const GenealogyData& tree, CPrintRX& rx, TreeItem* start,
                                  ChartPrintOptions options);
