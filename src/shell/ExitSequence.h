#pragma once
#include <functional>

// What the program does when the user closes the main window or chooses
// 退出程序, in this order: ask; save the member page and the spouse page
// without asking; remember the selected member for the next opening; make
// sure the "file" folder exists; back the database up.
struct ExitSteps {
  std::function<int()> confirm;                 // the exit confirmation; IDOK goes on
  std::function<void()> saveMemberPage;
  std::function<void()> saveSpousePage;
  std::function<void()> rememberSelectedMember;
  std::function<bool()> backupDatabase;         // empty: no backup procedure installed
};

// Runs the steps; true when the program may close, false when the user
// cancelled (then nothing was saved or copied).
bool RunExitSequence(const ExitSteps& steps);

// Creates the working folder's "file" folder when it is missing; shows the
// message and returns false when it cannot be created.
bool EnsureFileFolder();
