// The Ou-style PDF flow's entries: the flow itself is the Ou-style PDF twin
// of the flow engine (PdfFlowFace).
#include "flows/OuFlows.h"
#include "flows/RunFlow.h"

int FlowVerticalTextOuPdf(CPrintRX& rx, CLANBOOK_OU_ARGS) {
  (void)reserved;
  (void)topTextSize;
  return OutputsUnlessRefused(
      RunFlow(rx, FlowId::OuPdf,
              FlowArgs{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX}),
      overflow, remainder);
}

void OuLabelColumn(CPrintRX& rx, int x, int baselineFromTop, int size, const QString& text) {
  bool overflow = false;
  QString remainder;
  FlowVerticalTextOuPdf(rx, x, baselineFromTop - 10, 0, 10, text, size, size, &overflow,
                        &remainder, nullptr, 0, 0);
}
