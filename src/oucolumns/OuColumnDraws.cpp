/*
 * Fills the set of drawing routines with the print surface's own methods and the Ou flows. The
 * lambdas capture nothing: the surface comes in with each call, so one set can serve several
 * surfaces.
 */
#include "oucolumns/OuColumnDraws.h"

#include "print/PrintRX.h"

OuColumnDraws OuColumnDraws::Standard() {
  OuColumnDraws d;
  d.faceOu = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, QString face) {
    return rx.DrawVerticalColumnsFaceOu(x, y, step, count, std::move(text), w, h, std::move(face));
  };
  d.face = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, QString face) {
    return rx.DrawVerticalColumnsFace(x, y, step, count, std::move(text), w, h, std::move(face));
  };
  d.faceSpaced = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, QString face) {
    return rx.DrawVerticalColumnsFaceSpaced(x, y, step, count, std::move(text), w, h, std::move(face));
  };
  // The full columns are set by a flow, so the positional arguments are packed into its named
  // fields and only the result is handed back from what the flow returns.
  d.full = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, QString face) {
    return RunFlow(rx, FlowId::FullColumns,
                   {.x = x, .y = y, .columnStep = step, .perColumn = count, .text = std::move(text), .glyphWidth = w,
                    .glyphStep = h, .face = std::move(face)})
        .result;
  };
  // These members have the flow routine's own type and need no adapter.
  d.ou = FlowRoutineOf(FlowId::Ou);
  d.ouSmall = FlowRoutineOf(FlowId::OuSmall);
  d.ouFixedFont = FlowRoutineOf(FlowId::OuFixedFont);
  d.plain = FlowRoutineOf(FlowId::OuPlain);
  d.plain2 = FlowRoutineOf(FlowId::OuPlain2);
  d.cell = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, int cellWidth) {
    rx.DrawCellColumn(x, y, step, count, std::move(text), w, h, cellWidth);
  };
  return d;
}
