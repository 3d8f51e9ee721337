#pragma once
#include "flows/FlowEngine.h"

// What the fold-shape entry points share.

// Runs a printer face over a text already through the pre-pass (and the
// length limit, where the flow has one); the device context's font is the
// one it had before when it returns.
FlowOutcome RunPreparedOnPrinter(CPrintRX& rx, const FlowDescription& description,
                                 const FlowArgs& args, const QString& prepared);

// Writes the code and the remainder; returns the result.
int FinishFold(const FlowOutcome& out, int* overflow, QString* remainder);
