#pragma once
#include <memory>

#include "vertical/SuPageFull.h"

struct SuJiapuPlacementSetup;

// The page-full handling of the folded sheet: the page break (a new sheet
// with its continuation frame, the carried texts at the top of their rows)
// and the jump to the left half of the same sheet, which call each other
// until the carried texts are used up and the member continuing the block
// has room. The exchange is bounded by the page-full skeleton: a text that
// never fits stops the run with "内容无法排入页面，打印已停止！".
SuPageFullPolicy MakeSuJiapuPageFullPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup);
// The direct line's pair: no brothers' lines and no test of the member
// continuing the block; only the carried texts call for a further step.
SuPageFullPolicy MakeSuJiapuDirectLinePageFullPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup);
