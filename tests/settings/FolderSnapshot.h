#pragma once
#include <QString>

// A working folder as one comparable text: every file but the database, by
// name and content, then the database's dump.
QString FolderSnapshot(const QString& folder);
// Copies every file of one folder into another, subfolders included.
void CopyFolder(const QString& from, const QString& to);
