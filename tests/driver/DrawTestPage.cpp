#include "DrawRoutine.h"

// The circle of a rectangle and the printer's test page. The test page is a
// document of its own: the one the draw command opened is closed around it
// and opened again for the command to close.
namespace {

void DrawTestPage(DrawCall& c) {
  const bool closed = c.surface.EndPage() >= 0 && c.surface.EndDoc() == 0;
  c.Result(QStringLiteral("result"), closed ? c.surface.PrintTestPage() : -1);
  c.surface.StartDoc();
  c.surface.StartPage();
}

DRAW_ROUTINE("DrawCircleInRect", "iiii", [](DrawCall& c) {
  c.surface.DrawCircleInRect(RECT{c.Int(0), c.Int(1), c.Int(2), c.Int(3)});
});
DRAW_ROUTINE("PrintTestPage", "", DrawTestPage);

}  // namespace
