#pragma once
#include <QMenu>
#include <functional>

// Works the next pop-up menu once it is open: `work` runs once, with the
// menu, as soon as one is the active pop-up, however long a busy machine
// takes to open it. Call it before the action that opens the menu and runs
// its own loop (a context menu's exec). Gives up after a minute, so that a
// menu that never opens fails the test's checks instead of hanging it.
void WorkNextPopupMenu(std::function<void(QMenu*)> work);
