#pragma once
#include <QString>

class QWidget;

// The one file dialog of both programs: asks for an existing file to open in
// `folder` (the working folder when empty), with a filter such as
// "文件(*.jpg);;所有文件 (*.*)"; empty when the user cancelled.
//
// The dialog tells files apart by their names only. A dialog that looks into
// the files it lists (the desktop's own, or Qt's with its type detection)
// opens and closes the database file beside the program's connection, and on
// Linux closing any descriptor of a file drops every lock the process holds
// on it, SQLite's included.
QString ChooseExistingFile(QWidget* parent, const QString& folder, const QString& filter);
