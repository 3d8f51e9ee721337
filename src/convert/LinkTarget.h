#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// Result code of opening a link: above 32 means it opened.
inline constexpr int kLinkOpened = 33;
// No program is set up to open the link.
inline constexpr int kLinkNoAssociation = 31;
// The program named to open the link could not be started.
inline constexpr int kLinkProgramNotFound = 2;

// "Unable to open hyperlink:\n\n" and the text for the result code.
QString LinkOpenErrorMessage(int code);

// The programs the BROWSER variable names for opening `target`, each as a
// program and its arguments, in the order to try them. As on every Linux
// desktop, the variable is a colon-separated list of commands; in each, %s
// stands for the target and %% for a single %, and a command without %s
// gets the target as its last argument. Empty commands are skipped.
QList<QStringList> BrowserCommands(const QString& browserVariable, const QString& target);
