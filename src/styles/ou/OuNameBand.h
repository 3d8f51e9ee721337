#pragma once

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

// How far under its column's y a customer name's first glyph cell starts,
// points: on paper at y; in a PDF its baseline stands 13 points under y,
// the cell reaching 0.88 of the glyph (the size's fifth) above it.
double OuCustomerNameDrop(int size, bool pdf);

// Whether `glyphs` glyphs stepping `step` points, set from the top band's
// rule at `topBarPos` (their first cell `drop` points lower), end clear
// above the band's rule at `bandRule`.
bool OuNameEndsAboveBandRule(int glyphs, double step, int topBarPos, int bandRule, double drop = 0);
