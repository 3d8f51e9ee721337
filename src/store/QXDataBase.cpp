#include "store/QXDataBase.h"

#include <charconv>

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

#include <future>
#include <set>
#include <vector>

#include "platform/MessageService.h"
#include "store/ConnectionLocks.h"
#include "store/DatabaseFileCheck.h"
#include "store/DatabaseFolderTrouble.h"
#include "store/DatabaseSchema.h"
#include "store/DefaultRows.h"
#include "store/PrintDefaults.h"
#include "store/ReadingConnection.h"
#include "store/RowCells.h"
#include "store/Transaction.h"
#include "store/WriteChecks.h"
#include "platform/WorkingFolder.h"

namespace {

struct SharedConnection {
  sqlite3* db = nullptr;
  unsigned long long number = 0;  // CQXDataBase::ConnectionNumber
  QString path;
  bool inTransaction = false;  // a Begin not yet ended by Commit or Rollback
  bool rollbackOnly = false;   // a write failed inside it: it cannot commit
  bool readOnly = false;       // opened to read another program's file, never to write it
  // Opened for reading only because its folder cannot be written (a
  // read-only medium, no permission, a full disk): every write is refused
  // with the trouble's message.
  FolderTrouble trouble = FolderTrouble::None;
  // The quick check of the file running beside the program's work; writes
  // wait for its answer.
  std::future<DatabaseVerdict> check;
};

std::map<QString, SharedConnection>& Connections() {
  static std::map<QString, SharedConnection> connections;
  return connections;
}

// Read-only connections given way to a read-write one of the same file: kept
// open (a caller may still borrow one) until every connection closes.
std::vector<sqlite3*>& RetiredConnections() {
  static std::vector<sqlite3*> retired;
  return retired;
}

unsigned long long NextConnectionNumber() {
  static unsigned long long next = 0;
  return ++next;
}

SharedConnection* Shared(sqlite3* db) {
  for (auto& [path, c] : Connections())
    if (c.db == db) return &c;
  return nullptr;
}

bool IsDatabaseSpelling(const QString& file) {
  QString name = file;
  name.replace(u'\\', u'/');
  while (name.startsWith(u"./")) name.remove(0, 2);
  return name.compare(QStringLiteral("systeminfo.db"), Qt::CaseInsensitive) == 0;
}

int& BusyTimeout() {
  static int milliseconds = 5000;
  return milliseconds;
}

// Why the last write (or the opening before it) failed, for the message
// the caller shows.
struct Failure {
  enum Kind { None, Busy, Damaged, ChangedElsewhere, Unwritable } kind = None;
  QString file;            // the damaged file, or the file whose folder is in trouble
  bool announced = false;  // its message has just been shown
  FolderTrouble trouble = FolderTrouble::None;  // of Unwritable
};

Failure& LastFailure() {
  static Failure failure;
  return failure;
}

unsigned long long& DamageSaid() {
  static unsigned long long said = 0;
  return said;
}

void SayDamaged(const QString& path) {
  ++DamageSaid();
  ShowMessage(QStringLiteral("数据库文件已损坏，无法打开：") + QFileInfo(path).fileName());
}

// Files found damaged in this process (true once reported): every later
// operation on them is refused.
std::map<QString, bool>& DamagedFiles() {
  static std::map<QString, bool> damaged;
  return damaged;
}

// Marks a file damaged and says so the first time.
void ReportDamaged(const QString& path) {
  const auto it = DamagedFiles().try_emplace(path, false).first;
  LastFailure() = {Failure::Damaged, path, false};
  if (it->second) return;
  it->second = true;
  LastFailure().announced = true;
  SayDamaged(path);
}

// A folder standing under the database's name: said once in the process.
void ReportFolderInPlace(const QString& path) {
  static std::set<QString> said;
  if (said.insert(path).second)
    ShowMessage(QStringLiteral("无法打开数据库，该名称是一个文件夹：%1\n请把该文件夹移走或改名后再打开。")
                    .arg(QDir::toNativeSeparators(path)));
}

QString TroubleText(FolderTrouble trouble, const QString& path) {
  const QFileInfo file(path);
  // A database file made read-only in a folder that can be written: the
  // file is named, and what helps.
  if (trouble == FolderTrouble::ReadOnly && file.isFile() && !file.isWritable() &&
      TroubleOfFolder(file.absolutePath()) == FolderTrouble::None)
    return QStringLiteral("数据库文件只读：%1\n族谱只能查看，不能修改。请给该文件写入权限后再打开。")
        .arg(QDir::toNativeSeparators(file.absoluteFilePath()));
  return FolderTroubleText(trouble, file.absolutePath());
}

// Notes that a write, or the open before it, failed for a trouble of the
// file's folder: the caller's ShowWriteFailure says which.
void NoteTrouble(FolderTrouble trouble, const QString& path) {
  LastFailure() = {Failure::Unwritable, path, false, trouble};
}

bool IsDamaged(sqlite3* db) {
  const SharedConnection* c = Shared(db);
  return c && DamagedFiles().count(c->path);
}

// Notes why a step failed: a folder that cannot be written or locked, a
// lock held too long, or a damaged file, which from now on refuses every
// operation.
void NoteFailure(sqlite3* db, int rc) {
  if (const SharedConnection* c = Shared(db)) {
    // Steps answer the primary code; the connection keeps the extended one.
    const int extended = (sqlite3_extended_errcode(db) & 0xFF) == (rc & 0xFF) ? sqlite3_extended_errcode(db) : rc;
    if (const FolderTrouble trouble = TroubleOfSqliteFailure(db, extended, c->path); trouble != FolderTrouble::None) {
      NoteTrouble(trouble, c->path);
      return;
    }
  }
  if (IsBusyCode(rc)) {
    LastFailure() = {Failure::Busy, {}, false};
  } else if (IsDamageCode(rc)) {
    if (const SharedConnection* c = Shared(db)) ReportDamaged(c->path);
  }
}

// Takes the answer of the file's quick check once it is there (waiting for
// it unless only polling); false, with the damage said, when the file is
// damaged.
bool AwaitFileCheck(SharedConnection& c, bool poll = false) {
  using namespace std::chrono_literals;
  if (c.check.valid() && (!poll || c.check.wait_for(0s) == std::future_status::ready)) {
    if (c.check.get() == DatabaseVerdict::Damaged)
      DamagedFiles().try_emplace(c.path, false);
    else
      sqlite3_db_config(c.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }
  if (!DamagedFiles().count(c.path)) return true;
  ReportDamaged(c.path);
  return false;
}

bool InWalMode(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  bool wal = false;
  if (sqlite3_prepare_v2(db, "pragma journal_mode", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    const unsigned char* mode = sqlite3_column_text(stmt, 0);
    wal = mode && std::string_view(reinterpret_cast<const char*>(mode)) == "wal";
  }
  sqlite3_finalize(stmt);
  return wal;
}

// What a look at the file found that refuses it: a lock outlasting the busy
// timeout is said by the caller's write; damage and a file of another
// program are said now.
void NoteVerdict(DatabaseVerdict verdict, const QString& path) {
  if (verdict == DatabaseVerdict::Busy) LastFailure() = {Failure::Busy, {}, false};
  if (verdict == DatabaseVerdict::Damaged || verdict == DatabaseVerdict::Foreign)
    ReportDamaged(path);
}

void ApplyPragmas(sqlite3* db) {
  sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
}

// A connection that only reads a file whose folder cannot be written; null
// when SQLite cannot read the file's genealogy tables there.
sqlite3* OpenForReadingOnly(const QString& path) {
  sqlite3* db = OpenReadingOnlyDespiteFolder(path, BusyTimeout());
  if (!db) return nullptr;
  sqlite3_exec(db, "pragma cache_size=-2000", nullptr, nullptr, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (InspectOpenedDatabase(db) == DatabaseVerdict::Sound) return db;
  sqlite3_close(db);
  return nullptr;
}

// A connection of the cache for `path`, opened when there is none. A
// read-only one changes nothing in the file: it is left in its journal
// mode, gets no indexes and is never checkpointed into; a read-write
// connection already open serves a reader as well.
sqlite3* OpenShared(const QString& path, bool create, bool readOnly = false) {
  if (DamagedFiles().count(path)) {
    ReportDamaged(path);
    return nullptr;
  }
  auto& all = Connections();
  auto it = all.find(path);
  if (it != all.end() && it->second.readOnly && !readOnly) {
    RetiredConnections().push_back(it->second.db);
    all.erase(it);
    it = all.end();
  }
  if (it != all.end()) return AwaitFileCheck(it->second, true) ? it->second.db : nullptr;
  if (!create && !QFileInfo(path).isFile()) {
    // A missing file is no fault; a folder under the database's name is.
    if (QFileInfo(path).isDir()) ReportFolderInPlace(path);
    return nullptr;
  }
  // An existing file is looked at before anything is written to it: a file
  // that is no whole database is never opened for writing.
  if (!create && !HasWholeDatabaseHeader(path)) {
    ReportDamaged(path);
    return nullptr;
  }
  sqlite3* db = nullptr;
  // The cached connections are reached from one thread only (the cache
  // itself has no lock), so SQLite's own per-call locking is left out: it
  // costs a lock and an unlock on every column read of a large load.
  // A file only read is left as it was, with nothing of SQLite's beside it.
  const int opened = readOnly ? OpenConnectionOnlyReading(path, &db, SQLITE_OPEN_NOMUTEX)
                              : OpenSqliteConnection(path, &db,
                                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                                                         (create ? SQLITE_OPEN_CREATE : 0));
  if (opened != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  // A lock of another program is waited for before the file is judged, and
  // is no damage. Until the file is found sound, closing it must not copy a
  // write-ahead log beside it into it.
  sqlite3_busy_timeout(db, BusyTimeout());
  std::future<DatabaseVerdict> check;
  if (!create) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    DatabaseVerdict verdict = InspectOpenedDatabase(db);
    // The quick check reads the whole file. On a file in WAL mode it runs
    // beside the program's work (the open of a large genealogy would wait
    // for it otherwise) and writes wait for its answer; a file in another
    // mode is checked first, as switching it to WAL writes to it.
    if (verdict == DatabaseVerdict::Sound && InWalMode(db) && !readOnly) {
      check = std::async(std::launch::async, QuickCheckDatabaseFile, path, BusyTimeout());
    } else if (verdict == DatabaseVerdict::Sound) {
      verdict = QuickCheckDatabase(db);
      // A sound file's close may fold the log into it. A file only read
      // through a connection that could write (nobody had it open) has no
      // log of its own to fold: its close removes the log's files.
      if (verdict == DatabaseVerdict::Sound && (!readOnly || sqlite3_db_readonly(db, "main") == 0))
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }
    if (verdict != DatabaseVerdict::Sound) {
      // A folder that cannot be written or locked is no fault of the file.
      const FolderTrouble trouble =
          verdict == DatabaseVerdict::Unreadable || verdict == DatabaseVerdict::Busy
              ? TroubleOfSqliteFailure(db, sqlite3_extended_errcode(db), path)
              : FolderTrouble::None;
      sqlite3_close(db);
      if (trouble == FolderTrouble::None) {
        NoteVerdict(verdict, path);
        return nullptr;
      }
      // The genealogies are still shown where SQLite can read them.
      db = trouble == FolderTrouble::NoLocks ? nullptr : OpenForReadingOnly(path);
      if (!db) {
        NoteTrouble(trouble, path);
        return nullptr;
      }
      check = {};
      SharedConnection& shared = all[path];
      shared.db = db;
      shared.number = NextConnectionNumber();
      shared.path = path;
      shared.readOnly = readOnly;
      shared.trouble = readOnly ? FolderTrouble::None : trouble;
      return db;
    }
  }
  SharedConnection& shared = all[path];
  // A file SQLite opened for reading only (the file itself cannot be
  // written) refuses writes as a read-only folder does.
  if (!readOnly && sqlite3_db_readonly(db, "main") == 1) shared.trouble = FolderTrouble::ReadOnly;
  if (!readOnly && shared.trouble == FolderTrouble::None) ApplyPragmas(db);
  shared.db = db;
  shared.number = NextConnectionNumber();
  shared.path = path;
  shared.readOnly = readOnly;
  shared.check = std::move(check);
  return db;
}

// A connection that only reads because of its folder's trouble refuses a
// write before it is tried, noting the trouble for the message.
bool RefusedForTrouble(const SharedConnection& c) {
  if (c.trouble == FolderTrouble::None) return false;
  NoteTrouble(c.trouble, c.path);
  return true;
}

bool Bind(sqlite3_stmt* stmt, const SqlArgs& args) {
  int index = 1;
  for (const SqlValue& value : args) {
    int rc = SQLITE_OK;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::nullptr_t>)
            rc = sqlite3_bind_null(stmt, index);
          else if constexpr (std::is_same_v<T, std::int64_t>)
            rc = sqlite3_bind_int64(stmt, index, v);
          else if constexpr (std::is_same_v<T, std::string>)
            rc = sqlite3_bind_text(stmt, index, v.data(), static_cast<int>(v.size()),
                                   SQLITE_TRANSIENT);
          else
            rc = sqlite3_bind_blob(stmt, index, v.bytes.constData(),
                                   static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
        },
        value.storage());
    if (rc != SQLITE_OK) return false;
    ++index;
  }
  return true;
}

}  // namespace

bool BindSqlArgs(sqlite3_stmt* stmt, const SqlArgs& args) { return Bind(stmt, args); }

CQXDataBase::CQXDataBase() = default;

CQXDataBase::~CQXDataBase() { Close(); }

QString CQXDataBase::ResolveDatabaseFile(const QString& file) {
  const QString path = IsDatabaseSpelling(file) ? DatabasePath() : ResolvePath(file);
  return QFileInfo(path).absoluteFilePath();
}

int CQXDataBase::Connection(const QString& file) {
  Close();
  const QString path = ResolveDatabaseFile(file);
  const bool fresh = Connections().find(path) == Connections().end();
  db_ = OpenShared(path, false);
  if (db_ && fresh && Shared(db_)->trouble == FolderTrouble::None) {
    EnsureIndexes(db_);
    // Once a process: an older file's copies of the font list are folded.
    FoldGenealogyFontRows(db_);
  }
  return db_ ? 1 : 0;
}

int CQXDataBase::ReadConnection(const QString& file) {
  const QString path = ResolveDatabaseFile(file);
  if (path == ResolveDatabaseFile(QStringLiteral("systeminfo.db"))) return Connection(file);
  Close();
  db_ = OpenShared(path, false, true);
  return db_ ? 1 : 0;
}

bool CQXDataBase::CreateDatabase(const QString& file) {
  const QString path = ResolveDatabaseFile(file);
  // An existing file is kept, and must be a database that opens.
  if (QFileInfo(path).isFile()) return OpenShared(path, false) != nullptr;
  QDir().mkpath(QFileInfo(path).absolutePath());
  sqlite3* db = OpenShared(path, true);
  if (!db) return false;
  bool made = CreateSchema(db);
  if (made) {
    // A new database is ready to print: its print rows and the key.ini
    // values that go with them.
    CQXDataBase writer;
    made = false;
    if (writer.Connection(path)) {
      CTransaction tx(writer);
      made = WriteNewDatabasePrintRows(tx) && tx.Commit();
    }
  }
  if (!made) {
    sqlite3_close(db);
    Connections().erase(path);
    QFile::remove(path);
    return false;
  }
  // key.ini belongs to the working folder's database only.
  return path != ResolveDatabaseFile(QStringLiteral("systeminfo.db")) || WriteMissingPresetKeys();
}

void CQXDataBase::CloseAll() {
  for (sqlite3* db : RetiredConnections()) sqlite3_close_v2(db);
  RetiredConnections().clear();
  for (auto& [path, c] : Connections()) {
    // A file found damaged gets nothing of the log copied into it.
    if (c.check.valid() && c.check.get() == DatabaseVerdict::Damaged)
      DamagedFiles().try_emplace(path, false);
    if (!DamagedFiles().count(path) && !c.readOnly && c.trouble == FolderTrouble::None)
      sqlite3_wal_checkpoint_v2(c.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_close_v2(c.db);
  }
  Connections().clear();
  DamagedFiles().clear();
}

bool CQXDataBase::Prepare(const QString& sql, const SqlArgs& args, sqlite3_stmt** out) {
  *out = nullptr;
  if (!db_) return false;
  const QByteArray utf8 = sql.toUtf8();
  if (sqlite3_prepare_v2(db_, utf8.constData(), -1, out, nullptr) != SQLITE_OK) {
    sqlite3_finalize(*out);
    *out = nullptr;
    return false;
  }
  if (!Bind(*out, args)) {
    sqlite3_finalize(*out);
    *out = nullptr;
    return false;
  }
  return true;
}

void CQXDataBase::Finalize() {
  if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  eof_ = true;
  recordCount_ = -1;
  columns_.clear();
}

int CQXDataBase::Open(const QString& sql, const SqlArgs& args) {
  Finalize();
  readError_ = 0;
  if (!Prepare(sql, args, &stmt_)) return 0;
  sql_ = sql;
  args_ = args;
  const int n = sqlite3_column_count(stmt_);
  for (int i = 0; i < n; ++i) {
    std::string name = sqlite3_column_name(stmt_, i);
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    columns_.emplace(name, i);  // the first column of a name wins
  }
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) {
    eof_ = false;
    return 1;
  }
  eof_ = true;
  if (rc == SQLITE_DONE) {
    recordCount_ = 0;
    return 1;
  }
  NoteFailure(db_, rc);
  Finalize();
  return 0;
}

int CQXDataBase::ExecSQL(const QString& sql, const SqlArgs& args) {
  sqlite3_stmt* stmt = nullptr;
  SharedConnection* shared = Shared(db_);
  // A write outside a transaction waits for the file's check as Begin does.
  const bool refused = shared && !shared->inTransaction ? !AwaitFileCheck(*shared) || RefusedForTrouble(*shared)
                                                       : IsDamaged(db_);
  if (refused || !Prepare(sql, args, &stmt)) {
    if (SharedConnection* c = Shared(db_); c && c->inTransaction) c->rollbackOnly = true;
    return 0;
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  sqlite3_finalize(stmt);
  const bool ok = rc == SQLITE_DONE;
  if (!ok) {
    NoteFailure(db_, rc);
    if (SharedConnection* c = Shared(db_); c && c->inTransaction) c->rollbackOnly = true;
  }
  return ok ? 1 : 0;
}

int CQXDataBase::Eof() const { return eof_ ? 1 : 0; }

void CQXDataBase::MoveNext() {
  if (!stmt_ || eof_) return;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return;
  eof_ = true;
  if (rc != SQLITE_DONE) {
    readError_ = rc;
    NoteFailure(db_, rc);
  }
}

const char* CQXDataBase::GetStringValue(const char* column, const char* fallback) {
  if (!stmt_ || eof_ || !column) return fallback ? fallback : "";
  std::string key = column;
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const auto it = columns_.find(key);
  if (it == columns_.end() || sqlite3_column_type(stmt_, it->second) == SQLITE_NULL)
    return fallback ? fallback : "";
  const unsigned char* text = sqlite3_column_text(stmt_, it->second);
  if (!text) return fallback ? fallback : "";
  scratch_.assign(reinterpret_cast<const char*>(text),
                  static_cast<size_t>(sqlite3_column_bytes(stmt_, it->second)));
  return scratch_.c_str();
}

QString CQXDataBase::GetString(const char* column, const QString& fallback) {
  static const char kMissing[] = "\x01";
  const char* v = GetStringValue(column, kMissing);
  if (v == kMissing) return fallback.isNull() ? QStringLiteral("") : fallback;
  return QString::fromUtf8(v, static_cast<qsizetype>(scratch_.size()));
}

int CQXDataBase::GetIntValue(const char* column, int fallback) {
  if (!stmt_ || eof_ || !column) return fallback;
  std::string key = column;
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const auto it = columns_.find(key);
  if (it == columns_.end() || sqlite3_column_type(stmt_, it->second) == SQLITE_NULL)
    return fallback;
  return sqlite3_column_int(stmt_, it->second);
}

int CQXDataBase::ColumnIndex(const char* column) const {
  if (!column) return -1;
  std::string key = column;
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  const auto it = columns_.find(key);
  return it == columns_.end() ? -1 : it->second;
}

namespace {

// The current row's column readers over a statement.
std::string_view ColumnTypeName(sqlite3_stmt* stmt, int index) {
  return SqlTypeName(sqlite3_column_type(stmt, index));
}

std::string_view ColumnText(sqlite3_stmt* stmt, int index) {
  const unsigned char* text = sqlite3_column_text(stmt, index);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt, index))};
}

