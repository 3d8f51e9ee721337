/*
 * Makes the vertical column routines callable by name and reports the integer each returns as
 * result. Columns serves the routines that take six integers and a text, FaceColumns those with a
 * second text at the end. Two routines fit neither adapter and are called from lambdas of their
 * own, but they report in the same way. No overflow or remainder is collected, because these
 * parameter lists hand nothing back through pointers.
 */
#include "flows/FullColumnFlow.h"
#include "DrawRoutine.h"
#include "flows/MemberFlowServices.h"

// The vertical column routines of the print surface.
namespace {

using ColumnRoutine = int (CPrintRX::*)(int, int, int, int, QString, int, int);
using FaceColumnRoutine = int (CPrintRX::*)(int, int, int, int, QString, int, int, QString);

// Reads indexes 0 to 6, so a routine registered through it needs the seven-letter signature
// iiiisii.
DrawFunction Columns(ColumnRoutine routine) {
  return [routine](DrawCall& c) {
    c.Result(QStringLiteral("result"),
             (c.surface.*routine)(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5),
                                  c.Int(6)));
  };
}

// As Columns, with a further text at index 7, hence the closing s in iiiisiis. Passing a routine
// of the shorter form here, or the reverse, fails to compile because the member pointer types
// differ.
DrawFunction FaceColumns(FaceColumnRoutine routine) {
  return [routine](DrawCall& c) {
    c.Result(QStringLiteral("result"),
             (c.surface.*routine)(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5),
                                  c.Int(6), c.Text(7)));
  };
}

DRAW_ROUTINE("DrawVerticalText", "iiiisii", Columns(&CPrintRX::DrawVerticalText));
DRAW_ROUTINE("DrawVerticalTextGdi", "iiiisii", Columns(&CPrintRX::DrawVerticalTextGdi));
DRAW_ROUTINE("DrawVerticalTextBold", "iiiisii", Columns(&CPrintRX::DrawVerticalTextBold));
DRAW_ROUTINE("PdfVerticalText", "iiiisii", Columns(&CPrintRX::PdfVerticalText));
DRAW_ROUTINE("DrawVerticalTextSecondFace", "iiiisii",
             Columns(&CPrintRX::DrawVerticalTextSecondFace));
DRAW_ROUTINE("DrawVerticalTitle", "iiiisii", Columns(&CPrintRX::DrawVerticalTitle));
DRAW_ROUTINE("DrawVerticalTextTree", "iiiisii", Columns(&CPrintRX::DrawVerticalTextTree));
DRAW_ROUTINE("DrawVerticalColumns", "iiiisii", Columns(&CPrintRX::DrawVerticalColumns));
DRAW_ROUTINE("DrawVerticalColumnsSimple", "iiiisii", Columns(&CPrintRX::DrawVerticalColumnsSimple));
// The extra services parameter keeps this routine out of ColumnRoutine. It is filled in here, so
// the command still takes seven arguments.
DRAW_ROUTINE("DrawVerticalColumnsPhoto", "iiiisii", [](DrawCall& c) {
  c.Result(QStringLiteral("result"),
           c.surface.DrawVerticalColumnsPhoto(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4),
                                              c.Int(5), c.Int(6), MemberFlowServices()));
});
DRAW_ROUTINE("DrawVerticalColumnsPdf", "iiiisii", Columns(&CPrintRX::DrawVerticalColumnsPdf));
DRAW_ROUTINE("DrawVerticalColumnsEp2", "iiiisii", Columns(&CPrintRX::DrawVerticalColumnsEp2));
DRAW_ROUTINE("DrawVerticalColumnsNameSpacing", "iiiisii",
             Columns(&CPrintRX::DrawVerticalColumnsNameSpacing));
DRAW_ROUTINE("DrawVerticalColumnsBold", "iiiisii", Columns(&CPrintRX::DrawVerticalColumnsBold));
DRAW_ROUTINE("DrawVerticalColumnsFace", "iiiisiis",
             FaceColumns(&CPrintRX::DrawVerticalColumnsFace));
DRAW_ROUTINE("DrawVerticalColumnsFaceSpaced", "iiiisiis",
             FaceColumns(&CPrintRX::DrawVerticalColumnsFaceSpaced));
DRAW_ROUTINE("DrawVerticalColumnsFacePdf", "iiiisiis",
             FaceColumns(&CPrintRX::DrawVerticalColumnsFacePdf));
DRAW_ROUTINE("DrawVerticalColumnsFaceOu", "iiiisiis",
             FaceColumns(&CPrintRX::DrawVerticalColumnsFaceOu));
// A free function that receives the surface as its first parameter, so it cannot be passed as a
// CPrintRX member pointer. Its remaining arguments follow the same order as those of FaceColumns.
DRAW_ROUTINE("DrawVerticalColumnsFull", "iiiisiis", [](DrawCall& c) {
  c.Result(QStringLiteral("result"),
           DrawVerticalColumnsFull(c.surface, c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4),
                                   c.Int(5), c.Int(6), c.Text(7)));
});
DRAW_ROUTINE("PdfVerticalColumns", "iiiisiis", FaceColumns(&CPrintRX::PdfVerticalColumns));
DRAW_ROUTINE("PdfVerticalColumnsB", "iiiisiis", FaceColumns(&CPrintRX::PdfVerticalColumnsB));
// Takes no second text, unlike the two routines above it, and therefore goes through Columns with
// the shorter signature.
DRAW_ROUTINE("PdfVerticalColumnsDevice", "iiiisii", Columns(&CPrintRX::PdfVerticalColumnsDevice));

}  // namespace
