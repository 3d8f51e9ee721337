#pragma once
#include <QString>

#include "store/SqlValue.h"

class CTransaction;
struct sqlite3_stmt;

// One statement of a unit of writes that runs for many rows (an import, a
// merge): prepared once, each run binds its own values. A run that fails
// marks the unit failed, as CTransaction::Exec does.
class CPreparedWrite {
 public:
  CPreparedWrite(CTransaction& tx, const QString& sql);
  ~CPreparedWrite();
  CPreparedWrite(const CPreparedWrite&) = delete;
  CPreparedWrite& operator=(const CPreparedWrite&) = delete;

  bool Exec(const SqlArgs& args);

 private:
  CTransaction& tx_;
  sqlite3_stmt* stmt_ = nullptr;
};
