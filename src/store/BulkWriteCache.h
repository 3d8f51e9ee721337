#pragma once

class CQXDataBase;

// The connection set for one bulk write (an import of many rows) while the
// object lives:
// - a larger page cache: the rows' pages stay in memory until the commit
//   instead of being spilled to the log and written again;
// - no automatic checkpoint at the commit: the commit is durable once the
//   log is synced, and copying the log's pages into the database file is
//   left to a later commit or to the close, so the import does not write
//   every page twice before it returns.
// The connection's own settings return when the object goes.
class CBulkWriteCache {
 public:
  explicit CBulkWriteCache(CQXDataBase& db, int kibibytes = 64 * 1024);
  ~CBulkWriteCache();
  // Another size for the rest of the bulk write.
  void Resize(int kibibytes);
  CBulkWriteCache(const CBulkWriteCache&) = delete;
  CBulkWriteCache& operator=(const CBulkWriteCache&) = delete;

 private:
  CQXDataBase& db_;
  long long cacheBefore_ = 0;
  long long checkpointBefore_ = 0;
  bool changed_ = false;
};
