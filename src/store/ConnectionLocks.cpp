#include "store/ConnectionLocks.h"

#include <QFile>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <atomic>
#include <cstdarg>
#include <map>
#include <mutex>
#include <string>

namespace {

using FcntlCall = int (*)(int, int, ...);
using CloseCall = int (*)(int);

// The calls SQLite made before: the lock calls end in them, on the file's
// lock holder.
FcntlCall g_systemFcntl = nullptr;
CloseCall g_systemClose = nullptr;

struct FileIdentity {
  dev_t device;
  ino_t inode;
  auto operator<=>(const FileIdentity&) const = default;
};

// The description that holds every lock of one file, and how many of
// SQLite's descriptors of the file have locked through it.
struct LockHolder {
  int descriptor = -1;
  int users = 0;
  // The file system offers no description locks (an older kernel, some
  // network or user-space file systems): the file takes SQLite's ordinary
  // record locks instead. Decided at the first lock, before any is held.
  bool recordLocks = false;
  bool descriptionLocked = false;  // a description lock was ever granted
};

// Whether a lock call failed because the kind of lock does not exist there,
// rather than because another program holds the range.
bool IsMissingLockKind(int error) {
  return error == EINVAL || error == EOPNOTSUPP || error == ENOSYS || error == ENOLCK;
}

std::atomic<bool> g_locksMissing{false};
std::atomic<bool> g_descriptionLocksRefused{false};

struct LockHolders {
  std::mutex mutex;  // SQLite locks from the program's reading threads too
  std::map<FileIdentity, LockHolder> byFile;
  std::map<int, FileIdentity> fileOfDescriptor;  // SQLite's descriptors that locked
};

// Never destroyed: connections may close while the process ends.
LockHolders& Holders() {
  static auto* holders = new LockHolders;
  return *holders;
}

// A description of its own for the file SQLite's `descriptor` reads, open
// for writing where the file allows it (a write lock needs a description
// open for writing, and the first connection to lock may be a read-only
// one); else a duplicate of SQLite's own descriptor.
int NewLockHolder(int descriptor, const FileIdentity& file) {
  const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
  const int own = ::open(self.c_str(), O_RDWR | O_CLOEXEC);
  if (own >= 0) {
    struct stat opened {};
    if (::fstat(own, &opened) == 0 && FileIdentity{opened.st_dev, opened.st_ino} == file) return own;
    g_systemClose(own);
  }
  return g_systemFcntl(descriptor, F_DUPFD_CLOEXEC, 0);
}

struct HolderUse {
  int descriptor = -1;
  bool recordLocks = false;
  bool descriptionLocked = false;
};

// The lock holder of the file behind SQLite's `descriptor`; -1 with errno
// set when there is none to be had.
HolderUse LockHolderOf(int descriptor) {
  LockHolders& holders = Holders();
  const std::lock_guard guard(holders.mutex);
  if (const auto known = holders.fileOfDescriptor.find(descriptor); known != holders.fileOfDescriptor.end()) {
    const LockHolder& holder = holders.byFile.at(known->second);
    return {holder.descriptor, holder.recordLocks, holder.descriptionLocked};
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0) return {};
  const FileIdentity file{status.st_dev, status.st_ino};
  auto [holder, fresh] = holders.byFile.try_emplace(file);
  if (fresh) holder->second.descriptor = NewLockHolder(descriptor, file);
  if (holder->second.descriptor < 0) {
    const int error = errno;
    holders.byFile.erase(holder);
    errno = error;
    return {};
  }
  ++holder->second.users;
  holders.fileOfDescriptor.emplace(descriptor, file);
  return {holder->second.descriptor, holder->second.recordLocks, holder->second.descriptionLocked};
}

// Notes what the first lock calls on the file behind `descriptor` found.
void NoteLockKind(int descriptor, bool recordLocks, bool descriptionLocked) {
  LockHolders& holders = Holders();
  const std::lock_guard guard(holders.mutex);
  const auto known = holders.fileOfDescriptor.find(descriptor);
  if (known == holders.fileOfDescriptor.end()) return;
  LockHolder& holder = holders.byFile.at(known->second);
  holder.recordLocks = holder.recordLocks || recordLocks;
  holder.descriptionLocked = holder.descriptionLocked || descriptionLocked;
}

int DescriptionLockCommand(int command) {
  switch (command) {
    case F_SETLKW:
      return F_OFD_SETLKW;
    case F_GETLK:
      return F_OFD_GETLK;
    default:
      return F_OFD_SETLK;
  }
}

// A description-lock call, or its failure where a test has them refused.
int DescriptionLockCall(int descriptor, int command, struct flock* lock) {
  if (g_descriptionLocksRefused) {
    errno = EINVAL;  // as a kernel without them answers
    return -1;
  }
  return g_systemFcntl(descriptor, DescriptionLockCommand(command), lock);
}

// A lock request on the file's holder: a description lock, or a record lock
// where the file system has none of those. A file system that has neither
// fails the request at once (not as "busy", which SQLite would wait out)
// and is noted for the message.
int LockRequest(int descriptor, int command, struct flock* lock) {
  const HolderUse holder = LockHolderOf(descriptor);
  if (holder.descriptor < 0) return -1;
  if (!holder.recordLocks) {
    lock->l_pid = 0;  // asked of description locks
    struct flock asked = *lock;
    const int rc = DescriptionLockCall(holder.descriptor, command, lock);
    if (rc == 0) {
      if (!holder.descriptionLocked && command != F_GETLK) NoteLockKind(descriptor, false, true);
      g_locksMissing = false;
      return rc;
    }
    if (!IsMissingLockKind(errno) || holder.descriptionLocked) return rc;
    // The two kinds never meet on one file: nothing was locked through a
    // description, and from now on nothing will be.
    NoteLockKind(descriptor, true, false);
    *lock = asked;
  }
  const int rc = g_systemFcntl(holder.descriptor, command, lock);
  if (rc == 0) {
    g_locksMissing = false;
  } else if (IsMissingLockKind(errno)) {
    g_locksMissing = true;
    errno = EOPNOTSUPP;
  }
  return rc;
}

// SQLite's close: the file's lock holder goes with SQLite's last descriptor
// of the file, and its locks with it (SQLite keeps a descriptor open while
// any of its connections holds a lock on the file).
int CloseDescriptor(int descriptor) {
  {
    LockHolders& holders = Holders();
    const std::lock_guard guard(holders.mutex);
    if (const auto known = holders.fileOfDescriptor.find(descriptor); known != holders.fileOfDescriptor.end()) {
      const auto holder = holders.byFile.find(known->second);
      holders.fileOfDescriptor.erase(known);
      if (--holder->second.users == 0) {
        g_systemClose(holder->second.descriptor);
        holders.byFile.erase(holder);
      }
    }
  }
  return g_systemClose(descriptor);
}

// SQLite's fcntl: its record-lock requests are made on the file's lock
// holder as description locks (LockRequest); every other command is passed on as it came,
// its argument read as the command defines it.
int FileControl(int descriptor, int command, ...) {
  va_list arguments;
  va_start(arguments, command);
  switch (command) {
    case F_SETLK:
    case F_SETLKW:
    case F_GETLK: {
      auto* lock = va_arg(arguments, struct flock*);
      va_end(arguments);
      return LockRequest(descriptor, command, lock);
    }
    case F_GETFD:
    case F_GETFL:
    case F_GETOWN:
    case F_GETSIG:
    case F_GETLEASE:
    case F_GETPIPE_SZ:
    case F_GET_SEALS:
      va_end(arguments);
      return g_systemFcntl(descriptor, command);
    case F_DUPFD:
    case F_DUPFD_CLOEXEC:
    case F_SETFD:
    case F_SETFL:
    case F_SETOWN:
    case F_SETSIG:
    case F_SETLEASE:
    case F_NOTIFY:
    case F_SETPIPE_SZ:
    case F_ADD_SEALS: {
      const int value = va_arg(arguments, int);
      va_end(arguments);
      return g_systemFcntl(descriptor, command, value);
    }
    default: {
      void* pointer = va_arg(arguments, void*);
      va_end(arguments);
      return g_systemFcntl(descriptor, command, pointer);
    }
  }
}

// Before main: no connection of the process may hold record locks when the
// description locks begin, or the two kinds would meet on one file.
[[maybe_unused]] const bool g_connectionLocksKept = (KeepConnectionLocksOnOwnDescriptions(), true);

}  // namespace

