#pragma once

#include <algorithm>

// The name band of the plain Ou styles: a member's name stands under the
// top band's rule (顶部栏位置) and ends above the name band's rule, the
// classic pages' at 页面顶边距 + 名称栏位置, the customer book's 50 points
// under 页面顶边距. The name columns and the form's check share these
// measures.

// A name column starts this far under the top band's rule.
inline constexpr int kOuNameBandTop = 10;
// ... and ends this far above the name band's rule at the latest.
inline constexpr int kOuNameBandClear = 2;
// The customer frame's name band ends this far below the top margin.
inline constexpr int kOuCustomerNameBand = 50;

// A classic name's glyph step, points, for a glyph `width` half units of a
// 600-dpi surface wide: a name run steps 1.5 x the width, in the flow's steps
// of 1.5.
double OuClassicNameStep(int width);
// The customer book's: on paper as the classic name's, in a PDF the size's
// fifth.
double OuCustomerNameStep(int size, bool pdf);

// A PDF name or title column sets its first glyph's baseline this far under
// its y, the glyph's cell reaching kCellAscent of its size above it.
inline constexpr int kOuPdfColumnBaseline = 13;
// How far under its y a name column of glyphs of `size` (half device units)
// begins its first glyph's cell, points: on a PDF page where the glyph's
// cell top stands under that baseline (never above y); 0 on paper.
double OuNameColumnLead(int size, bool pdf);
// The same, where a large PDF glyph's cell reaches above y (negative then):
// where a column must begin for its first cell to start under another's.
double OuNameColumnCellTop(int size, bool pdf);

// Whether `glyphs` glyphs stepping `step` points, set from the top band's
// rule at `topBarPos` (their first cell `lead` points under the column's
// start), end clear above the band's rule at `bandRule`.
bool OuNameEndsAboveBandRule(int glyphs, double step, int topBarPos, int bandRule, double lead = 0);

// The room a top-band title column has, points, at glyph size `size` (half
// device units): from its first glyph's cell top, the column's y being
// `columnY`, to a point above the band's rule at `bandRuleY`. A PDF glyph's
// cell starts kOuPdfColumnBaseline under y less kCellAscent of the glyph,
// so that a smaller glyph starts lower; a printer glyph's cell, `bodyRatio`
// of its size high (in whole 600-dpi units), reaches past its step of twice
// the size by what it is taller.
double OuTopBandTitleRoom(int columnY, int bandRuleY, int size, bool pdf, double bodyRatio);
// The frame's inner top rule stands this far above 页面顶边距, points.
inline constexpr int kOuInnerTopRuleAboveTop = 63;
// Whether a top-band title column's first glyph, the column's y being
// `columnY`, inks below the frame's inner top rule at `innerRuleY`: a PDF
// glyph's cell rises above y as the glyph grows (kCellAscent), a printer
// glyph's cell hangs from y.
bool OuTopBandTitleClearsFrameTop(int columnY, int innerRuleY, int size, bool pdf);
// A title the band cannot hold at its size is set smaller, down to this.
inline int OuTopBandLeastTitleSize(int size) { return std::max(1, size / 4); }
// Whether the band holds one glyph of a title at some size from `size` down
// to its least: else the title runs over the band's rule onto the names.
bool OuTopBandHoldsTitleGlyph(int columnY, int bandRuleY, int size, bool pdf, double bodyRatio);
