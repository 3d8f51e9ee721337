#pragma once
#include <optional>

// How the main window divides its client area between the panes: the left
// column holds the member tree over the biography view, the right column the
// information form.

// Widths remembered when the panes are first built: the client width W0 and
// the left column C0 = W0 / 2.8 (truncated).
struct PaneCreationWidths {
  int clientWidth = 0;  // W0
  int leftColumn = 0;   // C0
};
PaneCreationWidths CreationWidths(int clientWidth);

enum class FrameSizeType { Restored, Minimized, Maximized, OtherWindowChanged };

struct PaneSizes {
  int outerRowHeight = 0;   // the one row of the outer splitter
  int leftColumnWidth = 0;  // column 0 of the outer splitter
  int treeRowHeight = 0;    // row 0 of the left splitter (the member tree)
};

// The pane sizes after the frame's client area became cx x cy; nothing (keep
// the sizes) while the panes are not built, when cx or cy is 0, and for every
// size type but restored and maximised.
std::optional<PaneSizes> PaneSizesAfterResize(FrameSizeType type, int cx, int cy, bool panesCreated,
                                              const PaneCreationWidths& created);

// The first division right after the panes are built: the outer row takes
// the whole height, the left column half the width, the tree three quarters
// of the height.
PaneSizes InitialPaneSizes(int clientWidth, int clientHeight);
