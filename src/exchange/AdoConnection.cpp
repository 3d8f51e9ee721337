/*
 * Carries SQL statements to a database through ODBC functions bound at run time, and reads whole
 * result sets back. Both section-based connects end in Connect, which builds the environment and
 * connection handles that later calls need. Execute and Query both pass through Run, where one
 * statement handle is prepared, bound, executed, fetched from if a result is wanted, and freed.
 * Driver messages are collected into lastError_ before the failing handle goes, because they live
 * on that handle. A transaction is a stretch with autocommit off, ended by Commit or Rollback.
 */
#include "exchange/AdoConnection.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <deque>
#include <string>

#include "platform/MessageService.h"
#include "platform/OnDemandLibrary.h"

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the wide ODBC calls take UTF-16");

namespace {

// The ODBC driver manager is loaded when a connection is first opened, not
// at every start. Its functions keep their own names.
struct OdbcLibrary {
  decltype(&::SQLAllocHandle) SQLAllocHandle = nullptr;
  decltype(&::SQLBindParameter) SQLBindParameter = nullptr;
  decltype(&::SQLDescribeColW) SQLDescribeColW = nullptr;
  decltype(&::SQLDisconnect) SQLDisconnect = nullptr;
  decltype(&::SQLDriverConnectW) SQLDriverConnectW = nullptr;
  decltype(&::SQLEndTran) SQLEndTran = nullptr;
  decltype(&::SQLExecute) SQLExecute = nullptr;
  decltype(&::SQLFetch) SQLFetch = nullptr;
  decltype(&::SQLFreeHandle) SQLFreeHandle = nullptr;
  decltype(&::SQLGetData) SQLGetData = nullptr;
  decltype(&::SQLGetDiagRecW) SQLGetDiagRecW = nullptr;
  decltype(&::SQLGetInfoW) SQLGetInfoW = nullptr;
  decltype(&::SQLNumResultCols) SQLNumResultCols = nullptr;
  decltype(&::SQLPrepareW) SQLPrepareW = nullptr;
  decltype(&::SQLSetConnectAttrW) SQLSetConnectAttrW = nullptr;
  decltype(&::SQLSetEnvAttr) SQLSetEnvAttr = nullptr;
  bool loaded = false;
};

// The table is filled once, on the first call. The && chain stops at the first name that cannot be
// bound, which leaves the later pointers null and loaded false, so Connect tests loaded before it
// calls through the table. The other methods make no such test: they call only with a handle that
// Connect produced.
const OdbcLibrary& Odbc() {
  static const OdbcLibrary odbc = [] {
    // Static, so that the library object outlives this initializer; the bound pointers are used
    // long after it returns.
    static const OnDemandLibrary library("libodbc.so.2");
    OdbcLibrary bound;
    bound.loaded =
        library.Bind("SQLAllocHandle", bound.SQLAllocHandle) &&
           library.Bind("SQLBindParameter", bound.SQLBindParameter) &&
           library.Bind("SQLDescribeColW", bound.SQLDescribeColW) &&
           library.Bind("SQLDisconnect", bound.SQLDisconnect) &&
           library.Bind("SQLDriverConnectW", bound.SQLDriverConnectW) &&
           library.Bind("SQLEndTran", bound.SQLEndTran) &&
           library.Bind("SQLExecute", bound.SQLExecute) &&
           library.Bind("SQLFetch", bound.SQLFetch) &&
           library.Bind("SQLFreeHandle", bound.SQLFreeHandle) &&
           library.Bind("SQLGetData", bound.SQLGetData) &&
           library.Bind("SQLGetDiagRecW", bound.SQLGetDiagRecW) &&
           library.Bind("SQLGetInfoW", bound.SQLGetInfoW) &&
           library.Bind("SQLNumResultCols", bound.SQLNumResultCols) &&
           library.Bind("SQLPrepareW", bound.SQLPrepareW) &&
           library.Bind("SQLSetConnectAttrW", bound.SQLSetConnectAttrW) &&
           library.Bind("SQLSetEnvAttr", bound.SQLSetEnvAttr);
    return bound;
  }();
  return odbc;
}

// Borrows the string's own buffer: the pointer holds only while the text lives unchanged.
const SQLWCHAR* Wide(const QString& text) { return reinterpret_cast<const SQLWCHAR*>(text.utf16()); }

// Joins the handle's diagnostic records, one per line. Records are numbered from 1 and the loop
// ends at the first number that yields none. Call it before the handle is freed or used again,
// since the next ODBC call on it replaces the records.
QString DiagnosticText(SQLSMALLINT type, SQLHANDLE handle) {
  QString text;
  for (SQLSMALLINT i = 1;; ++i) {
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLWCHAR message[1024] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc = Odbc().SQLGetDiagRecW(type, handle, i, state, &native, message, 1024, &length);
    if (!SQL_SUCCEEDED(rc)) break;
    if (!text.isEmpty()) text += u'\n';
    // The driver reports the full message length even when it had to cut the text, so the length
    // is held to the 1023 units that fit before the terminator.
    text += QString::fromUtf16(reinterpret_cast<const char16_t*>(message),
                               std::min<int>(length, 1023));
  }
  return text;
}

// The parameter buffers of one statement; they must stay where they are
// until the statement has run.
struct BoundParameters {
  // Deques, because appending to one leaves the earlier elements at their addresses; a growing
  // vector would move them away from the pointers already given to the driver.
  std::deque<std::u16string> texts;
  std::deque<SQLBIGINT> numbers;
  std::deque<QByteArray> bytes;
  std::deque<SQLLEN> lengths;
};

// Binds the arguments in order to the markers 1, 2, 3 and so on. The driver keeps the addresses
// and reads them at SQLExecute, so every value and length goes into b first. The first failing
// bind ends the loop with its code.
SQLRETURN BindAll(SQLHSTMT stmt, const SqlArgs& args, BoundParameters& b) {
  SQLUSMALLINT index = 0;
  for (const SqlValue& value : args) {
    ++index;
    SQLRETURN rc = SQL_SUCCESS;
    const auto& v = value.storage();
    if (std::holds_alternative<std::nullptr_t>(v)) {
      // The indicator alone makes the parameter null, so no value buffer is needed.
      SQLLEN& len = b.lengths.emplace_back(SQL_NULL_DATA);
      rc = Odbc().SQLBindParameter(stmt, index, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_INTEGER, 0, 0, nullptr,
                            0, &len);
    } else if (const auto* n = std::get_if<std::int64_t>(&v)) {
      SQLBIGINT& number = b.numbers.emplace_back(*n);
      SQLLEN& len = b.lengths.emplace_back(0);
      rc = Odbc().SQLBindParameter(stmt, index, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &number,
                            0, &len);
    } else if (const auto* s = std::get_if<std::string>(&v)) {
      // Lengths differ in unit here: the column size counts UTF-16 units and the buffer length
      // counts bytes. A two-character name such as 张三 gives size 2 and length 4. An empty text
      // gives size 1, as the declared size is kept above zero, and length 0.
      const QString text = QString::fromUtf8(s->data(), qsizetype(s->size()));
      std::u16string& wide = b.texts.emplace_back(reinterpret_cast<const char16_t*>(text.utf16()),
                                                  size_t(text.size()));
      SQLLEN& len = b.lengths.emplace_back(SQLLEN(wide.size() * sizeof(char16_t)));
      rc = Odbc().SQLBindParameter(stmt, index, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                            std::max<SQLULEN>(1, wide.size()), 0, wide.data(), len, &len);
    } else if (const auto* blob = std::get_if<SqlValue::Blob>(&v)) {
      // For binary data the column size and the length are both in bytes; an empty blob again
      // declares size 1 with length 0.
      QByteArray& data = b.bytes.emplace_back(blob->bytes);
      SQLLEN& len = b.lengths.emplace_back(SQLLEN(data.size()));
      rc = Odbc().SQLBindParameter(stmt, index, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_VARBINARY,
                            std::max<SQLULEN>(1, data.size()), 0, data.data(), len, &len);
    }
    if (!SQL_SUCCEEDED(rc)) return rc;
  }
  return SQL_SUCCESS;
}

bool IsBinary(SQLSMALLINT type) {
  return type == SQL_BINARY || type == SQL_VARBINARY || type == SQL_LONGVARBINARY;
}

// One column of the current row, read in chunks of any length.
SQLRETURN ReadColumn(SQLHSTMT stmt, SQLUSMALLINT column, bool binary, NetValue& value) {
  constexpr SQLLEN kChunk = 64 * 1024;
  // Starts from a null value, so a column reported as SQL_NULL_DATA can return at once.
  value = NetValue();
  if (binary) {
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
      SQLLEN indicator = 0;
      const SQLRETURN rc = Odbc().SQLGetData(stmt, column, SQL_C_BINARY, buffer.data(), kChunk, &indicator);
      // No data on a repeated call means the earlier chunks already held the whole value.
      if (rc == SQL_NO_DATA) return SQL_SUCCESS;
      if (!SQL_SUCCEEDED(rc)) return rc;
      // Must be tested before the indicator is used as a length, because the null mark is a
      // negative number.
      if (indicator == SQL_NULL_DATA) return SQL_SUCCESS;
      value.isNull = false;
      // The indicator tells how many bytes were left before this call, or SQL_NO_TOTAL if the
      // driver cannot say. A value of 150000 bytes reports 150000, 84464 and 18928, and the chunks
      // appended are 65536, 65536 and 18928.
      const bool more = indicator == SQL_NO_TOTAL || indicator > kChunk;
      value.bytes.append(buffer.constData(), more ? kChunk : indicator);
      if (!more) return SQL_SUCCESS;
    }
  }
  std::u16string buffer(size_t(kChunk / 2), u'\0');
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN rc = Odbc().SQLGetData(stmt, column, SQL_C_WCHAR, buffer.data(), kChunk, &indicator);
    if (rc == SQL_NO_DATA) return SQL_SUCCESS;
    if (!SQL_SUCCEEDED(rc)) return rc;
    if (indicator == SQL_NULL_DATA) return SQL_SUCCESS;
    value.isNull = false;
    // A cut chunk fills the buffer less its terminator.
    const SQLLEN room = kChunk - SQLLEN(sizeof(char16_t));
    // Text of 32768 units is 65536 bytes, more than the 65534 that fit beside the terminator: the
    // first call yields 32767 units and the second the last one.
    const bool more = indicator == SQL_NO_TOTAL || indicator > room;
    const SQLLEN bytes = more ? room : indicator;
    value.text.append(QString::fromUtf16(buffer.data(), bytes / 2));
    if (!more) return SQL_SUCCESS;
  }
}

