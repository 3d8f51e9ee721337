#pragma once
#include <QString>

// The short-line form (短线) of the A3 Ou-style spreads: a generation header
// fills one slot of an eighth of a half page less its fold room, and a
// block's body columns step two to such a slot. Shared by the header, the
// blocks and the form's check, so that what the form accepts is what the
// pages are laid out with.

// The slot: ((页面宽度 + 4) / 2 - 30) / 8 points, the frame width in points.
int A3OuShortLineSlot(int frameWidth);

// The header's black box stands 16 points in from each side of its slot; its
// cell glyph (a cell font of `glyph`, set three times that many 600-dpi
// units wide) keeps a point clear of the box on either side. The glyph size
// that fits: `glyph` itself where it does, else the largest that does.
int A3OuShortLineHeaderGlyph(int glyph, int slot);

// How far a block's first column stands left of the line right of it (the
// frame's inner rule, a header's or a separator's line): half the gap the
// slot leaves between its two columns (`step`), and never less than the
// room a pause mark takes. A mark is set half its glyph right of the column
// and inks the left half of its em: past a column of `glyphWidth` points (the
// body glyph as the printer measures it) it reaches about a quarter of that
// width, and the line's pen and some air are kept beside it.
int A3OuShortLineLead(int step, int glyphWidth);

// The label of the form's field the short-line form cannot be laid out with,
// empty when it can: a slot too narrow for the header's box to hold a
// legible glyph names 页面宽度; body glyphs wider than the step of the
// slot's two columns name 正文字号. `bodySize` is in half device units of a
// surface of `dpi`.
QString A3OuShortLineProblem(int frameWidth, int bodySize, int dpi);
