#include "pages/LegibleTextSize.h"

bool TextBelowLegibleSize(int halfUnits, int dpi) {
  if (dpi <= 0) return false;
  // The floor as a form's size becomes at this resolution: what the floor
  // typed gives is accepted, whatever the units round it to.
  return halfUnits < int(kMinLegibleTextPoints * dpi / 72 / 2);
}

bool PointsBelowLegibleSize(double points) { return points < kMinLegibleTextPoints; }

QString FirstIllegibleTextField(std::initializer_list<std::pair<QString, int>> sizes, int dpi) {
  for (const auto& [label, halfUnits] : sizes)
    if (TextBelowLegibleSize(halfUnits, dpi)) return label;
  return {};
}

int LargestLegibleSizeThatFits(int halfUnits, int dpi, const std::function<bool(int)>& fits) {
  int size = halfUnits;
  while (size > 1 && !fits(size) && !TextBelowLegibleSize(size - 1, dpi)) --size;
  return size;
}
