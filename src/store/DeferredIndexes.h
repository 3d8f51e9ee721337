#pragma once
#include <QString>
#include <QStringList>
#include <vector>

class CTransaction;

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

  // Creates the dropped indexes again; false when one could not be made.
  bool Rebuild();
  // Whether indexes were dropped and wait for Rebuild.
  bool SetAside() const { return !definitions_.empty(); }

 private:
  CTransaction& tx_;
  // The definitions of the dropped indexes, in their stored order.
  std::vector<QString> definitions_;
};
