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

// A body flow's left limit kept inside the frame whose left edge is
// `frameLeft` (points): its inner rule stands 8 points in, and a column
// starts right of the flow's stop line (the limit and the flow's own
// `stopMargin`), at least two points clear of the rule's pen. LEFT_DIFFER_2
// moves the limit as the print configuration asks; a negative one (the
// printing house's and the Su book's presets hold one) would let the last
// columns stand on the rule or past it, at a column step that happens to
// land them there.
int FlowLimitInsideFrame(int limit, int frameLeft, int stopMargin = 0);

// The fewest glyphs a column of a member's text holds soundly (竖行显示字数):
// a number the flows keep whole, a year of four digits, each a glyph's row
// (（1749年） split 1 7 | 4 9 in columns of three); and a glyph, the closing
// bracket after it and the pause mark after that, which go on together
// (…议》、) where the mark may not hang below the column (in two a column,
// the mark headed the next; in one, even where it may hang).
constexpr int kFewestColumnGlyphs = 4;

// The count a text that holds its own column breaks (a name, a heading, at
// most `ownColumn` glyphs between breaks) is drawn with where the body's
// 竖行显示字数 is `columnChars`: never below its own column and one more, so
// that a smaller count does not spread it glyph by glyph, a column step
// apart, over the next columns.
int TextColumnCount(int columnChars, int ownColumn);
