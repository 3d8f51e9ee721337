#pragma once
#include <QString>
#include <functional>

class QWidget;

// The outside programs and choosers the frame's commands use. Tests replace
// them to see what would be started or to answer the file chooser.

// Starts a program without waiting for it; false when it could not start.
using ProcessStarter = std::function<bool(const QString& program, const QString& workingFolder)>;
bool StartDetachedProgram(const QString& program, const QString& workingFolder);
ProcessStarter SetProcessStarter(ProcessStarter starter);

// Asks for a file to open; empty when the user cancelled.
using OpenFileChooser = std::function<QString(QWidget* parent, const QString& filter)>;
QString ChooseFileToOpen(QWidget* parent, const QString& filter);
OpenFileChooser SetOpenFileChooser(OpenFileChooser chooser);
