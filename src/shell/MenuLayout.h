#pragma once
#include <QString>
#include <vector>

// The main menu as the user sees it, the toolbar slots and the accelerators:
// data only, so the window code builds from it and tests read it.

struct MenuItem {
  enum Kind { Command, Separator, Popup };
  Kind kind = Command;
  int id = 0;                       // Command only
  QString text;                     // Command and Popup; "&" marks the mnemonic
  std::vector<MenuItem> items;  // Popup only
};

// The popups of the menu bar in order, each with its entries. Entries that
// older layouts carried (imports, upgrades, printing-house books, ...) are not
// in it: their commands stay reachable by id only.
const std::vector<MenuItem>& MainMenuLayout();

struct ToolbarSlot {
  int id = 0;     // 0 = separator
  int image = -1; // index into the toolbar images
  QString tip;    // tool tip
};

// The 23 toolbar slots in order.
const std::vector<ToolbarSlot>& ToolbarLayout();

// The number of toolbar images (ToolbarSlot::image runs below it).
constexpr int kToolbarImageCount = 18;

struct AcceleratorKey {
  QString key;  // QKeySequence text
  int id;
};

// The keys bound to commands. Ctrl+N, Ctrl+O and Ctrl+S are left unbound: the
// document holds nothing, so renewing or reopening it has no use. The editing
// keys (copy, cut, paste, undo, print) have no handler in the main window and
// stay with the focused edit control.
const std::vector<AcceleratorKey>& AcceleratorLayout();

