#pragma once
#include "print/FlowServices.h"

// The flows the print surface hands texts on to: its PDF column routines set
// member texts through the flows' third PDF twin, its PDF label boxes their
// labels through the Ou-style PDF flow. Pass them to the print routines and
// frames that need a flow.
const FlowServices& MemberFlowServices();
