#pragma once
#include <functional>
#include <optional>

#include "settings/ChartPrintSettings.h"
#include "settings/ChartSettings.h"

class CTreeListData;
class QWidget;

// The chart commands' settings dialogs as their commands run them.

// 展开世系图: the settings of an OK, or none after Esc (the command then
// takes its fixed values).
std::optional<ChartSettings> RunChartSettingsDialog(QWidget* parent, CTreeListData& tree);

// 打印世系图: the values of an OK (printKind 0: print with them) or of the
// 打印图形 button (printKind 2: hand the chart printFrame, front, leftPage and
// top, print nothing); none after 取消.
// `refusedField` gives the field the chart cannot be printed with at the
// form's values (empty: none); the form then stays open, nothing stored.
std::optional<ChartPrintSettings> RunChartPrintSettingsDialog(
    QWidget* parent, CTreeListData& tree,
    std::function<QString(const ChartPrintSettings&)> refusedField = nullptr);
