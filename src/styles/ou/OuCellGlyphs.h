#pragma once

// Glyph sizes (half device units) for texts the block flows set in a cell of
// fixed width.

// How far the block flows advance a glyph of `size`, points: 2 x its size
// in printer dots on either face.
double OuCellAdvance(int size);
// The glyph size, at most `size`, at which a line of `glyphs` glyphs ends 2
// points clear of the cell's rule `room` points right of its start: a
// cell's heading or name set at a larger address or name size is set
// smaller rather than across the rule and into the next cell.
int OuCellGlyphSize(int size, int glyphs, int room);