// The server product the driver reports, e.g. "PostgreSQL" or "Microsoft SQL Server".
QString DbmsName(SQLHDBC dbc) {
  SQLWCHAR name[256] = {};
  SQLSMALLINT length = 0;
  // SQLGetInfoW measures in bytes both ways, unlike the describe and diagnostic calls, which count
  // units. "PostgreSQL" comes back as length 20 and is halved to 10 units.
  if (!SQL_SUCCEEDED(Odbc().SQLGetInfoW(dbc, SQL_DBMS_NAME, name, sizeof name, &length))) return QString();
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                            std::min<int>(length / int(sizeof(SQLWCHAR)), 255));
}

}  // namespace

// Run stores the column names in lower case, so lowering the wanted name makes the search ignore
// case. With duplicate names the first column is found.
int NetResult::Column(const char* name) const {
  return int(columns.indexOf(QString::fromLatin1(name).toLower()));
}

// The -1 of Column may be passed straight in and gives an empty text. A binary column also gives
// an empty text, as ReadColumn fills either text or bytes.
QString NetResult::Text(size_t row, int column) const {
  if (row >= rows.size() || column < 0 || size_t(column) >= rows[row].size()) return QString();
  return rows[row][size_t(column)].text;
}

QByteArray NetResult::Bytes(size_t row, int column) const {
  if (row >= rows.size() || column < 0 || size_t(column) >= rows[row].size()) return QByteArray();
  return rows[row][size_t(column)].bytes;
}

