/*
 * Computes splitter sizes by arithmetic alone; the widths taken at creation are passed back in on
 * a resize, so the left column never depends on its current width.
 */
#include "shell/PaneLayout.h"

PaneCreationWidths CreationWidths(int clientWidth) {
  return PaneCreationWidths{clientWidth, static_cast<int>(clientWidth / 2.8)};
}

std::optional<PaneSizes> PaneSizesAfterResize(FrameSizeType type, int cx, int cy, bool panesCreated,
                                              const PaneCreationWidths& created) {
  if (!panesCreated || cx == 0 || cy == 0) return std::nullopt;
  // Dividing first drops the remainder: cy 605 gives 500, then rows of 476 and 434.
  const int h = (cy / 6) * 5;
  PaneSizes sizes;
  sizes.outerRowHeight = static_cast<int>(h / 1.05);
  sizes.treeRowHeight = static_cast<int>(h / 1.15);
  switch (type) {
    case FrameSizeType::Restored:
      sizes.leftColumnWidth = created.leftColumn;
      return sizes;
    case FrameSizeType::Maximized:
      // Created at 1000 with column 357, cx 1900 gives 1900 + 357 - 1000 - 130 = 1127.
      sizes.leftColumnWidth = cx + created.leftColumn - created.clientWidth - 130;
      return sizes;
    default:
      return std::nullopt;
  }
}

PaneSizes InitialPaneSizes(int clientWidth, int clientHeight) {
  return PaneSizes{clientHeight, clientWidth / 2, static_cast<int>(clientHeight * 0.75)};
}
