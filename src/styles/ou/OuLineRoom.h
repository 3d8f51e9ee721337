#pragma once

// The glyphs a horizontal line of `room` points holds at `size` (the
// flows' half device units), a full-width glyph moving the pen `advance` x
// its size in printer dots: 2 in the block flow, 2 x 1.05 in the wide flow.
int OuGlyphsInRoom(int room, int size, double advance);

// A line of a text set in `room` points: its size and the glyphs a line
// holds. A room too narrow for a line of `least` glyphs at `size` (a
// four-digit year; a glyph with the closing bracket and pause mark that go
// on with it) takes the text smaller, down to the smallest legible size of a
// surface of `dpi`: in shorter lines a pause mark would head a line of its
// own, a year be split. The line holds at most `perLine` glyphs, and never
// more than the room does (one at the least).
struct OuLineFit {
  int size = 0;
  int perLine = 0;
};
OuLineFit OuFitLineToRoom(int room, int size, int perLine, int least, int dpi, double advance);

// The size of the name runs in a text's lines (a spouse, the sons): the
// address size, no larger than the text's own glyphs, whose size steps its
// lines; larger, they stood over the lines above and below.
int OuBodyNameRunSize(int addressSize, int bodySize);
