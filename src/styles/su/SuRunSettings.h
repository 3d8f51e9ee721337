#pragma once
#include "vertical/SuLayoutSettings.h"
#include "vertical/SuPrintConfiguration.h"

class SuOutputSettings;

// What a print run or layout pass reads of the Su form, once
// ReadLayoutSettings has accepted it: the layout values (points), the check
// boxes (名称对齐 also for the run's print settings), the layout choice and
// print mode, and the print configuration values of the open genealogy the
// columns read (none without a genealogy).
SuLayoutSettings SuRunSettingsOf(const SuOutputSettings& settings);
