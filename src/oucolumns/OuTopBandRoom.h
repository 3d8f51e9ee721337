#pragma once

// The top band of an Ou-style page: the row between the frame's inner top
// rule and the band's rule (顶部栏位置, a y from the page top) where a
// member's title ("某某之子") stands in columns, each from its start down to
// a point above the band's rule, the member's name under that rule.

// How far above 页面顶边距 the title columns start, points: 5 under the
// frame's inner top rule.
inline constexpr int kOuTitleAboveTop = 58;
// The glyph size the titles are set at, for 顶部文本字号's size.
inline int OuTopBandGlyphSize(int topTextSize) { return int(topTextSize * 0.86); }
