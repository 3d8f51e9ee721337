#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// What one run of a program printed and how it ended.
struct ProcessOutput {
  int exitCode = -1;  // -1 when the program crashed or did not finish
  QString out;        // standard output
  QStringList Lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

// Where a program starts and the environment entries ("NAME=value") it gets
// beside the usual ones.
struct ProcessOptions {
  QString startIn;
  QStringList environment;
};

// Runs a program offscreen and waits up to ten minutes for it.
ProcessOutput RunProgram(const QString& program, const QStringList& args,
                         const ProcessOptions& options = ProcessOptions());
// LibreOffice's program (soffice), empty when it is not installed.
QString OfficeProgram();
// Runs LibreOffice headless with a user profile and a home of its own under
// `folder`, so that it never waits on another office running beside it on the
// shared default profile; waits up to five minutes (a first start on a busy
// machine is slow). Its output and errors together; exit code -1 when it is
// not installed, crashed or did not finish.
ProcessOutput RunOffice(const QString& folder, const QStringList& args);
// The clanbook-driver of this build.
QString DriverProgram();
// Runs the clanbook-driver of this build.
ProcessOutput RunDriver(const QStringList& args, const ProcessOptions& options = ProcessOptions());
// Runs the driver on the working folder `folder` ("--dir FOLDER" before the arguments).
ProcessOutput RunDriverIn(const QString& folder, const QStringList& args);
// The same run with the layout of every PDF it writes beside it (--layout:
// OUT.pdf.layout), for the tests that compare or check the layouts.
ProcessOutput RunDriverWithLayoutIn(const QString& folder, const QStringList& args);
// The same run's exit code, its output put in `out` when one is given: the
// form most driver tests ask for.
int DriverExitIn(const QString& folder, const QStringList& args, QString* out = nullptr);
// Runs a driver command on `folder` that stops once it has opened (or
// chosen) its genealogy, runs `meanwhile` (another copy of the program at
// work on the same folder) and lets the command go on. The output leaves
// out the command's "held" line; `held` tells whether it got that far.
ProcessOutput RunDriverHeldIn(const QString& folder, const QStringList& args,
                              const std::function<void()>& meanwhile, bool* held = nullptr);
// The same stop at a point inside the program (--hold-at: "write", as a
// write's transaction is about to begin; "open", between an open's reads
// of the tree rows and of the member rows).
ProcessOutput RunDriverHeldAtIn(const QString& folder, const QString& point, const QStringList& args,
                                const std::function<void()>& meanwhile, bool* held = nullptr);
