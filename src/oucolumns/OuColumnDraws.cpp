#include "flows/FullColumnFlow.h"
#include "oucolumns/OuColumnDraws.h"

#include "flows/OuFlows.h"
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
  d.full = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, QString face) {
    return DrawVerticalColumnsFull(rx, x, y, step, count, std::move(text), w, h, std::move(face));
  };
  d.ou = FlowVerticalTextOu;
  d.ouSmall = FlowVerticalTextOuSmall;
  d.ouFixedFont = FlowVerticalTextOuFixedFont;
  d.plain = FlowVerticalTextOuPlain;
  d.plain2 = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, bool* more,
                QString* remainder, void* front, int limitX, int topTextSize, int growColumn, int, int) {
    return FlowVerticalTextOuPlain2(rx, x, y, step, count, std::move(text), w, h, more, remainder, front, limitX,
                                    topTextSize, growColumn);
  };
  d.cell = [](CPrintRX& rx, int x, int y, int step, int count, QString text, int w, int h, int cellWidth) {
    rx.DrawCellColumn(x, y, step, count, std::move(text), w, h, cellWidth);
  };
  return d;
}
