#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "exchange/NetDbSettings.h"
#include "store/SqlValue.h"

// One value read from a remote database: null, text, or the bytes of a
// binary column.
struct NetValue {
  bool isNull = true;
  QString text;
  QByteArray bytes;
};

// The rows of one remote query, read whole.
struct NetResult {
  QStringList columns;  // lower case
  std::vector<std::vector<NetValue>> rows;
  // The column's position; -1 when the query has none of that name.
  int Column(const char* name) const;
  // The text of a column in a row; empty for null or a missing column.
  QString Text(size_t row, int column) const;
  QByteArray Bytes(size_t row, int column) const;
};

// The connection to a remote genealogy database over unixODBC, held once for
// the run (TheNetConnection). Text travels as UTF-16 through the wide ODBC
// calls, so a Chinese name reaches the server as the same characters; every
// value is a bound parameter; binary columns are read in chunks.
class CAdoConnection : public CNetDbSettings {
 public:
  static constexpr int kLoginTimeoutSeconds = 8;

  CAdoConnection();
  ~CAdoConnection();
  CAdoConnection(const CAdoConnection&) = delete;
  CAdoConnection& operator=(const CAdoConnection&) = delete;

  // Reads the section of `file` and connects; a password given here stands
  // in for the file's. On failure the box "连接数据库错误" and false.
  bool ConnectOdbc(const QString& file, const std::optional<QString>& password = std::nullopt);
  bool ConnectOleDb(const QString& file, const std::optional<QString>& password = std::nullopt);
  // Connects with a full connection string (replacing an earlier
  // connection); quiet: LastError tells why it failed.
  bool Connect(const QString& connectionString);
  bool IsConnected() const { return dbc_ != nullptr; }
  // Whether the connected server is PostgreSQL (asked once when connecting):
  // it takes whole columns of rows as arrays in one statement.
  bool IsPostgreSql() const { return postgreSql_; }

  // A statement that returns no rows. On failure the boxes " error " and the
  // statement, and false.
  bool Execute(const QString& sql, const SqlArgs& args = {});
  // The same without the boxes.
  bool ExecuteQuiet(const QString& sql, const SqlArgs& args = {});
  // A query read whole into `result`; quiet.
  bool Query(const QString& sql, const SqlArgs& args, NetResult& result);

  // One server transaction: the statements between Begin and Commit succeed
  // or fail together. Rollback is quiet.
  bool BeginTransaction();
  bool Commit();
  void Rollback();

  void CloseConnection();
  // The driver's text of the last failure.
  const QString& LastError() const { return lastError_; }
  // The connection string of the last connect, password masked.
  const QString& LastConnectionString() const { return lastConnection_; }

 private:
  bool Run(const QString& sql, const SqlArgs& args, NetResult* result);
  bool ConnectReported(const QString& connectionString);

  void* env_ = nullptr;
  void* dbc_ = nullptr;
  bool postgreSql_ = false;
  QString lastError_;
  QString lastConnection_;
};

// The one connection of the run, shared by the two network dialogs.
CAdoConnection& TheNetConnection();
