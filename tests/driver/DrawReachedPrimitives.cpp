#include "DrawRoutine.h"
#include "flows/MemberFlowServices.h"

// The print surface's plain lines, its lighter and side texts, its texts
// placed at the origin or in a rectangle, the choice of a font slot, the
// rounded frame with a line width it does not read and the PDF label frame.
namespace {

DRAW_ROUTINE("SelectFontSlot", "ii", [](DrawCall& c) {
  c.Result(QStringLiteral("result"), c.surface.SelectFontSlot(c.Int(0), c.Int(1)));
});
DRAW_ROUTINE("DrawLinePlain", "iiii", [](DrawCall& c) {
  c.Result(QStringLiteral("result"), c.surface.DrawLinePlain(c.Int(0), c.Int(1), c.Int(2), c.Int(3)));
});
DRAW_ROUTINE("DrawLineCurrentPenWide", "iiii", [](DrawCall& c) {
  c.Result(QStringLiteral("result"), c.surface.DrawLineCurrentPenWide(c.Int(0), c.Int(1), c.Int(2), c.Int(3)));
});
DRAW_ROUTINE("DrawTextLineLight", "iiiis", [](DrawCall& c) {
  c.surface.DrawTextLineLight(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4));
});
DRAW_ROUTINE("DrawTextSide", "iiiisi", [](DrawCall& c) {
  c.surface.DrawTextSide(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5));
});
DRAW_ROUTINE("DrawTextAtPosition", "s", [](DrawCall& c) {
  c.Result(QStringLiteral("result"), c.surface.DrawTextAtPosition(c.Text(0), 0, 0, 0));
});
// TEXT LEFT TOP RIGHT BOTTOM FLAGS: 1 centres across, 4 sets right, 2
// centres down.
void TextInRect(DrawCall& c) {
  RECT rect;
  rect.left = c.Int(1);
  rect.top = c.Int(2);
  rect.right = c.Int(3);
  rect.bottom = c.Int(4);
  c.Result(QStringLiteral("result"), c.surface.DrawTextInRect(c.Text(0), rect, 0, 0, c.Int(5)));
}
DRAW_ROUTINE("DrawTextInRect", "siiiii", TextInRect);
// LEFT TOP RIGHT BOTTOM CORNER-WIDTH CORNER-HEIGHT LINE-WIDTH (points; the
// corners in device units): the rounded frame, its line width ignored.
DRAW_ROUTINE("FrameRoundRectAlt", "iiiiiii", [](DrawCall& c) {
  RECT rect;
  rect.left = c.Int(0);
  rect.top = c.Int(1);
  rect.right = c.Int(2);
  rect.bottom = c.Int(3);
  c.surface.FrameRoundRectAlt(&rect, c.Int(4), c.Int(5), c.Int(6));
});
// SIZE TEXT X1 Y1 ... X4 Y4: the outline through the four points, left open
// between the last and the first, and the text in the label column by the
// first point (PDF pages only).
void LabelFrame(DrawCall& c) {
  POINT points[4];
  for (int i = 0; i < 4; ++i) points[i] = POINT{c.Int(2 + 2 * i), c.Int(3 + 2 * i)};
  c.surface.PdfLabelFrame(points, c.Int(0), c.Text(1), 4, MemberFlowServices());
}
DRAW_ROUTINE("PdfLabelFrame", "isiiiiiiii", LabelFrame);

}  // namespace