std::string_view ColumnText(sqlite3_stmt* stmt, int index, std::string_view type,
                            std::array<char, 24>& scratch) {
  if (type != "integer") return ColumnText(stmt, index);
  const auto [end, error] = std::to_chars(scratch.data(), scratch.data() + scratch.size(),
                                          sqlite3_column_int64(stmt, index));
  if (error != std::errc()) return ColumnText(stmt, index);
  return {scratch.data(), static_cast<std::size_t>(end - scratch.data())};
}

}  // namespace

std::string_view CQXDataBase::TextAt(int index) {
  if (!stmt_ || eof_ || index < 0) return {};
  return ColumnText(stmt_, index);
}

QString CQXDataBase::StringAt(int index) {
  const std::string_view text = TextAt(index);
  if (text.empty()) return QStringLiteral("");  // as GetString gives NULL
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view CQXDataBase::TypeAt(int index) {
  if (!stmt_ || eof_ || index < 0) return "null";
  return ColumnTypeName(stmt_, index);
}

std::string_view CQXDataBase::TextAt(int index, std::string_view type,
                                     std::array<char, 24>& scratch) {
  if (!stmt_ || eof_ || index < 0) return {};
  return ColumnText(stmt_, index, type, scratch);
}

unsigned long long CQXDataBase::ConnectionNumber() const {
  const SharedConnection* shared = db_ ? Shared(db_) : nullptr;
  return shared ? shared->number : 0;
}

bool CQXDataBase::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

long long CQXDataBase::Int64At(int index) {
  if (!stmt_ || eof_ || index < 0) return 0;
  return sqlite3_column_int64(stmt_, index);
}

int CQXDataBase::IntAt(int index) {
  if (!stmt_ || eof_ || index < 0) return 0;
  return sqlite3_column_int(stmt_, index);
}

QByteArray CQXDataBase::GetBlobValue(const char* column) {
  if (!stmt_ || eof_ || !column) return {};
  const auto it = columns_.find(column);
  if (it == columns_.end()) return {};
  const void* data = sqlite3_column_blob(stmt_, it->second);
  const int size = sqlite3_column_bytes(stmt_, it->second);
  return data ? QByteArray(static_cast<const char*>(data), size) : QByteArray();
}

long CQXDataBase::GetRecordCount() {
  if (recordCount_ >= 0) return recordCount_;
  if (!stmt_) return 0;
  // Count on a second statement so the current row stays where it is.
  sqlite3_stmt* counter = nullptr;
  if (!Prepare(sql_, args_, &counter)) return 0;
  long count = 0;
  while (sqlite3_step(counter) == SQLITE_ROW) ++count;
  sqlite3_finalize(counter);
  recordCount_ = count;
  return count;
}

void CQXDataBase::Close() {
  Finalize();
  db_ = nullptr;
}

bool CQXDataBase::Begin() {
  SharedConnection* c = Shared(db_);
  // A transaction already open on the connection is a caller's mistake: the
  // writes belong to that unit, which must be passed down instead.
  if (!c || c->inTransaction) return false;
  if (!AwaitFileCheck(*c) || RefusedForTrouble(*c)) return false;
  const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    NoteFailure(db_, rc);
    return false;
  }
  c->inTransaction = true;
  c->rollbackOnly = false;
  LastFailure() = {};
  return true;
}

