#pragma once
#include <QString>

// Result code of opening a link: above 32 means it opened.
inline constexpr int kLinkOpened = 33;
// No program is set up to open the link.
inline constexpr int kLinkNoAssociation = 31;
// The program named to open the link could not be started.
inline constexpr int kLinkProgramNotFound = 2;

// "Unable to open hyperlink:\n\n" and the text for the result code.
QString LinkOpenErrorMessage(int code);

// The command line that opens `target` with a browser's command: cut at the
// first quoted "%1" placeholder, else at the first %1, then a blank and the
// target appended.
QString BrowserCommandLine(const QString& browserCommand, const QString& target);
