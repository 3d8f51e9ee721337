#include "store/SettingsWriteSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/FileLocks.h"
#include "platform/IniFile.h"
#include "platform/IniFileText.h"
#include "platform/KillPoint.h"
#include "platform/ReplacingFile.h"
#include "platform/SettingsFileRead.h"
#include "platform/WorkingFolder.h"
#include "store/DatabaseBackup.h"
#include "store/QXDataBase.h"
#include "store/StoreQuery.h"
#include "store/Transaction.h"

namespace {

const QString kStagedSuffix = QStringLiteral(".staged");

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool WriteAll(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Makes the names in a folder (a rename, a new or a removed file) durable.
void SyncFolder(const QString& folder) {
  const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Paths are recorded relative to the working folder, so the record still
// names the right files when the folder is moved or opened under another path.
QString Recorded(const QString& path) { return QDir(WorkingFolder()).relativeFilePath(path); }
QString FromRecord(const QString& path) { return path.isEmpty() ? path : ResolvePath(path); }

// A recorded change put in place: the new file renamed over the target (if
// it is still there: another copy may have done it), or the target removed.
void FinishRecorded(const QString& staged, const QString& target) {
  if (staged.isEmpty())
    ::unlink(Native(target).constData());
  else if (QFileInfo::exists(staged))
    ::rename(Native(staged).constData(), Native(target).constData());
  KillPoint();
}

bool DropRecords(CQXDataBase& db, const std::vector<std::pair<QString, QString>>& records) {
  CTransaction tx(db);
  for (const auto& [staged, target] : records)
    tx.Exec("delete from settingswrite where staged = ? and target = ? ", {staged, target});
  return tx.Commit();
}

}  // namespace

SettingsWriteSet::~SettingsWriteSet() { DropStaged(); }

SettingsWriteSet::Change& SettingsWriteSet::ChangeOf(const QString& file) {
  const QString target = ResolvePath(file);
  for (Change& c : changes_)
    if (c.target == target) return c;
  Change change{target, QByteArray(), {}, -1};
  // Only a plain file that was read is ever replaced.
  const SettingsFileBytes current = ReadSettingsFile(target, IniFile::kMaxFileBytes);
  if (current.state == SettingsFileBytes::Read)
    change.bytes = current.bytes;
  else if (current.state != SettingsFileBytes::Missing)
    readFailed_ = true;  // never replace a file that was not read
  changes_.push_back(change);
  return changes_.back();
}

void SettingsWriteSet::SetValue(const QString& file, const QString& section, const QString& key,
                                const std::optional<QString>& value) {
  Change& change = ChangeOf(file);
  change.bytes = IniTextWithValue(change.bytes.value_or(QByteArray()), section, key, value);
}

void SettingsWriteSet::SetBytes(const QString& file, const QByteArray& bytes) {
  ChangeOf(file).bytes = bytes;
}

void SettingsWriteSet::Remove(const QString& file) { ChangeOf(file).bytes.reset(); }

bool SettingsWriteSet::Stage() {
  if (readFailed_) return false;
  QSet<QString> folders;
  for (Change& c : changes_) {
    if (!c.bytes) continue;
    const QString folder = QFileInfo(c.target).absolutePath();
    if (!QDir().mkpath(folder)) return false;
    folders.insert(folder);
    // A file its folder keeps from being written (the disk full) is said
    // as such by the caller.
    const auto failed = [&c] {
      NoteFileWriteFailure(errno, c.target);
      return false;
    };
    // Made new under a random name (O_EXCL): never a file or link someone
    // put there beforehand.
    QByteArray name = Native(c.target + QStringLiteral(".%1-XXXXXX").arg(::getpid()) + kStagedSuffix);
    c.fd = ::mkostemps(name.data(), int(Native(kStagedSuffix).size()), O_CLOEXEC);
    if (c.fd >= 0) c.staged = QFile::decodeName(name);
    // Locked while pending, so a start-up sweep of another copy leaves it.
    if (c.fd < 0 || ::fchmod(c.fd, 0644) != 0 || ::flock(c.fd, LOCK_EX | LOCK_NB) != 0 ||
        !WriteAll(c.fd, *c.bytes))
      return failed();
    KillPoint();
    if (::fsync(c.fd) != 0) return failed();
    KillPoint();
  }
  for (const QString& folder : folders) SyncFolder(folder);
  KillPoint();
  return true;
}

std::vector<std::pair<QString, QString>> SettingsWriteSet::Records() const {
  std::vector<std::pair<QString, QString>> records;
  for (const Change& c : changes_)
    records.emplace_back(c.staged.isEmpty() ? QString() : Recorded(c.staged), Recorded(c.target));
  return records;
}

bool SettingsWriteSet::Record(CTransaction& tx) {
  if (!tx.Exec("create table if not exists settingswrite ( staged text, target text ) ")) return false;
  for (const auto& [staged, target] : Records())
    if (!tx.Exec("insert into settingswrite ( staged, target ) values ( ?, ? ) ", {staged, target}))
      return false;
  return true;
}

bool SettingsWriteSet::Commit(const std::function<bool(CTransaction&)>& rows) {
  CQXDataBase db;
  if (!Stage() || !db.Connection()) {
    DropStaged();
    return false;
  }
  bool committed;
  {
    CTransaction tx(db);
    committed = rows(tx) && Record(tx) && tx.Commit();
  }
  if (!committed) {
    db.Close();
    DropStaged();
    return false;
  }
  KillPoint();
  const std::vector<std::pair<QString, QString>> records = Records();
  PutInPlace();
  // Left behind, the record is dropped by the next start, which finds the
  // renames done.
  DropRecords(db, records);
  db.Close();
  KillPoint();
  changes_.clear();
  return true;
}

bool SettingsWriteSet::Commit() {
  if (!Stage()) {
    DropStaged();
    return false;
  }
  PutInPlace();
  changes_.clear();
  return true;
}

void SettingsWriteSet::PutInPlace() {
  QSet<QString> folders;
  for (Change& c : changes_) {
    FinishRecorded(c.staged, c.target);
    folders.insert(QFileInfo(c.target).absolutePath());
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
    c.staged.clear();
  }
  for (const QString& folder : folders) SyncFolder(folder);
  KillPoint();
}

void SettingsWriteSet::DropStaged() {
  for (Change& c : changes_) {
    if (!c.staged.isEmpty()) ::unlink(Native(c.staged).constData());
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
    c.staged.clear();
  }
}

void FinishPendingSettingsWrites() {
  if (QFileInfo(DatabasePath()).isFile()) {
    CQXDataBase db;
    const std::optional<bool> recorded =
        db.Connection() ? HasRow("select name from sqlite_master where type = 'table' and name = "
                                 "'settingswrite' ",
                                 {})
                        : std::nullopt;
    std::vector<std::pair<QString, QString>> records;
    if (recorded && *recorded)
      ForEachRow("select staged, target from settingswrite ", {}, [&](CQXDataBase& row) {
        records.emplace_back(row.GetString("staged"), row.GetString("target"));
      });
    QSet<QString> folders;
    for (const auto& [staged, target] : records) {
      FinishRecorded(FromRecord(staged), FromRecord(target));
      folders.insert(QFileInfo(FromRecord(target)).absolutePath());
    }
    for (const QString& folder : folders) SyncFolder(folder);
    if (!records.empty()) DropRecords(db, records);
    db.Close();
  }
  // New files of writes that never committed.
  for (const QString& where : {QStringLiteral("."), QStringLiteral(".\\res")}) {
    const QDir folder(ResolvePath(where));
    for (const QString& name : folder.entryList({QStringLiteral("*") + kStagedSuffix}, QDir::Files)) {
      const QString path = folder.filePath(name);
      if (!BeingWritten(path)) QFile::remove(path);
    }
  }
  // Outputs (Word documents, exports, pictures, key.ini) are written whole
  // to a hidden temporary beside their final name, then renamed; a killed
  // write leaves the temporary.
  for (const QString& where : {QStringLiteral("."), QStringLiteral(".\\file"), QStringLiteral(".\\bmp"),
                               QStringLiteral(".\\res")})
    RemoveUnheldTemporaries(ResolvePath(where), ReplacingTemporaryPatterns());
  // A backup killed while it wrote leaves its partial copy and the copy's
  // journal in ".\file".
  RemoveStaleBackupPieces();
}
