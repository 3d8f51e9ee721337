#include "platform/WorkingFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString& Folder() {
  static QString folder = QDir::currentPath();
  return folder;
}
}  // namespace

QString WorkingFolder() { return Folder(); }

void SetWorkingFolder(const QString& folder) {
  Folder() = QDir(folder).absolutePath();
}

QString ResolvePath(const QString& path) {
  QString p = path;
  p.replace(u'\\', u'/');
  if (QDir::isAbsolutePath(p)) return QDir::cleanPath(p);
  while (p.startsWith(u"./")) p.remove(0, 2);
  if (p == u".") p.clear();
  return QDir::cleanPath(WorkingFolder() + u'/' + p);
}

QString DatabasePath() { return ResolvePath(QStringLiteral("systeminfo.db")); }

bool IsSafeFileNameComponent(const QString& name) {
  if (name.trimmed().isEmpty()) return false;
  if (name.contains(u'/') || name.contains(u'\\')) return false;
  if (name.contains(QStringLiteral(".."))) return false;
  if (name == u".") return false;
  if (name.contains(QChar(0))) return false;
  return true;
}

QString JoinInside(const QString& folder, const QString& name) {
  if (!IsSafeFileNameComponent(name)) return {};
  const QString base = QDir::cleanPath(QDir(folder).absolutePath());
  const QString joined = QDir::cleanPath(base + u'/' + name);
  if (!joined.startsWith(base + u'/')) return {};
  return joined;
}
