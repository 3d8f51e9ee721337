#include "print/PrintRX.h"

// The PDF text matrix the member-text flows turn glyphs with.

void CPrintRX::PdfSetMatrix(double a, double b, double c, double d, double e, double f) {
  pdfMatrix = {a, b, c, d, e, f};
}
