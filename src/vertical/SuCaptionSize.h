#pragma once
#include <QString>

// The caption over a Su page's first member column stands in the header
// strip, its columns hanging from `top` down towards the strip's rule at
// `ruleY` (points). Its glyph size: `size` (half device units, as 顶部文本字号
// sets it) where the longest of its columns (split at 'T', each at most
// `charsPerColumn` glyphs) ends above the rule, else the largest smaller
// size that does, never below 1.
int SuCaptionFittedSize(const QString& caption, int size, int top, int ruleY, int charsPerColumn);

// The header strip's rule stands 15 points above the frame's top margin.
constexpr int SuHeaderRuleY(int topMargin) { return topMargin - 15; }
