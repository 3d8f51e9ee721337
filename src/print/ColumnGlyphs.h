#pragma once
#include <QString>

// The full-width glyphs the column routines place by rules of their own.

// The five closing brackets 》】』」） and the five opening ones 《【『「（.
bool IsClosingBracket(const QString& glyph);
bool IsOpeningBracket(const QString& glyph);
inline bool IsBracket(const QString& glyph) {
  return IsClosingBracket(glyph) || IsOpeningBracket(glyph);
}
// The six brackets （）《》【】 the short column routines turn.
bool IsShortColumnBracket(const QString& glyph);
// The five marks 。，、；： set in the upper right of their cell.
bool IsCornerMark(const QString& glyph);
