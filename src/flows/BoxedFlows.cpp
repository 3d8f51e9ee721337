/*
 * Gives the three boxed flows one path: each entry picks its FlowId, RunBoxed packs the arguments
 * into FlowArgs and runs RunFlow, and FinishFold turns the outcome into the return value, overflow
 * and remainder.
 */
#include "flows/FoldFlowRun.h"
#include "flows/FoldFlows.h"
#include "flows/RunFlow.h"
#include "print/PrintRX.h"

// Thin entries over RunFlow. The boxed flows draw on the printer device
// context in either output mode.

namespace {

int RunBoxed(CPrintRX& rx, FlowId id, int x, int y, int columnStep, int perColumn, QString text,
             int glyphWidth, int glyphStep, int* overflow, QString* remainder, int limitX,
             int foldWidth, int flag, int pitch, int limitMargin, int bandExtension) {
  // These eight values fill FlowArgs by position, so their order must match its first members; the
  // rest are set by name.
  FlowArgs args{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  args.foldWidth = foldWidth;
  args.flag = flag;
  args.pitch = pitch;
  args.limitMargin = limitMargin;
  args.bandExtension = bandExtension;
  return FinishFold(RunFlow(rx, id, std::move(args)), overflow, remainder);
}

}  // namespace

// Relies on the parameter names that CLANBOOK_BOXED_FLOW_ARGS declares. It moves text out, so an
// entry can expand it only once.
#define BOXED_ARGS_PASSED                                                                   \
  x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, overflow, remainder, \
      limitX, foldWidth, flag, pitch, limitMargin, bandExtension

int FlowVerticalTextBoxed(CPrintRX& rx, CLANBOOK_BOXED_FLOW_ARGS) {
  (void)reserved;
  return RunBoxed(rx, FlowId::Boxed, BOXED_ARGS_PASSED);
}

int FlowVerticalTextBoxed2(CPrintRX& rx, CLANBOOK_BOXED_FLOW_ARGS) {
  (void)reserved;
  return RunBoxed(rx, FlowId::Boxed2, BOXED_ARGS_PASSED);
}

int FlowVerticalTextBoxedMetrics(CPrintRX& rx, CLANBOOK_BOXED_FLOW_ARGS) {
  (void)reserved;
  return RunBoxed(rx, FlowId::BoxedMetrics, BOXED_ARGS_PASSED);
}
