/*
 * Supplies the block flow that really sets glyphs, forwarding its arguments unchanged.
 */
#include "styles/ou/OuTextBlockFlow.h"

#include "print/PrintRX.h"

OuTextBlockFlow OuFlowTextBlock() {
  // Captures nothing, so one flow can outlive its maker and serve several surfaces.
  return [](CPrintRX& rx, int x, int y, int w, int h, const QString& text, unsigned char* overflow,
            QString* remainder, int bottom, int perLine, int nw, int nh) {
    return rx.FlowTextBlock(x, y, w, h, text, overflow, remainder, bottom, perLine, nw, nh);
  };
}
