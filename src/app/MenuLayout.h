#pragma once
#include <QString>
#include <vector>

// The main menu as the user sees it, the toolbar slots and the accelerators:
// data only, so the window code builds from it and tests read it.

struct MenuItemSpec {
  enum Kind { Command, Separator, Popup };
  Kind kind = Command;
  int id = 0;                       // Command only
  QString text;                     // Command and Popup; "&" marks the mnemonic
  std::vector<MenuItemSpec> items;  // Popup only
};

// The popups of the menu bar in order, each with its entries. Entries that
// older layouts carried (imports, upgrades, printing-house books, ...) are not
// in it: their commands stay reachable by id only.
const std::vector<MenuItemSpec>& MainMenuLayout();

struct ToolbarSlotSpec {
  int id = 0;     // 0 = separator
  int image = -1; // index into the toolbar images
  QString tip;    // tool tip
};

// The 23 toolbar slots in order.
const std::vector<ToolbarSlotSpec>& ToolbarLayout();

// The number of toolbar images (ToolbarSlotSpec::image runs below it).
constexpr int kToolbarImageCount = 18;

struct AcceleratorSpec {
  QString key;  // QKeySequence text
  int id;
};

// The keys bound to commands. Ctrl+N, Ctrl+O and Ctrl+S are left unbound: the
// document holds nothing, so renewing or reopening it has no use. The editing
// keys (copy, cut, paste, undo, print) have no handler in the main window and
// stay with the focused edit control.
const std::vector<AcceleratorSpec>& AcceleratorLayout();

// The ids of every command entry of the menu, in menu order (a repeated id
// appears twice).
std::vector<int> MenuCommandIds();
