#pragma once
#include <QString>

#include "chart/ChartPrintOptions.h"

class CTreeListData;
struct ChartPrintSettings;

// The values the print settings dialog hands the chart print.
ChartPrintOptions ChartPrintOptionsFrom(const ChartPrintSettings& settings);

// What 打印世系图 prints with until its settings dialog is shown: the stored
// [GPRINT] values and the genealogy's chart fonts, as the dialog's OK would
// hand them over (the boxes without a key unticked).
ChartPrintSettings StoredChartPrintSettings(const CTreeListData& tree);
