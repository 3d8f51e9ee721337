#pragma once
#include "flows/FlowEngine.h"
#include "flows/RunFlow.h"

// The flows RunFlow runs besides the described ones. For RunFlow only; call
// RunFlow.
// The counted flows: their descriptions run by the engine; the slot comes
// back, no x, and a refused text leaves the slot as it was.
FlowOutcome RunCountedFlow(CPrintRX& rx, bool markup, FlowArgs args);
// The whole-text columns (FlowId::FullColumns): their description run by
// the engine.
FlowOutcome RunFullColumnsFlow(CPrintRX& rx, FlowArgs args);
// The fold-shape and boxed flows, FlowId::FoldMetrics to FlowId::BoxedMetrics.
FlowOutcome RunFoldFlow(CPrintRX& rx, FlowId id, FlowArgs args);
// The printer description RunFoldFlow walks for fold-shape or boxed flow `id`.
FlowDescription FoldPrinterDescription(CPrintRX& rx, FlowId id, const FlowArgs& args);
// The printer forms of the Ou-style flows (FlowId::Ou to FlowId::OuFixedFont)
// and of the index flows (FlowId::Index to FlowId::BoxedOu).
FlowOutcome RunColumnFlow(CPrintRX& rx, FlowId id, const FlowArgs& args);
// The upward fold flow's printer form.
FlowOutcome RunUpwardFlow(CPrintRX& rx, const FlowArgs& args);
