#include "DriverProcess.h"

#include <QProcess>
#include <QProcessEnvironment>

ProcessOutput RunProgram(const QString& program, const QStringList& args,
                         const ProcessOptions& options) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const QString& entry : options.environment) {
    const qsizetype equals = entry.indexOf(u'=');
    if (equals > 0) env.insert(entry.left(equals), entry.mid(equals + 1));
  }
  process.setProcessEnvironment(env);
  if (!options.startIn.isEmpty()) process.setWorkingDirectory(options.startIn);
  process.start(program, args);
  ProcessOutput result;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
  } else if (process.exitStatus() == QProcess::NormalExit) {
    result.exitCode = process.exitCode();
  }
  result.out = QString::fromUtf8(process.readAllStandardOutput());
  return result;
}

ProcessOutput RunDriver(const QStringList& args, const ProcessOptions& options) {
  return RunProgram(QStringLiteral(CLANBOOK_BINARY_DIR "/tests/driver/clanbook-driver"), args,
                    options);
}

ProcessOutput RunDriverIn(const QString& folder, const QStringList& args) {
  return RunDriver(QStringList{QStringLiteral("--dir"), folder} + args);
}

int DriverExitIn(const QString& folder, const QStringList& args, QString* out) {
  const ProcessOutput run = RunDriverIn(folder, args);
  if (out) *out = run.out;
  return run.exitCode;
}
