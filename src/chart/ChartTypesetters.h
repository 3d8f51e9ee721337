#pragma once
#include <QString>

class CDC;

// The screen chart sets its box and rank texts glyph by glyph in columns, with
// inline marks: "[" and "]" around the name (heavy font), "{" and "}" around
// the female mark (small font), "(" and "T" open a new column, ")" only
// advances. Each glyph is one text-out at its cell's top-left corner.
enum class ScreenTypesetter {
  Name,   // the name typesetter: vertical columns
  Lines,  // the horizontal typesetter: lines instead of columns
  Rank,   // the rank typesetter: vertical columns, wider glyph steps
};

struct ScreenFonts {
  QString face;
  int charset = 134;
  int spouseSize = 0;  // the spouse font size (the base font's width)
  int escapement = 0;  // tenths of a degree (the horizontal typesetter uses 0)
};

// Sets text from (x, y) with the column step and limit of the callers (10,
// 10); glyph width and height are the caller's font size. Each column or line
// it opens adds one to *counter. Returns the end position minus 13.
int SetScreenText(CDC& dc, ScreenTypesetter form, const ScreenFonts& fonts, int x, int y, int step,
                  int limit, const QString& text, int glyphWidth, int glyphHeight, int* counter);
