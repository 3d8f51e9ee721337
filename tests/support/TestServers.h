#pragma once
// What the servers the tests start for themselves (PostgreSQL, CUPS) share:
// writing their configuration files and stopping them when the binary ends.

#include <QString>
#include <string>

// Writes `text` as UTF-8 over the file at `path`; false when it cannot.
bool WriteServerFile(const QString& path, const QString& text);

// Runs the shell `command` when the test binary ends. It runs after Qt is
// gone, so it is a plain shell command, not a QProcess.
void StopAtExit(std::string command);
