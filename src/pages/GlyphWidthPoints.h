#pragma once

// The width in points of the print surface's reference glyph (孙 of the bold
// 50 x 50 measuring font, `referenceWidth` device units wide) at a glyph
// size in half device units: the reference width x (size / 50) x 72 / dpi,
// truncated; 10 on PDF pages. The book layouts test how near a column stands
// to the page's left limit by it.
int ReferenceGlyphWidthPoints(int referenceWidth, int dpi, int size, bool pdf);

// The width in points of a full-width glyph of the em square at a glyph size
// in half device units on a surface of `dpi`: two device units a size unit,
// truncated, as a surface measures one (CPrintRX::GlyphWidth). A form
// reckons its pages' glyphs by it before any surface is open.
int FullWidthGlyphPoints(int size, int dpi);
