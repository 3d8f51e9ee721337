#pragma once
// Helpers of the Word document tests: the shipped templates in a test's
// working folder, and python3-docx reading what was written.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include "platform/WorkingFolder.h"

// Copies the build's templates into the working folder's res.
inline bool ShipWordTemplates() {
  QDir().mkpath(ResolvePath(QStringLiteral("res")));
  const QDir built(QStringLiteral(CLANBOOK_BINARY_DIR "/res"));
  bool ok = true;
  for (const QString& name : built.entryList({QStringLiteral("temp*.docx")}, QDir::Files)) {
    const QString target = ResolvePath(QStringLiteral("res/") + name);
    QFile::remove(target);
    ok = QFile::copy(built.filePath(name), target) && ok;
  }
  return ok;
}

// The interpreter that has python3-docx (Debian's), empty when none has.
inline QString PythonWithDocx() {
  for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import docx")});
    if (probe.waitForFinished(600000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
      return python;
  }
  return {};
}

// What python3-docx reads from a document: "p=TEXT" per body paragraph,
// "t=ROWSxCOLUMNS" per table and "pictures=N"; "error: ..." when it cannot
// open it.
inline QString ReadWithPythonDocx(const QString& python, const QString& path) {
  QProcess run;
  run.start(python, {QStringLiteral("-c"), QStringLiteral(
                                               "import sys, docx\n"
                                               "d = docx.Document(sys.argv[1])\n"
                                               "for p in d.paragraphs: print('p=' + p.text)\n"
                                               "for t in d.tables: print('t=%dx%d' % (len(t.rows), len(t.columns)))\n"
                                               "print('pictures=%d' % len(d.inline_shapes))\n"),
                     path});
  run.waitForFinished(60000);
  if (run.exitCode() != 0) return QStringLiteral("error: ") + QString::fromUtf8(run.readAllStandardError());
  return QString::fromUtf8(run.readAllStandardOutput());
}
