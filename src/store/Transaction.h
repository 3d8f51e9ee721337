#pragma once
#include <QString>

#include "store/SqlValue.h"

class CQXDataBase;

// One unit of writes, passed by reference to every helper that writes part
// of it, so a command's unit of work is visible where the command runs.
//
// It begins on construction (BEGIN IMMEDIATE: a second program that wants to
// write waits for this one instead of failing half way) and rolls back in its
// destructor unless committed. A helper that fails marks it failed: the
// commit then refuses and the whole unit rolls back, even when the caller
// went on after the failure.
class CTransaction {
 public:
  // db must be connected and outlive the transaction.
  explicit CTransaction(CQXDataBase& db);
  ~CTransaction();
  CTransaction(const CTransaction&) = delete;
  CTransaction& operator=(const CTransaction&) = delete;

  // Whether the transaction began and has not ended yet.
  bool Active() const { return begun_ && !ended_; }
  bool Failed() const { return failed_; }
  CQXDataBase& Db() { return db_; }

  // A write of the unit; a failed one (or one outside an active unit) marks
  // the unit failed.
  bool Exec(const QString& sql, const SqlArgs& args = {});
  // Marks the unit failed; returns false so a helper can `return tx.Fail();`.
  bool Fail();
  // Commits when the unit began and nothing failed, else rolls back.
  // Whether it committed.
  bool Commit();
  void Rollback();

 private:
  CQXDataBase& db_;
  bool begun_ = false;
  bool ended_ = false;
  bool failed_ = false;
};
