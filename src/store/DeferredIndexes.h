#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class CTransaction;
struct sqlite3_stmt;

// The indexes of some tables set aside while one transaction adds many rows
// to them, and built again from their own definitions before it commits:
// one sort per index instead of an index update per row. Statements that
// look rows up by those indexes belong after Rebuild. A rolled-back
// transaction brings the indexes back by itself.
class CDeferredIndexes {
 public:
  // Drops the indexes of `tables` when `rowsToAdd` is at least what the
  // largest of them holds; otherwise the indexes stay and Rebuild does
  // nothing.
  CDeferredIndexes(CTransaction& tx, const QStringList& tables, long long rowsToAdd);
  ~CDeferredIndexes();
  CDeferredIndexes(const CDeferredIndexes&) = delete;
  CDeferredIndexes& operator=(const CDeferredIndexes&) = delete;

  // Creates the dropped indexes again; false when one could not be made.
  bool Rebuild();
  // Whether indexes were dropped and wait for Rebuild.
  bool SetAside() const { return !definitions_.empty(); }
  // Reads the schema's pages again. The drop changed them and the rebuild
  // changes them again; read often (every few hundred rows), they stay among
  // the pages the cache keeps longest instead of being the first it hands
  // to the log, so each reaches the log once, at the commit, and the commit
  // has no page of its own to write over an earlier copy (which makes SQLite
  // read the log back from there to sum it anew).
  void KeepSchemaPages();

 private:
  CTransaction& tx_;
  // The definitions of the dropped indexes, in their stored order.
  std::vector<QString> definitions_;
  sqlite3_stmt* readSchema_ = nullptr;
};
