#pragma once
#include <memory>

#include "booktext/PrintRecord.h"
#include "pages/GenerationBlocks.h"
#include "vertical/SuLayoutDriver.h"

struct SuJiapuPlacementSetup;

// The direct line of the printing-house book (mode 2): the selected member
// and his ancestors, one member a generation, five generations a block.
// The driver places the block's first ancestor on the sheet the previous
// block left open (49 points left of its lead, or 45 left of the fold band
// when that lead lies just right of it) or on a new sheet, and the
// placement sets each next member of the line in the row below, down to the
// block's fifth row or the selected member. The setup's `line` holds the
// members by generation.
SuDriverPolicy MakeSuJiapuDirectLinePolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup);
SuPlacementPolicy MakeSuJiapuDirectLinePlacementPolicy(const std::shared_ptr<SuJiapuPlacementSetup>& setup);

// One driver call over a block of the line: the run calls it for each
// first generation SuJiapuDirectLineCalls gives.
void LayOutSuJiapuDirectLine(const std::shared_ptr<SuJiapuPlacementSetup>& setup,
                             const PrintRecordMap::Records& members, const SuBlock& block);

// The run's direct-line driver (SuJiapuDrivers::directLine).
struct SuJiapuRunContext;
struct SuJiapuBlockCall;
void LayOutSuJiapuDirectLineBlock(SuJiapuRunContext& run, const SuJiapuBlockCall& call);
