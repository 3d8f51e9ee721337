#pragma once
#include <QString>

// The lengths a layout form takes as typed, in the units its pages are laid
// out in.

// Millimetres as typed to points, truncated towards zero.
int SuMillimetresToPoints(const QString& text, double less = 0);
// A font size typed in points, in half device units of a surface of `dpi`.
int SuPointsToHalfUnits(const QString& text, int dpi);
