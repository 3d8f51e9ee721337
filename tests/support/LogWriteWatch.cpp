/*
 * Wraps SQLite's default file system so that writes to write-ahead logs can be counted on their
 * way to disk. The constructor registers the wrapper as the default; its xOpen opens the real file
 * behind a WatchedFile, whose methods pass calls on to it, and xWrite first notes the place
 * written if the file is a log. The counts are shared by the whole process and guarded by one
 * mutex. The destructor only makes the base the default again, so files already open keep going
 * through the wrapper.
 */
#include "LogWriteWatch.h"

#include <sqlite3.h>

#include <mutex>
#include <set>
#include <utility>

namespace {

struct Counts {
  std::mutex mutex;
  // Places of the log written in its current run: offset and length.
  std::set<std::pair<sqlite3_int64, int>> written;
  int rewrites = 0;
};

Counts& Seen() {
  static Counts counts;
  return counts;
}

sqlite3_vfs*& Base() {
  static sqlite3_vfs* base = nullptr;
  return base;
}

// A file of the wrapped file system: the base's file follows it.
struct WatchedFile {
  // Must stay the first member: SQLite hands back a pointer to it, and Of casts that to the whole
  // WatchedFile.
  sqlite3_file file;
  bool log;
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  static WatchedFile* Of(sqlite3_file* f) { return reinterpret_cast<WatchedFile*>(f); }
};

sqlite3_io_methods MakeMethods() {
  sqlite3_io_methods m{};
  // Version 3 tells SQLite that the shared-memory methods, which write-ahead logging normally
  // needs, and xFetch and xUnfetch are filled in.
  m.iVersion = 3;
  m.xClose = [](sqlite3_file* f) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    f->pMethods = nullptr;
    return rc;
  };
  m.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xRead(real, buf, n, at);
  };
  m.xWrite = [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
    WatchedFile* w = WatchedFile::Of(f);
    if (w->log) {
      Counts& seen = Seen();
      const std::lock_guard<std::mutex> lock(seen.mutex);
      // The log's header at its start: a new run of the log.
      if (at == 0) seen.written.clear();
      // A rewrite is the same offset with the same length: writing 24 bytes at 32, 4096 at 56,
      // then 24 at 32 again counts one. A write at a known offset with another length is a new
      // place.
      if (!seen.written.emplace(at, n).second) ++seen.rewrites;
    }
    return w->Real()->pMethods->xWrite(w->Real(), buf, n, at);
  };
  m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xTruncate(real, size);
  };
  m.xSync = [](sqlite3_file* f, int flags) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xSync(real, flags);
  };
  m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xFileSize(real, size);
  };
  m.xLock = [](sqlite3_file* f, int level) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xLock(real, level);
  };
  m.xUnlock = [](sqlite3_file* f, int level) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xUnlock(real, level);
  };
  m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xCheckReservedLock(real, out);
  };
  m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xFileControl(real, op, arg);
  };
  m.xSectorSize = [](sqlite3_file* f) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xSectorSize(real);
  };
  m.xDeviceCharacteristics = [](sqlite3_file* f) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xDeviceCharacteristics(real);
  };
  m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xShmMap(real, region, size, extend, out);
  };
  m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xShmLock(real, offset, n, flags);
  };
  m.xShmBarrier = [](sqlite3_file* f) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    real->pMethods->xShmBarrier(real);
  };
  m.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
    sqlite3_file* real = WatchedFile::Of(f)->Real();
    return real->pMethods->xShmUnmap(real, deleteFlag);
  };
  // No memory-mapped pages: every write goes through xWrite.
  m.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** out) {
    *out = nullptr;
    // Success with a null pointer means that no mapping is available, and SQLite falls back to
    // xRead.
    return SQLITE_OK;
  };
  m.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
  return m;
}

const sqlite3_io_methods* Methods() {
  // Static because every open file keeps a pointer to this table, even after the watch has ended.
  static const sqlite3_io_methods methods = MakeMethods();
  return &methods;
}

}  // namespace

LogWriteWatch::LogWriteWatch() {
  // Looked up before the wrapper is registered: afterwards the default would be the wrapper
  // itself, and its xOpen would call itself without end.
  Base() = sqlite3_vfs_find(nullptr);
  // Connections opened through it may outlive the watch: it stays registered.
  static sqlite3_vfs watched;
  // Copying the base keeps its other functions, such as those for deleting files or checking
  // access, working unchanged.
  watched = *Base();
  watched.zName = "log-write-watch";
  watched.pNext = nullptr;
  // SQLite allocates this many bytes for each file, which gives Real() its room for the base's
  // file right behind the wrapper.
  watched.szOsFile = static_cast<int>(sizeof(WatchedFile)) + Base()->szOsFile;
  watched.xOpen = [](sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    WatchedFile* w = WatchedFile::Of(f);
    // SQLite calls xClose whenever pMethods is set, even after a failed open. It is therefore
    // cleared first and set below only if the base set its own, so that a close reaches the base
    // exactly when it expects one.
    w->file.pMethods = nullptr;
    w->log = (flags & SQLITE_OPEN_WAL) != 0;
    const int rc = Base()->xOpen(Base(), name, w->Real(), flags, outFlags);
    if (w->Real()->pMethods) w->file.pMethods = Methods();
    return rc;
  };
  {
    const std::lock_guard<std::mutex> lock(Seen().mutex);
    // The counts outlive each watch, so a new one has to start them afresh.
    Seen().written.clear();
    Seen().rewrites = 0;
  }
  sqlite3_vfs_register(&watched, 1);
}

LogWriteWatch::~LogWriteWatch() { sqlite3_vfs_register(Base(), 1); }

int LogWriteWatch::Rewrites() {
  const std::lock_guard<std::mutex> lock(Seen().mutex);
  return Seen().rewrites;
}
