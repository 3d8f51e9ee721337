#include "platform/DatabaseFileIdentity.h"

#include <QFile>
#include <sys/stat.h>

#include "platform/WorkingFolder.h"

namespace {

bool IsSameFileAs(const struct stat& a, const QString& other) {
  struct stat b {};
  return ::stat(QFile::encodeName(other).constData(), &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

}  // namespace

DatabaseFileRole RoleOfFile(const QString& path) {
  if (path.isEmpty()) return DatabaseFileRole::Unrelated;
  struct stat chosen {};
  if (::stat(QFile::encodeName(ResolvePath(path)).constData(), &chosen) != 0)
    return DatabaseFileRole::Unrelated;
  const QString database = DatabasePath();
  if (IsSameFileAs(chosen, database)) return DatabaseFileRole::Database;
  for (const char* tail : {"-wal", "-shm", "-journal"})
    if (IsSameFileAs(chosen, database + QLatin1String(tail))) return DatabaseFileRole::Companion;
  return DatabaseFileRole::Unrelated;
}

std::optional<QByteArray> ReadFileOtherThanDatabase(const QString& path) {
  if (IsDatabaseFileOrCompanion(path)) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}
