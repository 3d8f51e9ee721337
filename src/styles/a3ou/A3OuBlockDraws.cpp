#include "styles/a3ou/A3OuBlockDraws.h"

#include "print/PrintRX.h"

A3OuBlockDraws A3OuBlockDraws::Standard() {
  A3OuBlockDraws d;
  d.plainName = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, QString face) {
    return rx.DrawVerticalColumnsFacePdf(x, y, step, count, std::move(text), w, h, std::move(face));
  };
  const OuColumnDraws ou = OuColumnDraws::Standard();
  d.runName = ou.faceSpaced;
  d.topBand = ou.faceOu;
  d.body = FlowRoutineOf(FlowId::Ou2);
  d.shortLine = FlowRoutineOf(FlowId::Ou2Alt);
  // The first portrait columns start lower and hold fewer glyphs by the
  // flow's own rule: no glyphs or height given up beyond it (the caller
  // sets neither figureChars nor figureHeight).
  d.portrait = FlowRoutineOf(FlowId::Ou2Plain);
  return d;
}
