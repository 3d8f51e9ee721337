#include "DrawRoutine.h"

// The vertical column routines of the print surface.
namespace {

using ColumnRoutine = int (CPrintRX::*)(int, int, int, int, QString, int, int);

DrawFunction Columns(ColumnRoutine routine) {
  return [routine](DrawCall& c) {
    c.Result(QStringLiteral("result"),
             (c.surface.*routine)(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5),
                                  c.Int(6)));
  };
}

DRAW_ROUTINE("DrawVerticalText", "iiiisii", Columns(&CPrintRX::DrawVerticalText));
DRAW_ROUTINE("DrawVerticalTextGdi", "iiiisii", Columns(&CPrintRX::DrawVerticalTextGdi));
DRAW_ROUTINE("DrawVerticalTextBold", "iiiisii", Columns(&CPrintRX::DrawVerticalTextBold));
DRAW_ROUTINE("PdfVerticalText", "iiiisii", Columns(&CPrintRX::PdfVerticalText));

}  // namespace
