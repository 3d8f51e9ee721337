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
// ： and ；, whose upright forms ink the left of their cell in the middle of
// its height (。，、 the lower left): a column sets them right of their
// place but not up, where they would stand on the glyph above.
bool IsMiddleMark(const QString& glyph);

// The vertical presentation form (U+FE10-FE16) of the marks ，、。：；！？,
// which a vertical column sets in the upper right of their cell; empty for
// any other glyph.
QString VerticalForm(const QString& glyph);
// The glyph a column draws for a mark with `face`: the vertical form where
// the face has one of its own, set in the mark's cell as any glyph is; the
// mark itself otherwise, to be moved into place by its kind.
QString ColumnMarkGlyph(const QString& face, const QString& glyph);
// The glyph an upright column sets for a square bracket ([ ］ and their
// full-width forms): its vertical form (﹇ ﹈) where the face has one. The
// upright bracket runs the whole em and below it, onto the glyph under it
// in a column stepped by the em; any other glyph as it is.
QString ColumnBracketGlyph(const QString& face, const QString& glyph);

// The full-width form (U+FF01-FF5E) of a single-byte letter, digit or sign,
// for a column that sets full-width glyphs only; empty for a control
// character; any other glyph as it is.
QString FullWidthForm(const QString& glyph);
// The glyphs a cell column moves down for: every glyph of the text (a
// surrogate pair one) but a control character, a space too.
int CellColumnSteps(const QString& text);

// True for a half-width Arabic digit: a run of them is a number that a
// vertical column keeps together, upright.
inline bool IsDigitGlyph(const QString& glyph) {
  return glyph.size() == 1 && glyph[0] >= u'0' && glyph[0] <= u'9';
}