bool CQXDataBase::Commit() {
  SharedConnection* c = Shared(db_);
  if (!c || !c->inTransaction) return false;
  c->inTransaction = false;
  if (c->rollbackOnly) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    c->rollbackOnly = false;
    return false;
  }
  if (const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
    NoteFailure(db_, rc);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

void CQXDataBase::Rollback() {
  SharedConnection* c = Shared(db_);
  if (!c || !c->inTransaction) return;
  c->inTransaction = false;
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  c->rollbackOnly = false;
}

QString CQXDataBase::LastError() const {
  return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("not connected");
}

int CQXDataBase::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

void CQXDataBase::SetBusyTimeout(int milliseconds) {
  BusyTimeout() = milliseconds;
  for (auto& [path, c] : Connections()) sqlite3_busy_timeout(c.db, milliseconds);
}

int CQXDataBase::CurrentBusyTimeout() { return BusyTimeout(); }

bool CQXDataBase::LastFailureHasCause() {
  return LastFailure().kind == Failure::Busy || LastFailure().kind == Failure::Unwritable;
}

QString CQXDataBase::ReadOnlyCause() {
  const auto it = Connections().find(ResolveDatabaseFile(QStringLiteral("systeminfo.db")));
  if (it == Connections().end() || it->second.trouble == FolderTrouble::None) return {};
  return TroubleText(it->second.trouble, it->second.path);
}

bool CQXDataBase::FolderIsReadOnly() {
  const auto it = Connections().find(ResolveDatabaseFile(QStringLiteral("systeminfo.db")));
  return it != Connections().end() && it->second.trouble == FolderTrouble::ReadOnly;
}

void ReportDatabaseTroubleAtStart() {
  if (!QFileInfo(DatabasePath()).isFile()) return;
  CQXDataBase db;
  if (!db.Connection()) {
    if (LastFailure().kind == Failure::Unwritable) ShowWriteFailure();
    return;
  }
  if (const QString cause = CQXDataBase::ReadOnlyCause(); !cause.isEmpty()) ShowMessage(cause);
}

void ShowWriteFailure() {
  Failure& failure = LastFailure();
  switch (failure.kind) {
    case Failure::Damaged:
      // Said once only when the damage was found during this very write.
      if (!failure.announced) SayDamaged(failure.file);
      failure.announced = false;
      break;
    case Failure::Busy:
      ShowMessage(QStringLiteral("数据库正被其他程序使用，请稍后再试！"));
      failure = {};
      break;
    case Failure::ChangedElsewhere:
      ShowMessage(QStringLiteral("族谱数据已被其他程序修改，请重新打开族谱！"));
      failure = {};
      break;
    case Failure::Unwritable:
      ShowMessage(TroubleText(failure.trouble, failure.file));
      failure = {};
      break;
    case Failure::None:
      ShowMessage(QStringLiteral("保存失败，数据未改变！"));
      break;
  }
}

void NoteFileWriteFailure(int error, const QString& file) {
  if (const FolderTrouble trouble = TroubleOfError(error); trouble != FolderTrouble::None) NoteTrouble(trouble, file);
}

void NoteChangedElsewhere() { LastFailure() = {Failure::ChangedElsewhere, {}, false}; }

bool LastWriteFoundChangedElsewhere() { return LastFailure().kind == Failure::ChangedElsewhere; }

void NoteStepFailure(sqlite3* db, int rc) { NoteFailure(db, rc); }

unsigned long long DamageSaidCount() { return DamageSaid(); }

bool AwaitDatabaseCheck() {
  const auto it = Connections().find(CQXDataBase::ResolveDatabaseFile(QStringLiteral("systeminfo.db")));
  return it == Connections().end() || AwaitFileCheck(it->second);
}
