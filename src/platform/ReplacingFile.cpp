#include "platform/ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DatabaseFileIdentity.h"
#include "platform/FileLocks.h"
#include "platform/FolderTrouble.h"
#include "platform/WriteFailure.h"
#include "platform/WorkingFolder.h"

namespace {

QString CanonicalFolderOf(const QString& path) {
  return QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
}

}  // namespace

bool IsDatabaseName(const QString& target) {
  const QString database = DatabasePath();
  const QFileInfo info(target);
  const QString folder = CanonicalFolderOf(target);
  if (!folder.isEmpty() && folder == CanonicalFolderOf(database)) {
    const QString name = QFileInfo(database).fileName();
    for (const char* tail : {"", "-wal", "-shm", "-journal"})
      if (info.fileName() == name + QLatin1String(tail)) return true;
  }
  // Another name of the same file (a hard link) is the database as well; a
  // symbolic link is only a name, which the write replaces.
  struct stat entry {};
  return ::lstat(QFile::encodeName(target).constData(), &entry) == 0 && !S_ISLNK(entry.st_mode) &&
         IsDatabaseFileOrCompanion(target);
}

ReplacingFile::ReplacingFile(const QString& target, Sync sync)
    : target_(QFileInfo(target).absoluteFilePath()), sync_(sync) {}

ReplacingFile::~ReplacingFile() { Cancel(); }

bool ReplacingFile::Open() {
  Cancel();
  failed_ = false;
  error_ = 0;
  if (target_.isEmpty()) return false;
  if (QFileInfo(target_).isDir() || IsDatabaseName(target_)) {
    error_ = QFileInfo(target_).isDir() ? EISDIR : kWriteOntoDatabase;
    return false;
  }
  struct stat entry {};
  const bool plainFile = ::lstat(QFile::encodeName(target_).constData(), &entry) == 0 && S_ISREG(entry.st_mode);
  permissions_ = plainFile ? entry.st_mode & 07777 : 0644;
  // Held until the temporary is renamed or removed, so that the start-up
  // sweep of another copy of the program leaves it alone.
  hold_ = std::make_unique<FolderWriteHold>(QFileInfo(target_).absolutePath());
  QByteArray name = QFile::encodeName(HiddenTemporaryTemplate(target_));
  // O_EXCL under a random name: never a file or link someone put there.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) {
    error_ = errno;
    hold_.reset();
    return false;
  }
  temporary_ = QFile::decodeName(name);
  file_ = std::make_unique<QFile>();
  if (!file_->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    error_ = ErrorOfFileDevice(*file_, errno);
    ::close(fd);
    Cancel();
    return false;
  }
  return true;
}

QIODevice* ReplacingFile::Device() { return file_.get(); }

QString ReplacingFile::TemporaryPath() const { return temporary_; }

int ReplacingFile::ErrorOfFile() const {
  // Qt tells a full disk by its own error kind; errno may be gone by then.
  return file_ ? ErrorOfFileDevice(*file_, errno) : errno;
}

void ReplacingFile::Fail(int error) {
  failed_ = true;
  if (error_ == 0) error_ = error;
  // A short or buffered write leaves no telling error number: the disk is
  // judged now, while the temporary still takes its room.
  if (TroubleOfError(error_) == FolderTrouble::None &&
      TroubleOfFolder(QFileInfo(target_).absolutePath()) == FolderTrouble::DiskFull)
    error_ = ENOSPC;
}

bool ReplacingFile::Write(const QByteArray& bytes) {
  if (failed_) return false;
  if (!file_ || file_->write(bytes) != bytes.size()) Fail(ErrorOfFile());
  return !failed_;
}

QString ReplacingFile::Trouble() const {
  if (!failed_ && error_ == 0) return {};
  return WriteFailureText(error_, target_);
}

bool ReplacingFile::Commit() {
  if (!file_) return false;
  // Each failure is judged before the temporary goes, while it still takes
  // its room on the disk.
  if (!failed_ && !file_->flush()) Fail(ErrorOfFile());
  if (!failed_ && sync_ == Sync::ToDisk && ::fdatasync(file_->handle()) != 0) Fail(errno);
  file_->close();
  if (!failed_ && file_->error() != QFileDevice::NoError) Fail(ErrorOfFile());
  file_.reset();
  const QByteArray temporary = QFile::encodeName(temporary_);
  const bool ok = !failed_ && ::chmod(temporary.constData(), permissions_) == 0 &&
                  ::rename(temporary.constData(), QFile::encodeName(target_).constData()) == 0;
  if (!ok && !failed_) Fail(errno);
  if (ok) temporary_.clear();
  Cancel();
  return ok;
}

void ReplacingFile::Cancel() {
  if (file_) file_->close();
  file_.reset();
  if (!temporary_.isEmpty()) ::unlink(QFile::encodeName(temporary_).constData());
  temporary_.clear();
  hold_.reset();
}

bool ReplaceFileContents(const QString& target, const QByteArray& bytes, ReplacingFile::Sync sync) {
  ReplacingFile file(target, sync);
  return file.Open() && file.Write(bytes) && file.Commit();
}

QString WriteWholeFile(const QString& target, const QByteArray& bytes) {
  const QString folder = QFileInfo(target).absolutePath();
  errno = 0;
  if (!QDir().mkpath(folder)) return WriteFailureText(QFileInfo::exists(folder) ? ENOTDIR : errno, target);
  ReplacingFile file(target);
  if (file.Open() && file.Write(bytes) && file.Commit()) return {};
  return file.Trouble();
}

QStringList ReplacingTemporaryPatterns() { return HiddenTemporaryPatterns(QString()); }
