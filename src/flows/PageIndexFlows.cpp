/*
 * Packs each call's positional arguments into a FlowArgs, runs the walk under the entry's own
 * FlowId, and lets OutputsUnlessRefused fill overflow and remainder and give the result. Unnamed
 * parameters are dropped here, so a top-text size passed in has no effect.
 */
#include "flows/PageIndexFlows.h"

#include "flows/RunFlow.h"

// Thin entries over RunFlow. A refused text leaves the outputs as they were.

int FlowVerticalTextIndex(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                          int glyphWidth, int glyphStep, bool* overflow, QString* remainder,
                          void*, int limitX, int, int separator, int sepTop, int sepBottom) {
  FlowArgs a{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  a.separator = separator;
  a.sepTop = sepTop;
  a.sepBottom = sepBottom;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::Index, std::move(a)), overflow, remainder);
}

int FlowVerticalTextIndexLines(CPrintRX& rx, int leftX, int rightX, int y, int perColumn,
                               QString text, int glyphWidth, int glyphStep, bool* overflow,
                               QString* remainder, void*, int, int, int separator, int sepTop,
                               int sepBottom) {
  // The walk starts from the right edge, as columns run right to left; step and limit go in as 0
  // because the columns are fitted between leftX and rightX.
  FlowArgs a{rightX, y, 0, perColumn, std::move(text), glyphWidth, glyphStep, 0};
  a.leftX = leftX;
  a.separator = separator;
  a.sepTop = sepTop;
  a.sepBottom = sepBottom;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::IndexLines, std::move(a)), overflow, remainder);
}

int FlowVerticalTextIndexPos(CPrintRX& rx, int x, int* y, int columnStep, int perColumn,
                             QString text, int glyphWidth, int glyphStep, bool* overflow,
                             QString* remainder, void*, int limitX, int, int switchCount,
                             int perColumnAfter, int topAfter) {
  // A null y starts the flow at 0.
  FlowArgs a{x, y ? *y : 0, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  a.switchCount = switchCount;
  a.perColumnAfter = perColumnAfter;
  a.topAfter = topAfter;
  const FlowOutcome out = RunFlow(rx, FlowId::IndexPos, std::move(a));
  const int result = OutputsUnlessRefused(out, overflow, remainder);
  // Without an end position in the outcome the caller's y keeps its old value.
  if (y && out.endY) *y = *out.endY;
  return result;
}
