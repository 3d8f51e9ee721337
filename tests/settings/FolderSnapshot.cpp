/*
 * Walks a folder with its subfolders and hidden files, either to turn it into text that two
 * moments can be compared by, or to copy it.
 */
#include "FolderSnapshot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "DriverProcess.h"

QString FolderSnapshot(const QString& folder) {
  QString text;
  QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  QStringList names;
  while (files.hasNext()) names << QDir(folder).relativeFilePath(files.next());
  // The iterator promises no order, so without sorting two snapshots of an unchanged folder could
  // differ.
  names.sort();
  for (const QString& name : names) {
    // The prefix also covers SQLite's side files, such as a journal. The database is compared by
    // its dump below.
    if (name.startsWith(u"systeminfo.db")) continue;
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("unreadable ") + name;
    text += QStringLiteral("== %1\n%2\n").arg(name, QString::fromUtf8(file.readAll()));
  }
  const ProcessOutput dump = RunProgram("sqlite3", {QDir(folder).filePath("systeminfo.db"), ".dump"});
  return text + QStringLiteral("== database\n") + dump.out;
}

void CopyFolder(const QString& from, const QString& to) {
  QDirIterator files(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
    // QFile::copy does not create folders, so the target's folder must exist first.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(path, target);
  }
}
