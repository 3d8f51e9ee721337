#include "store/BulkWriteCache.h"

#include <sqlite3.h>

#include <string>

#include "store/QXDataBase.h"

namespace {

bool ReadCacheSize(sqlite3* db, long long* size) {
  sqlite3_stmt* stmt = nullptr;
  bool read = false;
  if (sqlite3_prepare_v2(db, "pragma cache_size", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    *size = sqlite3_column_int64(stmt, 0);
    read = true;
  }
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
  if (!handle || !ReadCacheSize(handle, &before_)) return;
  // A negative size counts kibibytes, a positive one pages.
  SetCacheSize(handle, -static_cast<long long>(kibibytes));
  changed_ = true;
}

CBulkWriteCache::~CBulkWriteCache() {
  if (changed_ && db_.Handle()) SetCacheSize(db_.Handle(), before_);
}
