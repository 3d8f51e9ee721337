#include "styles/a3ou/A3OuBlockDraws.h"

#include "flows/OuFlows.h"
#include "print/PrintRX.h"

A3OuBlockDraws A3OuBlockDraws::Standard() {
  A3OuBlockDraws d;
  d.plainName = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, QString face) {
    return rx.DrawVerticalColumnsFacePdf(x, y, step, count, std::move(text), w, h, std::move(face));
  };
  const OuColumnDraws ou = OuColumnDraws::Standard();
  d.runName = ou.faceSpaced;
  d.topBand = ou.faceOu;
  d.body = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, int* overflow,
              QString* remainder, int limitX, FoldBand band) {
    return FlowVerticalTextOu2InBand(rx, x, y, step, count, std::move(text), w, h, overflow, remainder, limitX,
                                     band);
  };
  d.shortLine = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, int* overflow,
                   QString* remainder, int limitX, FoldBand band) {
    return FlowVerticalTextOu2AltInBand(rx, x, y, step, count, std::move(text), w, h, overflow, remainder, limitX,
                                        band);
  };
  // The first portrait columns start lower and hold fewer glyphs by the
  // flow's own rule: no glyphs or height given up beyond it.
  d.portrait = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, int* overflow,
                  QString* remainder, int limitX, int portraitColumns, FoldBand band) {
    return FlowVerticalTextOu2PlainInBand(rx, x, y, step, count, std::move(text), w, h, overflow, remainder,
                                          limitX, portraitColumns, band);
  };
  return d;
}
