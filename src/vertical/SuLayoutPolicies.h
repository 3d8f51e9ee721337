#pragma once
#include "vertical/SuLayoutContext.h"
#include "vertical/SuPageFull.h"
#include "vertical/SuPlacement.h"

// The recursive placement and the page-full handling of one layout choice.
struct SuLayoutPolicies {
  SuPlacementPolicy placement;
  SuPageFullPolicy pageFull;
};

// The policies of the run's layout choice (the main ones for 0, 1, 3 and 5).
SuLayoutPolicies SuLayoutPoliciesFor(SuLayoutContext& context);
