#pragma once
#include "flows/FlowEngine.h"
#include "flows/PrinterFlowFace.h"
#include "flows/RunFlow.h"

// The descriptions of the Ou-style printer flows (FlowId::Ou to
// FlowId::OuFixedFont) and the index flows (FlowId::Index to
// FlowId::BoxedOu), from the arguments of one call.
FlowDescription ColumnFlowDescription(FlowId id, const FlowArgs& args);

// The fonts of a column flow.
PrinterFlowFonts ColumnFlowFonts(const CPrintRX& rx, ColumnFontSet set, const FlowArgs& args);
