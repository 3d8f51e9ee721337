#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

// The smallest text size, in points, the layouts set: below it a glyph's
// strokes run together on paper, and the flows, which step whole device
// units, set the glyphs of a text on one another or all at one place. No
// preset goes below it (their smallest sizes are 10 points).
inline constexpr double kMinLegibleTextPoints = 5;

// Whether a text size of `halfUnits` half device units of a surface of
// `dpi` dots per inch, as a form's size typed in points becomes, is below
// the smallest legible size: the floor itself typed is accepted. False
// where the resolution is not known (0).
bool TextBelowLegibleSize(int halfUnits, int dpi);
// The same for a size in points as typed.
bool PointsBelowLegibleSize(double points);

// A form's text sizes by field label, each in half device units of a
// surface of `dpi`: the label of the first below the smallest legible size,
// empty when none is.
QString FirstIllegibleTextField(std::initializer_list<std::pair<QString, int>> sizes, int dpi);

// The largest text size, at most `halfUnits` half device units of a surface
// of `dpi` dots per inch and not below the smallest legible size, at which
// `fits` holds: a text whose room is smaller than its size asks is set
// smaller rather than over what stands beside it. The smallest legible size
// (or `halfUnits`, when that is already below it) when no size fits.
int LargestLegibleSizeThatFits(int halfUnits, int dpi, const std::function<bool(int)>& fits);
