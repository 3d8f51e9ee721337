#include "store/DatabaseBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "platform/DatabaseFileIdentity.h"
#include "platform/FileLocks.h"
#include "platform/MessageService.h"
#include "platform/WriteFailure.h"
#include "store/ConnectionLocks.h"
#include "store/DatabaseFileCheck.h"
#include "store/QXDataBase.h"
#include "store/ReadingConnection.h"
#include "platform/WorkingFolder.h"

namespace {

// A copy made before a destructive operation is marked by having no write
// permission; routine copies step around it.
bool IsProtectedCopy(const QString& path) {
  return QFileInfo::exists(path) && !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

QString ChooseTarget(const QString& folder, const QString& name, BackupKind kind) {
  for (int n = 0;; ++n) {
    const QString candidate =
        folder + u'/' + (n == 0 ? name : name + u'-' + QString::number(n));
    if (!QFileInfo::exists(candidate)) return candidate;
    if (kind == BackupKind::Routine && !IsProtectedCopy(candidate)) return candidate;
  }
}

// Copies every page of `from` into `to` (both "main"); true when complete.
bool CopyPages(sqlite3* to, sqlite3* from) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) return false;
  // A writer of another process may hold the file for a moment: wait up to
  // five seconds for it.
  int rc = SQLITE_OK;
  for (int waits = 0; waits < 250; ++waits) {
    rc = sqlite3_backup_step(backup, -1);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED) break;
    if (rc != SQLITE_OK) sqlite3_sleep(20);
  }
  return sqlite3_backup_finish(backup) == SQLITE_OK && rc == SQLITE_DONE;
}

// A lock the writer of a partial copy holds while it writes, so that a
// clean-up by another copy of the program leaves the copy alone. The file is
// made new: a file or link someone put under its name is never opened.
class PartialLock {
 public:
  explicit PartialLock(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   0644)) {
    error_ = fd_ < 0 ? errno : 0;
    locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~PartialLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  PartialLock(const PartialLock&) = delete;
  PartialLock& operator=(const PartialLock&) = delete;
  bool locked() const { return locked_; }
  // Why the file could not be made; 0 when it was.
  int error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
  bool locked_ = false;
};

}  // namespace

void RemoveStaleBackupPieces() {
  const QDir folder(ResolvePath(QStringLiteral(".\\file")));
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    const QString copy = PartialCopyName(name);
    if (copy.isEmpty() || BeingWritten(folder.filePath(copy))) continue;
    QFile::remove(folder.filePath(name));
  }
}

QString BackupFileName(const QDateTime& time) {
  const QDate d = time.date();
  const QTime t = time.time();
  return QStringLiteral("systeminfo_bak_%1_%2_%3_%4_%5")
      .arg(d.year())
      .arg(d.month())
      .arg(d.day())
      .arg(t.hour())
      .arg(t.minute());
}

bool BackupDatabase(QString* pathOut, BackupKind kind, const QDateTime& time, QString* failure) {
  CQXDataBase source;
  if (!source.Connection()) return false;
  const QString folder = ResolvePath(QStringLiteral(".\\file"));
  QString target = folder + u'/' + BackupFileName(time);
  // Why the copy could not be written, said with the folder or file it concerns.
  const auto failed = [&](int error) {
    if (failure) *failure = WriteFailureText(error, target);
    return false;
  };
  errno = 0;
  if (!QDir().mkpath(folder)) return failed(QFileInfo(folder).exists() ? ENOTDIR : errno);
  target = ChooseTarget(folder, BackupFileName(time), kind);

  // Written beside the target and renamed over it once complete: a failed
  // copy never leaves a half file under a backup's name.
  RemoveStaleBackupPieces();
  const QString partial = PartialNameOf(target);
  // Another copy of the program writing the same minute's copy keeps it.
  if (BeingWritten(partial)) return false;
  QFile::remove(partial);
  const PartialLock lock(partial);
  if (!lock.locked()) return lock.error() != 0 ? failed(lock.error()) : false;
  sqlite3* copy = nullptr;
  const bool opened = OpenSqliteConnection(partial, &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) == SQLITE_OK;
  bool ok = opened && CopyPages(copy, source.Handle());
  // The copy is a plain file of its own, without a write-ahead log beside it.
  ok = ok && sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) ==
                 SQLITE_OK;
  // A disk that filled up while SQLite wrote may leave no error number.
  int error = ok ? 0 : sqlite3_system_errno(copy);
  if (!ok && error == 0 && (sqlite3_errcode(copy) & 0xff) == SQLITE_FULL) error = ENOSPC;
  ok = sqlite3_close(copy) == SQLITE_OK && ok;
  if (ok) {
    std::error_code renamed;
    std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                            QFile::encodeName(target).toStdString(), renamed);
    ok = !renamed;
    if (renamed) error = renamed.value();
  }
  if (!ok) {
    QFile::remove(partial);
    return failed(error);
  }
  if (kind == BackupKind::BeforeDestructive)
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther);
  if (pathOut) *pathOut = QFileInfo(target).absoluteFilePath();
  return true;
}

void ShowBackupFailure(const QString& failure) {
  QString text = QStringLiteral("备份失败，操作已取消！");
  if (!failure.isEmpty()) text += u'\n' + failure;
  ShowMessage(text);
}

bool RestoreChosenDatabase(const QString& chosen) {
  if (chosen.isEmpty()) return false;
  const QString path = ResolvePath(chosen);
  const DatabaseFileRole role = RoleOfFile(path);
  if (role == DatabaseFileRole::Database) {
    ShowMessage(QStringLiteral("所选文件就是当前数据库，无需恢复！"));
    return false;
  }
  // A copy a killed backup left half-made is no backup.
  const bool unfinished = !PartialCopyName(QFileInfo(path).fileName()).isEmpty();
  if (role == DatabaseFileRole::Companion || unfinished || !IsGenealogyDatabaseFile(path)) {
    ShowMessage(QStringLiteral("所选文件不是家谱数据库！"));
    return false;
  }
  if (QString failure; !BackupDatabase(nullptr, BackupKind::BeforeDestructive, QDateTime::currentDateTime(), &failure)) {
    ShowBackupFailure(failure);
    return false;
  }
  if (!RestoreDatabase(path)) {
    ShowMessage(QStringLiteral("保存失败，数据未改变！"));
    return false;
  }
  return true;
}

bool RestoreDatabase(const QString& from) {
  CQXDataBase target;
  if (!target.Connection()) return false;
  sqlite3* source = nullptr;
  if (OpenConnectionOnlyReading(ResolvePath(from), &source, 0) != SQLITE_OK) {
    sqlite3_close(source);
    return false;
  }
  // A file that is no database fails here, before a page is copied.
  const bool readable =
      sqlite3_exec(source, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) ==
      SQLITE_OK;
  const bool ok = readable && CopyPages(target.Handle(), source);
  sqlite3_close(source);
  return ok;
}
