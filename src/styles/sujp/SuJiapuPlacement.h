#pragma once
#include "styles/su/SuLayoutContext.h"
#include "styles/su/SuPageFull.h"
#include "styles/su/SuPlacement.h"

// The placement of a printing-house block's members and descendants, and
// the handling of a full sheet half, that the book's drivers lay their
// blocks out with.
SuPlacementPolicy MakeSuJiapuPlacementPolicy(SuLayoutContext& context);
SuPageFullPolicy MakeSuJiapuPageFullPolicy(SuLayoutContext& context);
