#pragma once

class CPrintRX;

// Paints the open PDF page white from edge to edge; nothing on a printer or
// with no page open. The PDF surface unions the extent of every drawing on a
// page into one region while it writes the page out: a side of thousands of
// glyph cells makes that region ragged and each union slower than the last.
// Grounded first, the region is the whole side at once and every later union
// is trivial. White on the white sheet changes nothing seen, so a book calls
// this as the first drawing of each side.
void GroundPdfPage(CPrintRX& rx);
