#pragma once
#include "flows/FlowEngine.h"
#include "flows/RunFlow.h"

// The flows RunFlow runs besides the described ones. For RunFlow only; call
// RunFlow.
FlowOutcome RunCountedFlow(CPrintRX& rx, bool markup, const FlowArgs& args);
// The fold-shape and boxed flows, FlowId::FoldMetrics to FlowId::BoxedMetrics.
FlowOutcome RunFoldFlow(CPrintRX& rx, FlowId id, FlowArgs args);
// The printer forms of the Ou-style flows (FlowId::Ou to FlowId::OuFixedFont)
// and of the index flows (FlowId::Index to FlowId::BoxedOu).
FlowOutcome RunColumnFlow(CPrintRX& rx, FlowId id, const FlowArgs& args);
// The upward fold flow's printer form.
FlowOutcome RunUpwardFlow(CPrintRX& rx, const FlowArgs& args);
