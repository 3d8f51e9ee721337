#pragma once
#include "settings/ChartPrintSettings.h"
#include "settings/ChartSettings.h"
#include "settings/ChartForm.h"

// The forms of the chart settings dialog (设置图形宽度, [GPRINT2], presets
// under 'gene') and the chart print settings dialog (世系打印设置, [GPRINT],
// presets under 'gene2'), and the values their openers read from them.
const ChartFormLayout& ChartScreenFormLayout();
const ChartFormLayout& ChartPrintFormLayout();

// What the expand command reads after OK.
ChartSettings ScreenSettingsOf(const ChartForm& form);
// What the print command reads: after OK (print kind 0) and after 打印图形
// (print kind 2, computed as OK would, nothing written).
ChartPrintSettings PrintSettingsOf(const ChartForm& form, int printKind);
