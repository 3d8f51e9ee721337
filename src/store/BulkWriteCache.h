#pragma once

class CQXDataBase;

// A larger page cache on the connection while one bulk write runs (an
// import of many rows): the rows' pages stay in memory until the commit
// instead of being spilled to the log and written again. The connection's
// own cache size returns when the object goes.
class CBulkWriteCache {
 public:
  explicit CBulkWriteCache(CQXDataBase& db, int kibibytes = 64 * 1024);
  ~CBulkWriteCache();
  CBulkWriteCache(const CBulkWriteCache&) = delete;
  CBulkWriteCache& operator=(const CBulkWriteCache&) = delete;

 private:
  CQXDataBase& db_;
  long long before_ = 0;
  bool changed_ = false;
};
