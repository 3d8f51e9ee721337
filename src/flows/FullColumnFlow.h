#pragma once
#include <QString>

class CPrintRX;

// A whole member text in columns on the printer face: punctuation pre-pass,
// the length limit, CR LF breaks, turned half-width glyphs and hanging
// punctuation, in `face` at width x height. Returns the x of the last
// column less 10, 0 when the text is refused.
int DrawVerticalColumnsFull(CPrintRX& rx, int x, int y, int step, int count, QString text, int width,
                            int height, QString face);
