#include "store/Transaction.h"

#include "platform/HoldPoint.h"
#include "store/QXDataBase.h"

CTransaction::CTransaction(CQXDataBase& db) : db_(db) {
  ReachHoldPoint(HoldPointId::WriteBegins);
  begun_ = db_.Begin();
  failed_ = !begun_;
}

CTransaction::~CTransaction() { Rollback(); }

bool CTransaction::Exec(const QString& sql, const SqlArgs& args) {
  if (!Active()) return Fail();
  if (db_.ExecSQL(sql, args)) return true;
  return Fail();
}

bool CTransaction::Fail() {
  failed_ = true;
  return false;
}

bool CTransaction::Commit() {
  if (!Active()) return false;
  if (failed_) {
    Rollback();
    return false;
  }
  ended_ = true;
  return db_.Commit();
}

void CTransaction::Rollback() {
  if (!Active()) return;
  ended_ = true;
  db_.Rollback();
}
