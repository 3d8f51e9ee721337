#pragma once
#include "chart/ChartPrintSettings.h"

class CTreeListData;

// What 打印世系图 prints with until its settings dialog is shown: the stored
// [GPRINT] values and the genealogy's chart fonts, as the dialog's OK would
// hand them over (the boxes without a key unticked).
ChartPrintSettings StoredChartPrintSettings(const CTreeListData& tree);
