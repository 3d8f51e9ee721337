/*
 * Swaps a connection's cache size and automatic checkpoint setting for the object's lifetime. The
 * constructor reads both old values before changing either, and changed_ records that it got that
 * far; without it, resizing and the destructor do nothing.
 */
#include "store/BulkWriteCache.h"

#include <sqlite3.h>

#include <string>

#include "store/QXDataBase.h"

namespace {

bool ReadPragma(sqlite3* db, const char* sql, long long* value) {
  sqlite3_stmt* stmt = nullptr;
  bool read = false;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    *value = sqlite3_column_int64(stmt, 0);
    read = true;
  }
  // Runs on failure too: SQLite accepts the null statement a failed prepare leaves.
  sqlite3_finalize(stmt);
  return read;
}

void SetCacheSize(sqlite3* db, long long size) {
  const std::string sql = "pragma cache_size=" + std::to_string(size);
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace

CBulkWriteCache::CBulkWriteCache(CQXDataBase& db, int kibibytes) : db_(db) {
  sqlite3* handle = db_.Handle();
  if (!handle || !ReadPragma(handle, "pragma cache_size", &cacheBefore_) ||
      !ReadPragma(handle, "pragma wal_autocheckpoint", &checkpointBefore_))
    return;
  // A negative size counts kibibytes, a positive one pages.
  SetCacheSize(handle, -static_cast<long long>(kibibytes));
  sqlite3_wal_autocheckpoint(handle, 0);
  changed_ = true;
}

void CBulkWriteCache::Resize(int kibibytes) {
  if (sqlite3* handle = db_.Handle(); changed_ && handle) SetCacheSize(handle, -static_cast<long long>(kibibytes));
}

CBulkWriteCache::~CBulkWriteCache() {
  // The database object must outlive this one; with no handle left there is nothing to restore.
  sqlite3* handle = db_.Handle();
  if (!changed_ || !handle) return;
  // The saved value keeps its sign, so a size in pages returns as pages.
  SetCacheSize(handle, cacheBefore_);
  sqlite3_wal_autocheckpoint(handle, static_cast<int>(checkpointBefore_));
}