CAdoConnection::CAdoConnection() = default;

CAdoConnection::~CAdoConnection() { CloseConnection(); }

bool CAdoConnection::ConnectOdbc(const QString& file, const std::optional<QString>& password) {
  ReadDatabaseSection(file);
  // Must follow the reading of the section, which would otherwise put the file's password back
  // over the given one.
  if (password) this->password = *password;
  return ConnectReported(FirstDatabaseConnectionString(*this));
}

// Uses the same handles as ConnectOdbc, so whichever of the two is called later replaces the
// other's connection.
bool CAdoConnection::ConnectOleDb(const QString& file, const std::optional<QString>& password) {
  ReadDatabase2Section(file);
  if (password) this->password = *password;
  return ConnectReported(SecondDatabaseConnectionString(*this));
}

bool CAdoConnection::ConnectReported(const QString& connectionString) {
  if (Connect(connectionString)) return true;
  ShowMessage(QStringLiteral("连接数据库错误"));
  return false;
}

// The old connection is closed first, so a failed attempt leaves the object unconnected. The new
// handles stay in locals until the driver has connected; env_ and dbc_ are set only then, which is
// what IsConnected relies on.
bool CAdoConnection::Connect(const QString& connectionString) {
  CloseConnection();
  lastConnection_ = MaskPassword(connectionString);
  lastError_.clear();
  SQLHENV env = SQL_NULL_HENV;
  if (!Odbc().loaded || !SQL_SUCCEEDED(Odbc().SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env))) {
    lastError_ = QStringLiteral("ODBC driver manager unavailable");
    return false;
  }
  // ODBC wants the version declared before a connection handle is allocated from the environment.
  // The number itself travels in the pointer argument.
  Odbc().SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLHDBC dbc = SQL_NULL_HDBC;
  if (!SQL_SUCCEEDED(Odbc().SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc))) {
    // The connection handle does not exist yet, so the reason is read from its parent, the
    // environment.
    lastError_ = DiagnosticText(SQL_HANDLE_ENV, env);
    Odbc().SQLFreeHandle(SQL_HANDLE_ENV, env);
    return false;
  }
  // The login timeout takes effect only if it is set before connecting.
  Odbc().SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT,
                     reinterpret_cast<SQLPOINTER>(SQLULEN(kLoginTimeoutSeconds)), 0);
  SQLWCHAR out[1024];
  SQLSMALLINT outLength = 0;
  // With SQL_DRIVER_NOPROMPT the driver asks the user nothing, so the string must hold all it
  // needs to connect.
  const SQLRETURN rc =
      Odbc().SQLDriverConnectW(dbc, nullptr, const_cast<SQLWCHAR*>(Wide(connectionString)),
                        SQLSMALLINT(connectionString.size()), out, 1024, &outLength,
                        SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(rc)) {
    // The message is read first, then the handles are freed child before parent, as ODBC requires.
    lastError_ = DiagnosticText(SQL_HANDLE_DBC, dbc);
    Odbc().SQLFreeHandle(SQL_HANDLE_DBC, dbc);
    Odbc().SQLFreeHandle(SQL_HANDLE_ENV, env);
    return false;
  }
  env_ = env;
  dbc_ = dbc;
  postgreSql_ = DbmsName(dbc).startsWith(QLatin1String("PostgreSQL"), Qt::CaseInsensitive);
  return true;
}

