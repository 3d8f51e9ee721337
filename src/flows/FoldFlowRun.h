#pragma once
#include "flows/FlowEngine.h"

// Writes a fold-shape flow's code and remainder; returns its result.
int FinishFold(const FlowOutcome& out, int* overflow, QString* remainder);
