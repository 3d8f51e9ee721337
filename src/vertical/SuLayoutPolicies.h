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

// Whether the run's layout choice sets its members in the bands' columns of
// CSuColumns' text bodies (standard, compact, lineage, data branch), whose
// columns begin a fixed way below each band's top: not the rows of choice
// 7, the simple frame's bands of 8 nor the brief lineage's raised bands.
bool SuSetsBandColumns(const SuLayoutSettings& settings);
// Whether it sets its members in the brief lineage's raised bands, the
// paged body with its cross-page marks.
bool SuSetsBriefLineageBands(const SuLayoutSettings& settings);