// May be called again or without a connection, since each handle is tested and then cleared. The
// order is fixed: disconnect, free the connection, then free its environment.
void CAdoConnection::CloseConnection() {
  if (dbc_) {
    Odbc().SQLDisconnect(static_cast<SQLHDBC>(dbc_));
    Odbc().SQLFreeHandle(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_));
    dbc_ = nullptr;
  }
  postgreSql_ = false;
  if (env_) {
    Odbc().SQLFreeHandle(SQL_HANDLE_ENV, static_cast<SQLHENV>(env_));
    env_ = nullptr;
  }
}

bool CAdoConnection::Execute(const QString& sql, const SqlArgs& args) {
  if (ExecuteQuiet(sql, args)) return true;
  ShowMessage(QStringLiteral(" error "));
  ShowMessage(sql);
  return false;
}

bool CAdoConnection::ExecuteQuiet(const QString& sql, const SqlArgs& args) {
  return Run(sql, args, nullptr);
}

// The result is emptied first and filled while rows arrive, so after a failure it can hold part of
// the rows; use it only when this returns true.
bool CAdoConnection::Query(const QString& sql, const SqlArgs& args, NetResult& result) {
  result = NetResult();
  return Run(sql, args, &result);
}

// A null result means the caller wants no rows, and the fetching part is skipped.
bool CAdoConnection::Run(const QString& sql, const SqlArgs& args, NetResult* result) {
  lastError_.clear();
  if (!dbc_) {
    lastError_ = QStringLiteral("not connected");
    return false;
  }
  SQLHSTMT stmt = SQL_NULL_HSTMT;
  if (!SQL_SUCCEEDED(Odbc().SQLAllocHandle(SQL_HANDLE_STMT, static_cast<SQLHDBC>(dbc_), &stmt))) {
    lastError_ = DiagnosticText(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_));
    return false;
  }
  // For failures after the statement handle exists: it takes the driver's text before freeing the
  // handle that holds it.
  auto fail = [&] {
    lastError_ = DiagnosticText(SQL_HANDLE_STMT, stmt);
    Odbc().SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return false;
  };
  BoundParameters bound;
  if (!SQL_SUCCEEDED(Odbc().SQLPrepareW(stmt, const_cast<SQLWCHAR*>(Wide(sql)), SQLINTEGER(sql.size()))))
    return fail();
  if (!SQL_SUCCEEDED(BindAll(stmt, args, bound))) return fail();
  const SQLRETURN executed = Odbc().SQLExecute(stmt);
  // An UPDATE or DELETE that touches no row may answer SQL_NO_DATA, which counts as success here.
  if (executed != SQL_NO_DATA && !SQL_SUCCEEDED(executed)) return fail();
  if (result) {
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(Odbc().SQLNumResultCols(stmt, &count))) return fail();
    std::vector<bool> binary;
    for (SQLSMALLINT c = 1; c <= count; ++c) {
      SQLWCHAR name[256] = {};
      SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
      SQLULEN size = 0;
      if (!SQL_SUCCEEDED(Odbc().SQLDescribeColW(stmt, SQLUSMALLINT(c), name, 256, &nameLength, &type,
                                         &size, &digits, &nullable)))
        return fail();
      result->columns << QString::fromUtf16(reinterpret_cast<const char16_t*>(name),
                                            std::min<int>(nameLength, 255))
                             .toLower();
      // ODBC numbers columns from 1 and this list from 0, hence the c - 1 below.
      binary.push_back(IsBinary(type));
    }
    for (;;) {
      const SQLRETURN fetched = Odbc().SQLFetch(stmt);
      if (fetched == SQL_NO_DATA) break;
      if (!SQL_SUCCEEDED(fetched)) return fail();
      std::vector<NetValue>& row = result->rows.emplace_back(size_t(count));
      // Each column is read once, from left to right, because many drivers refuse SQLGetData on an
      // earlier column.
      for (SQLSMALLINT c = 1; c <= count; ++c) {
        if (!SQL_SUCCEEDED(ReadColumn(stmt, SQLUSMALLINT(c), binary[size_t(c - 1)],
                                      row[size_t(c - 1)])))
          return fail();
      }
    }
  }
  Odbc().SQLFreeHandle(SQL_HANDLE_STMT, stmt);
  return true;
}

