#include "platform/FileLocks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool BeingWritten(const QString& path) {
  if (!QFileInfo::exists(path)) return false;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return busy;
}

namespace {

int OpenFolder(const QString& folder) {
  return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderWriteHold::FolderWriteHold(const QString& folder) : fd_(OpenFolder(folder)) {
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_SH) != 0 && errno == EINTR) {
  }
}

FolderWriteHold::~FolderWriteHold() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the hold
}

void RemoveUnheldTemporaries(const QString& folder, const QStringList& patterns) {
  const int fd = OpenFolder(folder);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden | QDir::System))
      QFile::remove(dir.filePath(name));
  }
  ::close(fd);
}

QString HiddenTemporaryTemplate(const QString& target) {
  const QFileInfo info(target);
  return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX");
}

QStringList HiddenTemporaryPatterns(const QString& suffix) {
  const QString name = QStringLiteral(".*") + suffix + QStringLiteral(".??????");
  return {name, name + QStringLiteral(".??????")};
}

QString PartialCopyName(const QString& name) {
  static const QString kPartial = QStringLiteral(".partial");
  if (name.endsWith(kPartial)) return name;
  for (const QLatin1String tail : {QLatin1String("-wal"), QLatin1String("-shm"), QLatin1String("-journal")}) {
    if (name.endsWith(kPartial + tail)) return name.left(name.size() - tail.size());
  }
  return {};
}
