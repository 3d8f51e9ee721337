#pragma once
#include <QString>

// Column breaks for texts set four full-width glyphs to a column: a "T" (the
// column-break mark) after every four full-width glyphs, a half-width glyph
// counting half. A text of less than five glyphs' room comes back unchanged,
// and no break follows the last glyph (that would leave an empty column).
// Glyphs are walked by code point, so a character outside the BMP is never
// split.
//
// `markup`: the text is a print text. A "T" already in it starts a column,
// so the count starts again after it; the brackets of a name run take no
// room; an escaped data character counts as the character it stands for.
// Without it every character is a glyph (names, plain labels).
QString BreakIntoFourGlyphColumns(const QString& text, bool markup = false);