// ODBC has no begin call: with autocommit off, the next statement opens the transaction. The mode
// lasts until Commit or Rollback turns autocommit on again.
bool CAdoConnection::BeginTransaction() {
  if (!dbc_) return false;
  const SQLRETURN rc = Odbc().SQLSetConnectAttrW(static_cast<SQLHDBC>(dbc_), SQL_ATTR_AUTOCOMMIT,
                                          reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
  if (SQL_SUCCEEDED(rc)) return true;
  lastError_ = DiagnosticText(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_));
  return false;
}

bool CAdoConnection::Commit() {
  if (!dbc_) return false;
  const bool ok = SQL_SUCCEEDED(Odbc().SQLEndTran(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_), SQL_COMMIT));
  // Taken before autocommit is restored, as that call on the same handle would replace the
  // diagnostics.
  if (!ok) lastError_ = DiagnosticText(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_));
  Odbc().SQLSetConnectAttrW(static_cast<SQLHDBC>(dbc_), SQL_ATTR_AUTOCOMMIT,
                     reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
  return ok;
}

// The rollback must precede the switch to autocommit, which by the ODBC rules commits an open
// transaction. lastError_ is left alone, so the message of the statement that failed survives.
void CAdoConnection::Rollback() {
  if (!dbc_) return;
  Odbc().SQLEndTran(SQL_HANDLE_DBC, static_cast<SQLHDBC>(dbc_), SQL_ROLLBACK);
  Odbc().SQLSetConnectAttrW(static_cast<SQLHDBC>(dbc_), SQL_ATTR_AUTOCOMMIT,
                     reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

CAdoConnection& TheNetConnection() {
  static CAdoConnection connection;
  return connection;
}
