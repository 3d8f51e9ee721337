#include "flows/FoldFlowDescriptions.h"
#include "flows/FoldFlowRun.h"
#include "flows/FoldFlows.h"
#include "print/PrintRX.h"

namespace {

enum class BoxedKind { Boxed, Boxed2, Metrics };

// The boxed flows draw on the printer device context in either output mode.
int RunBoxed(CPrintRX& rx, BoxedKind kind, int x, int y, int columnStep, int perColumn,
             QString text, int glyphWidth, int glyphStep, int* overflow, QString* remainder,
             int limitX, int foldWidth, int flag, int pitch, int limitMargin, int bandExtension) {
  const int dpi = rx.GetDC()->unitsPerInch();
  fold_flows::BoxedArgs a;
  a.foldWidth = foldWidth;
  a.pitch = pitch;
  a.limitMargin = limitMargin;
  a.bandExtension = bandExtension;
  // The column step as the band sees it: to device units and back.
  a.columnStepPoints = columnStep * dpi / 72 * 72 / dpi;
  const FlowDescription d = kind == BoxedKind::Boxed    ? fold_flows::Boxed(a)
                            : kind == BoxedKind::Boxed2 ? fold_flows::Boxed2(a)
                                                        : fold_flows::BoxedMetrics(a, flag != 0);
  const FlowArgs args{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  return FinishFold(RunPrinterFlow(rx, d, args), overflow, remainder);
}

}  // namespace

#define BOXED_ARGS_PASSED                                                                   \
  x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, overflow, remainder, \
      limitX, foldWidth, flag, pitch, limitMargin, bandExtension

int FlowVerticalTextBoxed(CPrintRX& rx, CLANBOOK_BOXED_FLOW_ARGS) {
  (void)reserved;
  return RunBoxed(rx, BoxedKind::Boxed, BOXED_ARGS_PASSED);
}

int FlowVerticalTextBoxed2(CPrintRX& rx, CLANBOOK_BOXED_FLOW_ARGS) {
  (void)reserved;
  return RunBoxed(rx, BoxedKind::Boxed2, BOXED_ARGS_PASSED);
}

int FlowVerticalTextBoxedMetrics(CPrintRX& rx, CLANBOOK_BOXED_FLOW_ARGS) {
  (void)reserved;
  return RunBoxed(rx, BoxedKind::Metrics, BOXED_ARGS_PASSED);
}
