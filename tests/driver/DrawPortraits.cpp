#include "DrawRoutine.h"
#include "flows/MemberPortraits.h"

// A picture of the working folder's bmp folder stretched over a rectangle
// of the printer face: file name, then left, top, right and bottom.
namespace {

DRAW_ROUTINE("DrawBmpFolderPicture", "siiii", [](DrawCall& c) {
  DrawBmpFolderPicture(c.Text(0), *c.surface.GetDC(), RECT{c.Int(1), c.Int(2), c.Int(3), c.Int(4)});
});

}  // namespace
