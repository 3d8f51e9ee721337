#include "FixtureCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QThread>

namespace {

constexpr QDir::Filters kEveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
// How long a process waits for another to make a fixture before it makes its
// own; far longer than any making takes on a loaded machine.
constexpr int kFixtureWaitMs = 10 * 60 * 1000;

bool IsEmptyFolder(const QString& folder) {
  const QDir dir(folder);
  return dir.exists() && dir.entryList(kEveryEntry).isEmpty();
}

// What tells one build of the programs from another: the size and time of
// change of the test program and of every program the making runs. Empty
// when one of them cannot be found.
QString BuildStamp(const QStringList& madeWith) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const QString& path : QStringList{QCoreApplication::applicationFilePath()} + madeWith) {
    const QFileInfo info(path);
    if (!info.isFile()) return {};
    hash.addData(QStringLiteral("%1|%2|%3\n")
                     .arg(info.absoluteFilePath())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch())
                     .toUtf8());
  }
  return QString::fromLatin1(hash.result().toHex().left(16));
}

bool RemoveEntry(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
  if (!info.exists() && !info.isSymLink()) return true;
  return QFile::remove(path);
}

// Empties `folder`, keeping the folder itself.
bool ClearFolder(const QString& folder) {
  const QDir dir(folder);
  bool cleared = true;
  for (const QString& name : dir.entryList(kEveryEntry)) cleared = RemoveEntry(dir.filePath(name)) && cleared;
  return cleared;
}

// Copies every file and folder under `from` into the folder `to`.
bool CopyFolder(const QString& from, const QString& to) {
  const QDir source(from);
  if (!source.exists()) return false;
  QDirIterator it(from, kEveryEntry, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    const QString target = QDir(to).filePath(source.relativeFilePath(path));
    if (info.isDir() && !info.isSymLink()) {
      if (!QDir().mkpath(target)) return false;
    } else if (!QFile::copy(path, target)) {
      return false;
    }
  }
  return true;
}

// Every kept fixture of `key`, finished or not, whatever its stamp: the
// markers first, so that no process takes a folder that is going.
bool RemoveKept(const QDir& root, const QString& key) {
  const QRegularExpression kept(QStringLiteral("^%1-[0-9a-f]{16}(\\.made)?$").arg(QRegularExpression::escape(key)));
  QStringList markers;
  QStringList folders;
  for (const QString& name : root.entryList(kEveryEntry)) {
    const QRegularExpressionMatch match = kept.match(name);
    if (match.hasMatch()) (match.capturedLength(1) > 0 ? markers : folders) << name;
  }
  bool removed = true;
  for (const QStringList* names : {&markers, &folders})
    for (const QString& name : *names) removed = RemoveEntry(root.filePath(name)) && removed;
  return removed;
}

bool WriteMarker(const QString& path) {
  QFile marker(path);
  return marker.open(QIODevice::WriteOnly | QIODevice::Truncate) && marker.write("made\n") == 5 && marker.flush();
}

}  // namespace

bool CachedFixtureIn(const QString& cacheRoot, const QString& key, const QString& folder, const FixtureMaker& make,
                     const QStringList& madeWith) {
  static const QRegularExpression kFixtureKey(QStringLiteral("^[A-Za-z0-9_-]+$"));
  if (!IsEmptyFolder(folder) || !kFixtureKey.match(key).hasMatch()) return make(folder);
  const QString stamp = BuildStamp(madeWith);
  if (stamp.isEmpty() || !QDir().mkpath(cacheRoot)) return make(folder);
  const QDir root(cacheRoot);
  const QString kept = root.filePath(key + u'-' + stamp);
  const QString marker = kept + QStringLiteral(".made");
  // Anything going wrong with the cache: the fixture made in place.
  const auto inPlace = [&] { return ClearFolder(folder) && make(folder); };

  QLockFile lock(root.filePath(key + QStringLiteral(".lock")));
  // A lock left by a process that died is taken over at once; one whose
  // process lives is only stale once no making can still be going on.
  lock.setStaleLockTime(kFixtureWaitMs);
  const QDeadlineTimer deadline(kFixtureWaitMs);
  for (;;) {
    if (QFile::exists(marker)) {
      // The marker still there after the copy: nobody removed the folder
      // while it was being copied.
      if (CopyFolder(kept, folder) && QFile::exists(marker)) return true;
      return inPlace();
    }
    if (lock.tryLock(0)) {
      if (QFile::exists(marker)) {  // made while this one waited
        lock.unlock();
        continue;
      }
      // Older builds' fixtures and a half-made one go; the marker is written
      // last, once the whole fixture is there.
      bool made = RemoveKept(root, key) && QDir().mkpath(kept);
      if (!made) {
        lock.unlock();
        return inPlace();
      }
      made = make(kept);
      if (!made || !WriteMarker(marker)) {
        RemoveKept(root, key);
        lock.unlock();
        return made ? inPlace() : false;
      }
      lock.unlock();
      continue;
    }
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return inPlace();
    QThread::msleep(50);
  }
}

bool CachedFixture(const QString& key, const QString& folder, const FixtureMaker& make, const QStringList& madeWith) {
  // CLANBOOK_NO_FIXTURE_CACHE=1 makes every fixture in place, to time or
  // follow the making.
  if (qEnvironmentVariableIntValue("CLANBOOK_NO_FIXTURE_CACHE") != 0) return make(folder);
  const QString programFolder = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
  return CachedFixtureIn(QDir(programFolder).filePath(QStringLiteral("fixture-cache")), key, folder, make, madeWith);
}
