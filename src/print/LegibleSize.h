#pragma once

// The smallest text size, in points, the layouts set: below it a glyph's
// strokes run together on paper, and the flows, which step whole device
// units, set the glyphs of a text on one another or all at one place. No
// preset goes below it (their smallest sizes are 10 points). The page kit's
// legibility checks (pages/LegibleTextSize.h) and the flows' smaller marks
// read it here.
inline constexpr double kMinLegibleTextPoints = 5;
