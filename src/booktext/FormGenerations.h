#pragma once
#include <QString>

// What a print form's 起始世代 and 结束世代 take before a run reads them.

// The highest generation 起始世代 and 结束世代 take: far beyond any
// genealogy's, low enough that a walk over the generations stays short.
constexpr int kHighestFormGeneration = 9999;

// Whether the text is a whole number from 0 to kHighestFormGeneration
// (blanks around it allowed).
bool IsWholeFormGeneration(const QString& text);

// "起始世代设置不正确，请修改！" or "结束世代设置不正确，请修改！" for the
// first of the two texts that is no whole generation; empty when both are.
QString GenerationTextsRefusal(const QString& startGeneration, const QString& endGeneration);

// The generation `steps` after `generation` (before it for a negative
// count), held at the ends of int: a member's stored generation may be any
// int, and a label or a block end reckoned from it must not wrap round.
constexpr int GenerationPlus(int generation, long long steps) {
  const long long sum = generation + steps;
  constexpr long long kLowest = -2147483647LL - 1, kHighest = 2147483647LL;
  return static_cast<int>(sum < kLowest ? kLowest : sum > kHighest ? kHighest : sum);
}
