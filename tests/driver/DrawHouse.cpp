#include "DrawRoutine.h"
#include "styles/sujp/SuJiapuGlyphWidth.h"

// The printing-house form's measures of the open surface.
namespace {

DRAW_ROUTINE("SuJiapuGlyphWidthPoints", "i", [](DrawCall& c) {
  c.Result(QStringLiteral("result"), SuJiapuGlyphWidthPoints(c.surface, c.Int(0)));
  c.Result(QStringLiteral("refGlyphWidth"), c.surface.refGlyphWidth);
  c.Result(QStringLiteral("dpi"), c.surface.dpi);
});

}  // namespace
