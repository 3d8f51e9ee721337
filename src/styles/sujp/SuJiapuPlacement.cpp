#include "styles/sujp/SuJiapuPlacement.h"

#include "styles/su/SuLayoutPolicies.h"

// The Su book's main placement; a full right half goes on at the left half
// of the sheet, a full left half on the next sheet.
SuPlacementPolicy MakeSuJiapuPlacementPolicy(SuLayoutContext& context) {
  return SuLayoutPoliciesFor(context).placement;
}

SuPageFullPolicy MakeSuJiapuPageFullPolicy(SuLayoutContext& context) {
  SuPageFullPolicy full = SuLayoutPoliciesFor(context).pageFull;
  full.halfSheets = true;
  return full;
}
