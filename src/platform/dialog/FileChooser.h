#pragma once
#include <QString>

class QCompleter;
class QWidget;

// The file dialogs of both programs, and the rule every file dialog and
// file-name completer of the process keeps: files are told apart by their
// names only. A dialog or completer that looks into the files it lists (the
// desktop's own dialog, or Qt's with its type detection) opens and closes
// the database file beside the program's connection, and on Linux closing
// any descriptor of a file drops every record lock the process holds on it,
// SQLite's included.

// Asks for an existing file to open in `folder` (the working folder when
// empty), with a filter such as "文件(*.jpg);;所有文件 (*.*)"; empty when
// the user cancelled.
QString ChooseExistingFile(QWidget* parent, const QString& folder, const QString& filter);

// Asks for a file to write (an output file), starting at `file`; an existing
// file may be chosen without a question, as the caller asks its own. The
// working database and the files SQLite keeps beside it are not offered.
// Empty when the user cancelled.
QString ChooseFileToWrite(QWidget* parent, const QString& title, const QString& file);

// Makes a completer over a file system model (a file name field of a dialog
// the program does not build itself) tell files apart by their names only.
// A completer over another model is left as it is.
void CompleteFileNamesByNameOnly(QCompleter* completer);
