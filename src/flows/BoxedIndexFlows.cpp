/*
 * Translates the argument lists of three boxed flows into FlowArgs and passes each RunFlow outcome
 * through OutputsUnlessRefused, which receives the overflow and remainder pointers. Unnamed
 * parameters are accepted but have no effect.
 */
#include "flows/PageIndexFlows.h"
#include "flows/RunFlow.h"

// Thin entries over RunFlow.

int FlowVerticalTextIndexBoxed(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                               QString text, int glyphWidth, int glyphStep, int* overflow,
                               QString* remainder, QString, int limitX, int, int foldWidth,
                               int separator, int sepTop, int sepBottom) {
  FlowArgs a{x, y, columnStep, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  a.foldWidth = foldWidth;
  a.separator = separator;
  a.sepTop = sepTop;
  a.sepBottom = sepBottom;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::IndexBoxed, std::move(a)), overflow, remainder);
}

int FlowVerticalTextIndexBoxed2(CPrintRX& rx, int leftX, int rightX, int y, int perColumn,
                                QString text, int glyphWidth, int glyphStep, int* overflow,
                                QString* remainder, QString, int, int, int, int ruleFlag,
                                int ruleTop, int ruleBottom, int leafMargin) {
  // This flow fits its columns into two leaves between leftX and x, so rightX takes the x place,
  // while the column step and the limit are 0.
  FlowArgs a{rightX, y, 0, perColumn, std::move(text), glyphWidth, glyphStep, 0};
  a.leftX = leftX;
  a.leafMargin = leafMargin;
  // The rule between columns travels in the separator fields, as in the flow above.
  a.separator = ruleFlag;
  a.sepTop = ruleTop;
  a.sepBottom = ruleBottom;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::IndexBoxed2, std::move(a)), overflow, remainder);
}

int FlowVerticalTextBoxedOu(CPrintRX& rx, int x, int y, int unit, int perColumn, QString text,
                            int glyphWidth, int glyphStep, int* overflow, QString* remainder,
                            QString, int limitX, int, int foldWidth, int pitch) {
  // unit takes the column step's place, and the flow moves 2.5 of it per column: with unit 20, x
  // goes from 500 to 450.
  FlowArgs a{x, y, unit, perColumn, std::move(text), glyphWidth, glyphStep, limitX};
  a.foldWidth = foldWidth;
  a.pitch = pitch;
  return OutputsUnlessRefused(RunFlow(rx, FlowId::BoxedOu, std::move(a)), overflow, remainder);
}
