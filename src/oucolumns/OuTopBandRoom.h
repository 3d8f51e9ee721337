#pragma once

// The top band of an Ou-style page: the row between the frame's inner top
// rule and the band's rule (顶部栏位置, a y from the page top) where a
// member's title ("某某之子") stands in columns, each from `titleTop` down to
// a point above the band's rule, the member's name under that rule.

// How far above 页面顶边距 the title columns start, points (a PDF column 4
// points lower): 5 under the frame's inner top rule.
inline constexpr int kOuTitleAboveTop = 58;
// The glyph size the titles are set at, for 顶部文本字号's size.
inline int OuTopBandGlyphSize(int topTextSize) { return int(topTextSize * 0.86); }

// Whether the band holds not one glyph of the title at `titleSize` (half
// device units of a surface of `dpi` dots per inch, stepped as the title
// columns step): its rule stands above the title's first glyph, on the
// frame's top rules or just under them, and the title would run on down
// over the names.
bool TopBandHoldsNoTitleGlyph(int titleTop, int bandRuleY, int titleSize, int dpi);
