#pragma once
#include <QString>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "store/SqlValue.h"
#include "store/Transaction.h"

struct sqlite3;
struct sqlite3_stmt;

// The database wrapper every data operation uses: construct on the stack,
// Connection, then ExecSQL calls or Open and the row loop, Close.
//
// Statements take their values as bound parameters (SqlArgs). One connection
// per database file is kept for the process (WAL, synchronous=FULL) instead
// of opening the file for every operation; the object only borrows it.
class CQXDataBase {
 public:
  CQXDataBase();
  virtual ~CQXDataBase();
  CQXDataBase(const CQXDataBase&) = delete;
  CQXDataBase& operator=(const CQXDataBase&) = delete;

  // file: any spelling of the database name resolves to the working folder's
  // systeminfo.db; another name resolves against the working folder. The file
  // is opened read-write and never created here. Nonzero = connected.
  int Connection(const QString& file = QStringLiteral("systeminfo.db"));
  // A connection for reading only. The working folder's database, and a
  // file the program already has open for writing, are read through their
  // read-write connection; any other file (a backup, another folder's
  // database) is opened read-only and left byte for byte as it was: no
  // change of journal mode, no indexes, no upgrade, no checkpoint.
  int ReadConnection(const QString& file);
  // A SELECT; nonzero when it ran (the first row, if any, is current).
  int Open(const QString& sql, const SqlArgs& args = {});
  // Any other statement; nonzero when it succeeded.
  int ExecSQL(const QString& sql, const SqlArgs& args = {});
  int Eof() const;
  // Steps to the next row. A step that fails ends the rows as well, but is
  // no end of the result: ReadFailed tells the two apart.
  void MoveNext();
  // True when the last MoveNext failed to read (a damaged file, an I/O
  // error, a lock held too long): the rows seen are not all the rows.
  bool ReadFailed() const { return readError_ != 0; }
  // The SQLite result code of that failed step; 0 when none failed.
  int ReadError() const { return readError_; }
  // The current row's value as UTF-8; the fallback when the column is
  // unknown, the value NULL or no row is current. Never null.
  const char* GetStringValue(const char* column, const char* fallback = "");
  // The same value as UTF-16.
  QString GetString(const char* column, const QString& fallback = QString());
  int GetIntValue(const char* column, int fallback = 0);
  // Loaders of many rows look each column up once and then read it by its
  // position: no name lookup and no copy per value. -1 when the query has
  // no such column; the readers give "" (or 0) for -1, NULL or no row.
  int ColumnIndex(const char* column) const;
  std::string_view TextAt(int index);  // valid until the next step
  QString StringAt(int index);
  int IntAt(int index);
  long long Int64At(int index);
  // The stored kind of a column's value as typeof() names it ("integer",
  // "real", "text", "blob" or "null"); asked before the value is read, as
  // reading it as text may convert it.
  std::string_view TypeAt(int index);
  // The text of a column whose kind the caller asked first: an integer is
  // written out into `scratch` as SQLite writes it, sparing SQLite turning
  // the stored value into text. Valid while `scratch` is.
  std::string_view TextAt(int index, std::string_view type, std::array<char, 24>& scratch);
  QByteArray GetBlobValue(const char* column);
  // The number of rows of the current result set (works at any time after Open).
  long GetRecordCount();
  void Close();

  // Transactions on the shared connection (a command's unit of writes is a
  // CTransaction, store/Transaction.h, which begins and ends through these).
  // Transactions do not nest: Begin while one is open on the connection
  // fails. A write that fails inside one makes its Commit roll back.
  bool Begin();
  bool Commit();
  void Rollback();

  // Last error text of the connection (for logs and tests).
  QString LastError() const;
  // Rows changed by the last ExecSQL.
  int Changes() const;
  sqlite3* Handle() const { return db_; }
  // Sets each opening of a shared connection apart, for the life of the
  // process (a closed connection's handle may be handed out again); 0
  // without one.
  unsigned long long ConnectionNumber() const;
  // Whether a transaction is open on the connection (its writes are seen
  // by no other connection yet).
  bool InTransaction() const;

  // Creates the database file (schema included) when it does not exist.
  static bool CreateDatabase(const QString& file = QStringLiteral("systeminfo.db"));
  // Checkpoints and closes every cached connection (program exit, restore,
  // a change of working folder in tests).
  static void CloseAll();
  // Resolves a file argument to the absolute path the cache is keyed by.
  static QString ResolveDatabaseFile(const QString& file);
  // How long a write waits for another program's write to end (5 s unless
  // set).
  static void SetBusyTimeout(int milliseconds);
  static int CurrentBusyTimeout();
  // Whether the last failure (of a write, or of the open before it) has a
  // cause ShowWriteFailure names: a lock held past the busy timeout, or a
  // folder that cannot be written or locked.
  static bool LastFailureHasCause();
  // Why the working folder's database is open for reading only, as the user
  // is told: its folder cannot be written (a read-only medium or mount, no
  // write permission) or its disk is full, and every write is refused with
  // this message. Empty when it is writable or not open.
  static QString ReadOnlyCause();
  // Whether the working folder's database is open for reading only because
  // its folder cannot be written (a read-only medium or mount, no write
  // permission); a full disk is not that.
  static bool FolderIsReadOnly();

 private:
  void Finalize();
  bool Prepare(const QString& sql, const SqlArgs& args, sqlite3_stmt** out);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  bool eof_ = true;
  long recordCount_ = -1;
  int readError_ = 0;
  QString sql_;
  SqlArgs args_;
  std::map<std::string, int> columns_;
  std::string scratch_;
};

// Binds the values to the statement's '?' places in order (for a statement
// prepared once and run many times); false when one cannot be bound.
bool BindSqlArgs(sqlite3_stmt* stmt, const SqlArgs& args);

// Tells the user a write failed and nothing changed: "数据库正被其他程序使用，
// 请稍后再试！" when another program held the database, the folder's trouble
// (platform/FolderTrouble.h) when its folder cannot be written or locked or
// its disk is full, else "保存失败，数据未改变！".
void ShowWriteFailure();
// Notes that a file written with the database's rows (key.ini beside it)
// could not be written for the error number `error` (a full disk, a
// read-only folder): ShowWriteFailure then says that of the file's folder.
// Any other error leaves the failure as it was.
void NoteFileWriteFailure(int error, const QString& file);

// At start (the window): opens the working folder's database and, when it
// cannot be opened for a trouble of its folder, or opens for reading only,
// says why, once.
void ReportDatabaseTroubleAtStart();

// Runs fn as one CTransaction: commits when fn returns true, rolls back
// otherwise (or when the commit fails). Returns whether it committed. Fails
// without running fn inside another open transaction.
template <typename Fn>
bool RunInTransaction(CQXDataBase& db, Fn&& fn) {
  CTransaction tx(db);
  if (!tx.Active()) return false;
  return (fn() || tx.Fail()) && tx.Commit();
}
