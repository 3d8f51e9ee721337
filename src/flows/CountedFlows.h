#pragma once
#include <QString>

class CPrintRX;

// The counted member-text flows of the books whose double page holds twenty
// column slots, numbered from 0 at the right edge (0 to 9 the right half,
// 10 to 19 the left). The caller keeps the slot it writes in; the flow
// advances it by one for every column it opens and stops with overflow code
// 1 when it reaches 10 (go on at slot 10 of the left half) and 2 when it
// reaches 20 (the page is full), the remainder holding the text not set.
//
// x, y and the column step in points; w and h, the glyph width and height,
// in half device units; a full-width glyph fills one of perColumn places, a
// space one, any other half-width glyph 0.75. The result is always 0. A text
// over the length limit is reported and draws nothing: code 0, an empty
// remainder and the counter as it was. No PDF form: the printer form is
// drawn in either mode.
int FlowVerticalTextCounted(CPrintRX& rx, int x, int y, int columnStep, int perColumn, QString text,
                            int w, int h, int* overflow, QString* remainder, int unused,
                            int* columnCounter, int unusedSize, int unusedTrailing);
// The same, reading "[" ... "]" as a run in the heavy name font and
// "{" ... "}" as a run in a heavy body font.
int FlowVerticalTextCountedMarkup(CPrintRX& rx, int x, int y, int columnStep, int perColumn,
                                  QString text, int w, int h, int* overflow, QString* remainder,
                                  int unused, int* columnCounter, int unusedSize,
                                  int unusedTrailing);
