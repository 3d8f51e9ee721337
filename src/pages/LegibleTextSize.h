#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

#include "print/LegibleSize.h"  // kMinLegibleTextPoints

// Whether a text size of `halfUnits` half device units of a surface of
// `dpi` dots per inch, as a form's size typed in points becomes, is below
// the smallest legible size: the floor itself typed is accepted. False
// where the resolution is not known (0).
bool TextBelowLegibleSize(int halfUnits, int dpi);
// The smallest legible size in half device units of a surface of `dpi`.
int SmallestLegibleHalfUnits(int dpi);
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
