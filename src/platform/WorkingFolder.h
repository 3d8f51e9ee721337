#pragma once
#include <QString>

// Every relative path the program names (".\file\app.pdf", ".\res", "key.ini")
// resolves against one working folder: the current directory at start, or
// the folder a caller (the test driver, tests) sets.
QString WorkingFolder();
void SetWorkingFolder(const QString& folder);

// ".\file\x" -> "<working folder>/file/x"; backslashes become slashes.
// Absolute paths are returned with slashes normalised only.
QString ResolvePath(const QString& path);

// The one database file of the working folder, whatever spelling a caller uses.
QString DatabasePath();

// True when `name` can be used as one file-name component inside a folder:
// not empty, no path separator, not "." or "..", no "..". Used for names that
// users type and that become file names.
bool IsSafeFileNameComponent(const QString& name);

// Joins a folder and a name that must stay inside it; returns an empty text
// when the result would leave the folder.
QString JoinInside(const QString& folder, const QString& name);
