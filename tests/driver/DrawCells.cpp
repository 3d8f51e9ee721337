/*
 * Makes the surface's cell column routines and its photo placement callable by name. Two adapters
 * cover the column routines that differ only in arity: Cells passes seven integers and a text,
 * PlacedCells one integer more. These routines return void, so a call prints no result here and
 * its effect is what it does to the surface. PdfPlacePhoto does return a value, which is reported.
 */
#include "DrawRoutine.h"
#include "flows/MemberFlowServices.h"

// The cell columns and the portrait placement of the print surface.
namespace {

using CellRoutine = void (CPrintRX::*)(int, int, int, int, QString, int, int, int);

// The parentheses around the surface and the member pointer are required, since a call binds more
// tightly than the .* operator.
DrawFunction Cells(CellRoutine routine) {
  return [routine](DrawCall& c) {
    (c.surface.*routine)(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6),
                         c.Int(7));
  };
}

using PlacedCellRoutine = void (CPrintRX::*)(int, int, int, int, QString, int, int, int, int);

// Differs from Cells only in the ninth argument, index 8, so its routines need a signature with
// four letters after the s instead of three.
DrawFunction PlacedCells(PlacedCellRoutine routine) {
  return [routine](DrawCall& c) {
    (c.surface.*routine)(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5), c.Int(6),
                         c.Int(7), c.Int(8));
  };
}

// The text comes first here, so the integers sit at indexes 1 and 2, as the signature sii says.
void PlacePhoto(DrawCall& c) {
  c.Result(QStringLiteral("result"), c.surface.PdfPlacePhoto(c.Text(0), c.Int(1), c.Int(2)));
}

DRAW_ROUTINE("DrawCellColumn", "iiiisiii", Cells(&CPrintRX::DrawCellColumn));
DRAW_ROUTINE("DrawCellColumnNameSize", "iiiisiii", Cells(&CPrintRX::DrawCellColumnNameSize));
DRAW_ROUTINE("DrawCellColumnStep", "iiiisiii", Cells(&CPrintRX::DrawCellColumnStep));
DRAW_ROUTINE("DrawCellColumnHei", "iiiisiii", Cells(&CPrintRX::DrawCellColumnHei));
DRAW_ROUTINE("DrawCellColumnSpace2", "iiiisiii", Cells(&CPrintRX::DrawCellColumnSpace2));
// Needs its own lambda because the routine takes the member flow services as a last parameter,
// which does not fit CellRoutine. The services are made here for the call and are not an argument
// of the command, so the signature stays the same as for the plain cells.
DRAW_ROUTINE("DrawCellColumnPdf", "iiiisiii", [](DrawCall& c) {
  c.surface.DrawCellColumnPdf(c.Int(0), c.Int(1), c.Int(2), c.Int(3), c.Text(4), c.Int(5),
                              c.Int(6), c.Int(7), MemberFlowServices());
});
DRAW_ROUTINE("DrawCellColumnMedium", "iiiisiii", Cells(&CPrintRX::DrawCellColumnMedium));
DRAW_ROUTINE("DrawCellColumnCompact", "iiiisiii", Cells(&CPrintRX::DrawCellColumnCompact));
DRAW_ROUTINE("DrawCellColumnBlack", "iiiisiii", Cells(&CPrintRX::DrawCellColumnBlack));
DRAW_ROUTINE("DrawCellColumnMarked", "iiiisiii", Cells(&CPrintRX::DrawCellColumnMarked));
DRAW_ROUTINE("DrawCellColumnLight", "iiiisiii", Cells(&CPrintRX::DrawCellColumnLight));
DRAW_ROUTINE("DrawCellColumnAligned", "iiiisiiii", PlacedCells(&CPrintRX::DrawCellColumnAligned));
DRAW_ROUTINE("DrawCellColumnSpace2B", "iiiisiii", Cells(&CPrintRX::DrawCellColumnSpace2B));
DRAW_ROUTINE("DrawCellColumnWide", "iiiisiii", Cells(&CPrintRX::DrawCellColumnWide));
DRAW_ROUTINE("DrawCellColumnPair", "iiiisiiii", PlacedCells(&CPrintRX::DrawCellColumnPair));
DRAW_ROUTINE("DrawCellColumnPairB", "iiiisiiii", PlacedCells(&CPrintRX::DrawCellColumnPairB));
DRAW_ROUTINE("PdfPlacePhoto", "sii", PlacePhoto);

}  // namespace
