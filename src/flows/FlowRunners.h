#pragma once
#include "flows/FlowEngine.h"

// The flows RunFlow runs besides the described ones. For RunFlow only; call
// RunFlow.
FlowOutcome RunCountedFlow(CPrintRX& rx, bool markup, const FlowArgs& args);
FlowOutcome RunOuPdfFlow(CPrintRX& rx, const FlowArgs& args);
