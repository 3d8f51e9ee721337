#pragma once
#include <QString>

// Files a writer keeps locked (flock, exclusive) while it writes them, so
// that a clean-up by another copy of the program leaves them alone; the lock
// goes with the writer's process.

// Whether a writer holds the file's lock now; a missing file has none.
bool BeingWritten(const QString& path);
