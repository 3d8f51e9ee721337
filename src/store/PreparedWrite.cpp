#include "store/PreparedWrite.h"

#include <sqlite3.h>

#include "store/QXDataBase.h"
#include "store/Transaction.h"

CPreparedWrite::CPreparedWrite(CTransaction& tx, const QString& sql) : tx_(tx) {
  sqlite3* db = tx.Db().Handle();
  if (!db || sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt_, nullptr) != SQLITE_OK)
    stmt_ = nullptr;
}

CPreparedWrite::~CPreparedWrite() { sqlite3_finalize(stmt_); }

bool CPreparedWrite::Exec(const SqlArgs& args) {
  if (!stmt_ || !tx_.Active()) return tx_.Fail();
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  const bool ok = BindSqlArgs(stmt_, args) && sqlite3_step(stmt_) == SQLITE_DONE;
  sqlite3_reset(stmt_);
  return ok || tx_.Fail();
}
