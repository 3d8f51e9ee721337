#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class CTreeListData;

// A launcher command opens one feature dialog modally: it runs the
// open-genealogy test where its row names a warning, then hands the dialog
// what its row says (genealogy name, member tree, style code, title, lowest
// and highest generation), runs it and ignores its result.
struct LauncherRow {
  int id = 0;
  QString dialogClass;              // the feature dialog's class name
  QString warning;                  // empty: no open-genealogy test
  bool passName = false;            // a copy of the tree's genealogy name
  bool passTree = false;            // the member tree
  std::optional<int> styleCode;     // the style code or mode, when the row sets one
  std::optional<QString> title;     // a title text, when the row sets one
  bool passGenerationRange = false; // lowest and highest generation of the genealogy
};

// Every launcher of the main frame, those without a menu entry included.
const std::vector<LauncherRow>& LauncherTable();
const LauncherRow* FindLauncher(int id);

// What a launcher hands to its dialog; unset members are left as the
// dialog's constructor made them.
struct LaunchRequest {
  int command = 0;
  QString dialogClass;
  std::optional<QString> genealogyName;
  CTreeListData* tree = nullptr;
  std::optional<int> styleCode;
  std::optional<QString> title;
  std::optional<int> lowestGeneration;
  std::optional<int> highestGeneration;
  // A text the dialog prints instead of its stored one (a page's own text).
  std::optional<QString> givenText;
};

// Constructs the feature dialog, sets its members from the request and runs
// it modally. Each feature registers one runner per dialog class; until a
// feature is built its launchers have no runner, so their menu entries stay
// greyed.
using DialogRunner = std::function<void(const LaunchRequest&)>;
