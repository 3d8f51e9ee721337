#pragma once
#include "vertical/SuLayoutSettings.h"

class A3SuOutputSettings;

// What the Su book's layout reads for an A3 Su-style run, from the form as
// the settings step left it: the A3 sheet as a spread (two book pages around
// the fold, the columns from the frame's right edge), the member columns'
// sizes and check boxes, and the open genealogy's print configuration.
SuLayoutSettings A3SuRunSettingsOf(const A3SuOutputSettings& settings);
