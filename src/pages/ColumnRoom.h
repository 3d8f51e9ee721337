#pragma once

// How many glyphs a column holds from `top` down to `foot` (points): each
// glyph steps its size (`glyphSize` half device units of a surface of `dpi`
// dots per inch) times the body spacing factor, as the column flows advance.
// 0 when not one fits.
int GlyphsAColumnHolds(int top, int foot, int glyphSize, double spacing, int dpi);

// Whether `count` glyphs a column reach past the frame's `foot`. A frame
// whose foot lies below the sheet's (`sheetHeight` points) is what the forms
// hold before any preset is chosen: that is left to the run's own check of
// its pages.
bool ColumnRunsPastFoot(int count, int top, int foot, double sheetHeight, int glyphSize, double spacing, int dpi);

// Whether glyphs of `glyphSize` half device units of a surface of `dpi`
// dots per inch are set wider than `step` points, the distance from one
// column to the next: each column's glyphs would stand on the next one's.
// False where the size or resolution is not known (0).
bool GlyphWiderThanColumnStep(int glyphSize, int dpi, int step);
