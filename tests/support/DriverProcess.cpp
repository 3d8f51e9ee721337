/*
 * Runs child programs for the tests and hands back their output with an exit code. Every run
 * passes through Launch, which sets the environment and starts it, and Finish, which waits and
 * turns a crash or a timeout into -1. The plain driver helpers only put arguments in front of the
 * caller's, while a held run also watches the output for the line that says the driver has
 * stopped, does the caller's work, and then creates a file to let it go on.
 */
#include "DriverProcess.h"

#include <QProcess>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QUuid>

namespace {

const QString kDriver = QStringLiteral(CLANBOOK_BINARY_DIR "/tests/driver/clanbook-driver");

void Launch(QProcess& process, const QString& program, const QStringList& args,
            const ProcessOptions& options) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const QString& entry : options.environment) {
    // Split at the first equals sign, so "A=b=c" sets A to "b=c"; an entry without a name or
    // without the sign is dropped. These come after the offscreen setting and can replace it.
    const qsizetype equals = entry.indexOf(u'=');
    if (equals > 0) env.insert(entry.left(equals), entry.mid(equals + 1));
  }
  process.setProcessEnvironment(env);
  if (!options.startIn.isEmpty()) process.setWorkingDirectory(options.startIn);
  process.start(program, args);
}

// Waits up to `milliseconds` for the end; the exit code of a normal end.
// The limit only ends a hung run: a large book printed on a machine whose
// every core is busy takes minutes.
int Finish(QProcess& process, int milliseconds = 600000) {
  // False also when the program never started, so that ends as -1 too. The second wait reaps the
  // killed process before its QProcess is destroyed.
  if (!process.waitForFinished(milliseconds)) {
    process.kill();
    process.waitForFinished();
    return -1;
  }
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

}  // namespace

ProcessOutput RunProgram(const QString& program, const QStringList& args,
                         const ProcessOptions& options) {
  QProcess process;
  Launch(process, program, args, options);
  ProcessOutput result;
  result.exitCode = Finish(process);
  result.out = QString::fromUtf8(process.readAllStandardOutput());
  return result;
}

QString DriverProgram() { return kDriver; }

ProcessOutput RunDriver(const QStringList& args, const ProcessOptions& options) {
  return RunProgram(kDriver, args, options);
}

ProcessOutput RunDriverIn(const QString& folder, const QStringList& args) {
  return RunDriver(QStringList{QStringLiteral("--dir"), folder} + args);
}

ProcessOutput RunDriverWithLayoutIn(const QString& folder, const QStringList& args) {
  return RunDriverIn(folder, QStringList{QStringLiteral("--layout")} + args);
}

int DriverExitIn(const QString& folder, const QStringList& args, QString* out) {
  const ProcessOutput run = RunDriverIn(folder, args);
  if (out) *out = run.out;
  return run.exitCode;
}

namespace {

// The run of RunDriverHeldIn with the given hold options before the file
// that lets it go on.
ProcessOutput RunDriverHolding(const QString& folder, const QStringList& holdOptions,
                               const QStringList& args, const std::function<void()>& meanwhile,
                               bool* held) {
  // A fresh name each time, so that runs sharing a folder cannot release each other.
  const QString go = QDir(folder).filePath(
      QStringLiteral("go-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
  QProcess process;
  Launch(process, kDriver, QStringList{QStringLiteral("--dir"), folder} + holdOptions + QStringList{go} + args,
         ProcessOptions());
  QByteArray out;
  bool holding = false;
  while (!holding && process.state() != QProcess::NotRunning &&
         process.waitForReadyRead(60000)) {
    out += process.readAllStandardOutput();
    // The pieces are gathered because the line may arrive split, and only a whole line counts:
    // "withheld" would not match. Each wait allows a minute of silence.
    holding = out.startsWith("held\n") || out.contains("\nheld\n");
  }
  if (held) *held = holding;
  if (holding) meanwhile();
  {
    // Created even when no hold was seen, so that a driver reaching its stop late is not left
    // waiting. The block closes the file before the wait for the end.
    QFile file(go);
    (void)file.open(QIODevice::WriteOnly);
  }
  ProcessOutput result;
  result.exitCode = Finish(process);
  out += process.readAllStandardOutput();
  QFile::remove(go);
  result.out = QString::fromUtf8(out).replace(QStringLiteral("held\n"), QString());
  return result;
}

}  // namespace

ProcessOutput RunDriverHeldIn(const QString& folder, const QStringList& args,
                              const std::function<void()>& meanwhile, bool* held) {
  return RunDriverHolding(folder, {QStringLiteral("--hold")}, args, meanwhile, held);
}

ProcessOutput RunDriverHeldAtIn(const QString& folder, const QString& point, const QStringList& args,
                                const std::function<void()>& meanwhile, bool* held) {
  return RunDriverHolding(folder, {QStringLiteral("--hold-at"), point}, args, meanwhile, held);
}

QString OfficeProgram() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

ProcessOutput RunOffice(const QString& folder, const QStringList& args) {
  const QString office = OfficeProgram();
  // The default result carries exit code -1.
  if (office.isEmpty()) return {};
  const QDir dir(folder);
  ProcessOptions options;
  options.environment << QStringLiteral("HOME=") + dir.filePath(QStringLiteral("office-home"));
  QProcess process;
  // Has to be set before the start; standard output then carries the errors as well.
  process.setProcessChannelMode(QProcess::MergedChannels);
  Launch(process, office,
         QStringList{QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("office-profile")),
                     QStringLiteral("--headless")} +
             args,
         options);
  ProcessOutput result;
  result.exitCode = Finish(process, 300000);
  result.out = QString::fromUtf8(process.readAllStandardOutput());
  return result;
}