void KeepConnectionLocksOnOwnDescriptions() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_vfs* unixFiles = sqlite3_vfs_find("unix");
    if (!unixFiles || unixFiles->iVersion < 3 || !unixFiles->xSetSystemCall || !unixFiles->xGetSystemCall) return;
    g_systemFcntl = reinterpret_cast<FcntlCall>(unixFiles->xGetSystemCall(unixFiles, "fcntl"));
    g_systemClose = reinterpret_cast<CloseCall>(unixFiles->xGetSystemCall(unixFiles, "close"));
    if (!g_systemFcntl || !g_systemClose) return;
    // The close first: descriptors are followed from their first lock on.
    unixFiles->xSetSystemCall(unixFiles, "close", reinterpret_cast<sqlite3_syscall_ptr>(&CloseDescriptor));
    unixFiles->xSetSystemCall(unixFiles, "fcntl", reinterpret_cast<sqlite3_syscall_ptr>(&FileControl));
  });
}

bool LocksMissing() { return g_locksMissing; }

void RefuseDescriptionLocksForTests(bool refuse) { g_descriptionLocksRefused = refuse; }

int OpenSqliteConnection(const QString& path, sqlite3** db, int flags) {
  KeepConnectionLocksOnOwnDescriptions();
  return sqlite3_open_v2(QFile::encodeName(path).constData(), db, flags, nullptr);
}
