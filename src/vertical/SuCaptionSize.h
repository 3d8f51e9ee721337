#pragma once
#include <QString>

// The caption over a Su page's first member column stands in the header
// strip, its columns hanging from `top` down towards the strip's rule at
// `ruleY` (points). Its glyph size: `size` (half device units, as 顶部文本字号
// sets it) where the longest of its columns (split at 'T', each whole, as
// SuCaptionColumnCount keeps them) ends above the rule, else the largest
// smaller size that does, never below 1.
int SuCaptionFittedSize(const QString& caption, int size, int top, int ruleY);

// The caption's glyph size where the members it stands over step `step`
// points apart: at most `size`, its columns (split at 'T', a glyph cell of
// two sizes of the printer's device units each) within the step less a
// point, so that they keep off the next member's caption; no smaller than
// the smallest legible size.
int SuCaptionSizeWithinStep(const QString& caption, int size, double step);

// The least member spacing at which two members of the first band keep
// their captions apart at glyph size `size` (half device units) where each
// caption reaches a column left of its first: its rank, in a column of its
// own a glyph cell left (joined), or set apart 10 points left (顶部排行).
// Their name columns stand `bodyStep` points more than the spacing apart,
// and a caption keeps a point off the next one.
int SuSpacingForTwoColumnCaption(int size, int bodyStep);

// The glyphs of the caption's longest column (its columns split at 'T').
int SuCaptionColumnGlyphs(const QString& caption);

// The count a caption is drawn with where the body's 竖行显示字数 is
// `charsPerColumn`: each of its columns keeps its own column whatever the
// body's count, as a member's name does; a smaller count would spread it
// glyph by glyph, a column step apart, over the next columns.
int SuCaptionColumnCount(const QString& caption, int charsPerColumn);

// The header strip's rule stands 15 points above the frame's top margin.
constexpr int SuHeaderRuleY(int topMargin) { return topMargin - 15; }
