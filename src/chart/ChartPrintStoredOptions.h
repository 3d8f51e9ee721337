#pragma once
#include <QString>

#include "chart/ChartPrintOptions.h"

class CTreeListData;

// What 打印世系图 prints with until its settings dialog is shown: the stored
// [GPRINT] values and the genealogy's chart fonts, as the dialog's OK would
// hand them over (the boxes without a key unticked).
ChartPrintOptions StoredChartPrintOptions(const CTreeListData& tree,
                                          const QString& keyIni = QStringLiteral(".\\key.ini"));

// Ticks or clears a box without a key by its label (打印边框, 横向边框,
// 打印多页, A3版面, 从右到左, 配偶空格换行, 排行自定义, 隐藏女); false for
// any other label.
bool SetChartPrintBox(ChartPrintOptions& options, const QString& label, bool ticked);
